@format novel
@title Aperture
@cast Arun

@music starlight.mp3
Arun photographs the sky, and has never been known to point a camera at anything nearer than the moon.
So it is a surprise when he asks if you are busy on Saturday.
Arun: I need something in the foreground. For scale. I usually use a tree.
You: What happened to the tree?
Arun: Nothing. It's fine.
He shows you how the lens opens, a ring of little blades drawing back.
Arun: The darker it is, the wider you have to open. But then only one thing can be sharp, and you have to choose.
You: And what do you choose?
Arun: Infinity, as a rule. It's less embarrassing.
