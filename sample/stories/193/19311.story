@format novel
@title A Wish Left Unsent
@cast Rowan
@music lanterns.mp3

On the sill of the tower there is a paper lantern, folded flat, with your name on it in careful letters.
Rowan: I have guarded every wish in this city for ten years. I never sent one of my own.
You: And this one?
Rowan: This one I have been keeping until you were here to see it go, {first}.
