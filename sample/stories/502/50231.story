@format stage
@title Personal Best
@cast Finn

@bg blossom_avenue_dawn.jpg
@music starlight.mp3
@fadein
On Monday he is at the gate at twenty to six, purple in the face.
Finn (laugh): Moved my run. Did it first. Did it faster. Every second I cut, I get to spend here.
You: How fast?
Finn (smile): Coach cried.
You: That's funny. I've learned to pack up a telescope in four minutes.
So now there are twenty-six. You hardly know what to do with it all.
You sit on the wall. One star is still out, and the sun is just coming.
Finn (neutral): Whose is this bit, yours or mine?
You: I think it's ours.
Finn (blush): Personal best, then.
@fadeout
