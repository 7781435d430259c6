@format chat
@title Item One
@cast Finn

@music starlight.mp3
As club secretary, you have just sent round the minutes.
Finn: arun mate I can't keep going to these meetings. she did the thing with the pencil in her hair again and I approved a budget of nine thousand pounds
You: This is the secretary.
Finn: no it isn't
You: It is.
@stamp Finn shock_stamp.png
Finn: I'd like that struck from the record
You: You need a seconder.
You: (I take the pencil out of my hair and look at it.)
You: It will have to go under Matters Arising, Finn.
