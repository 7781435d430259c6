@format stage
@title In Unison
@cast Ren

@bg ballroom_night.jpg
@music encore.mp3
@fadein
The brother rang. They argued about one note for three hours, and he is coming for New Year.
So the duet has its other half back. You coil your cables, and don't go near the stool.
Ren (neutral): You're late.
You: I thought the part was taken.
Ren (smile): That one is. This is new.
The ink is still wet. You look for the gaps where you come in, and there aren't any.
You: We both play the whole time. Our hands will keep crossing.
Ren (blush): Yes. In bar nine they get completely tangled. It took me ages to arrange.
You never do get to bar ten.
@fadeout
