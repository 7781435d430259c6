@format chat
@title Are You Awake
@cast Dez

@music encore.mp3
The bus is somewhere between two cities. The bunk above you creaks.
Dez: are you awake
You: No.
Dez: ok. do penguins have knees
You: Dez, it's two in the morning and you are eighteen inches away.
Dez: didn't want to wake you by talking
You: They have knees. They're inside.
Dez: so they're crouching. all the time. and nobody knows
Dez: they look so cheerful too
You: (This is the fourth night running. I don't think it's about penguins.)
A biscuit is lowered past your curtain on a shoelace.
