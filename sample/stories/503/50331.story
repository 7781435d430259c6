@format novel
@title Developed
@cast Arun

@music starlight.mp3
The darkroom is red and smells of vinegar. He rocks the tray, and you come up slowly out of the white.
The stars are ruined, every one smeared into a little arc. In the middle stands someone perfectly sharp.
You: Is that what I look like?
Arun: It's what I keep trying to tell people.
You: You can't enter this for the prize. You didn't focus on the sky at all.
Arun: No. I chose.
You peg it up to dry. There is one frame left on the film.
You: Does that thing have a timer? I think the foreground needs two.
Arun: We'd have to keep very still, {first}. For quite a long time.
It comes out hopelessly blurred. It is the one he frames.
