@format chat
@title Footnotes
@cast Soren

@music lanterns.mp3
Three weeks and sixty pages later.
You: Walked in the wood today. Saw a heron. It looked like you sound.
Soren: I shall take that as a compliment. See note 1.
Soren: Note 1. I looked out of the window for it, though the wood is two miles off. See note 2.
You: And note 2?
Soren: Note 2. I have begun taking this notebook to meals. I have therefore begun having meals.
You: You keep all the best bits in the footnotes.
Soren: The main text is for things one is sure of being allowed to say.
@stamp You moon_stamp.png
You: Good night, Soren. Sleep wel.
Soren: I shall let that one stand. I have grown fond of it.
