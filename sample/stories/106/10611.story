@format chat
@title Errata
@cast Soren

@music lanterns.mp3
The notebook was in a box of your grandmother's things. You use it for a shopping list.
You: Wicks, glue, tomatos
Soren: Tomatoes.
You: (The word has appeared by itself, in red.)
You: Who's there?
Soren: Soren, at the Archive. This notebook is the twin of mine. It has been blank for forty years and you have woken it with a spelling mistake.
You: Sorry. I'll use another one.
Soren: I did not say that.
Soren: What are the tomatoes for?
You: Soop.
Soren: You did that on purpose.
