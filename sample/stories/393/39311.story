@format novel
@title A Note Under the Pot
@cast Lucian
@music waltz.mp3

Under the gilded pot there is a folded note, in handwriting that has had tutors.
"The rose has a bud. I did not want to tell you in front of the council. I wanted to tell you first."
Lucian: You found it. I was going to deny everything.
You: You still can.
Lucian: I find that I would rather not, {first}.
