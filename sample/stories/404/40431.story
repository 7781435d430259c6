@format stage
@title First Words
@cast Jace

@bg rooftop_sunset.jpg
@music encore.mp3
@fadein
The three days end at sunset. The band has money on what he'll say first.
Six o'clock comes. Five past. He just leans on the rail beside you.
You: You can talk now, you know.
He nods, and hands you the cards he sat on. There are fourteen, and they are all attempts at one sentence.
The last has no crossings-out. You read it twice.
You: You've spelled "completely" wrong.
You: Me too, though.
Jace (blush): {first}.
It comes out as a croak. You wait for the rest, but for the first time in his life that seems to be all.
Jace (smile): That's it. That's what I missed saying.
@fadeout
