@format chat
@title Rest Stop
@cast Dez

@music encore.mp3
Three in the morning, at a service station. He is across the forecourt, buying everybody's favourite snacks.
You: You got Jace's lozenges, Ren's tea and my liquorice. What did you get for you?
Dez: oh i just have what's left
You: Why can't you sleep?
Dez: everyone tells me their stuff. i like it. but then it's night and i've got all their stuff and nowhere to put mine
You: Crouching all the time, and nobody knows.
Dez: wow. ok. attacked by my own penguin
You: Put some here. I've got room.
He types for eleven minutes. You read every word. Then you go in and ask him what he actually likes.
Dez: nobody's ever bought me a pickled egg before
@stamp Dez star_stamp.png
