@format stage
@title Second Sighting
@cast Noel

@bg observatory_night.jpg
@music starlight.mp3
@fadein
A comet must be seen twice to count. While he aims the telescope, you look for a pencil in his logbook.
There is the smudge, neatly sketched, with three exclamation marks. It is dated the day before your sandwich.
You: Noel. You found it on Monday.
Noel (sad): Ah.
You: You sat there for an hour waiting for me to walk past?
Noel (blush): I put the mayonnaise there as a hint.
You: It's the thing you've always wanted. Why would you give it away?
Noel (neutral): It comes back every four hundred years. I liked to think of them all having to say your name.
You can't see much through the eyepiece just then. But it's there, and it has moved.
@fadeout
