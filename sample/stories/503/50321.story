@format novel
@title Thirty Seconds
@cast Arun

@music starlight.mp3
On Saturday he stands you on the ridge, under the whole Milky Way.
Arun: Thirty seconds. Don't move, and look at the lens. Now.
For the first five you hold your photograph face, the one you use for aunts.
By ten it has slid off. Nobody can keep it up that long.
By fifteen you have noticed that he isn't looking at the sky, or the camera. He is just standing beside it with his hands in his pockets, looking at you, as patiently as he waits for comets.
By twenty-five you are looking back.
The shutter closes. Neither of you moves.
You: Was that thirty?
Arun: It was ninety. I'm sorry. I forgot to let go.
