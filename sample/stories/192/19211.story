@format novel
@title Oil and Honey
@cast Rowan
@music lanterns.mp3

The kettle in the tower sings like a lantern wick, and Rowan hushes it like one.
Rowan: I asked at the stall which tea you buy. The woman asked why. I said it was a matter of the city's safety.
You: Was it?
Rowan: Everything is, if you say it seriously enough.
