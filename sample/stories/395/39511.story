@format novel
@title Frost on the Glass
@cast Lucian
@music waltz.mp3

The first hard frost comes in the night. You find the glasshouse lit, and Lucian inside it in his coat, feeding the stove.
Lucian: The gardeners went to bed. Someone had to stay. The roses do not understand that they are royal property.
You: You could have sent for a footman.
Lucian: A footman would fall asleep. I have never once fallen asleep in front of a rose.
He hands you the poker as if it were a sceptre. You keep the stove going while he goes along the rows with a lantern, touching each pot.
Lucian: That one was my mother's. That one was a gift from a duke I dislike. I keep it warm out of spite.
By dawn the glass is white with frost and every rose is still green. He sits down on the step beside you at last.
Lucian: Thank you for staying, {first}. I would have managed. But I would not have enjoyed it.
