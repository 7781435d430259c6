@format novel
@title Thaw
@cast Garrick

@music waltz.mp3
The thaw comes on the fourth morning, with a drip on your nose and the sound of distant shovels.
He has slept for eleven hours. He has also told you about his sisters, his fear of geese, and a boat he would like to build.
Garrick: That will be my sergeant. They should reach us in ten minutes.
You: You'll want to be at the door.
Garrick: Yes.
He does not move. His arm is round you, for horticultural reasons.
Garrick: I shall have to write a report, {first}. I am meant to list anything lost.
You: We ate the biscuits.
Garrick: Biscuits, then. And one other item, which I do not want back.
Outside, somebody shouts. The captain of the guard calls out that there is no hurry.
