@format chat
@title Tomorrow's Ink
@cast Soren

@music lanterns.mp3
That evening the notebook on your table begins to write by itself.
Soren: The baker is not moving away. I asked him myself. He was very flattered.
You: Everyone is flattered. Nobody is the wish.
Soren: One more thing, though it is not relevant to the case. The Imperial Library has offered me a post.
You: (The trunk. The labels.)
You: When do you go?
Soren: Tomorrow. I shall write from there, of course. The notebook will find me.
You: It isn't the same.
Soren: No. It has fewer teaspoons.
You: Good night, Soren.
Soren: Good night, {first}. You have gone the colour of vellum. I can tell from the ink.
