@format novel
@title The Winter Rose Blooms
@cast Lucian
@music waltz.mp3

A knock at dawn. Lucian is at your door, hatless, out of breath, which a crown prince is never supposed to be.
Lucian: Come. Now. Bring nothing. Well, bring a shawl.
The glasshouse is still grey. In the far corner, in the cup you first saw there, the winter rose has opened.
It is not red, as the old songs say. It is the palest pink, like the sky outside, and it smells of snow.
Lucian: Forty years it has not bloomed. My grandfather said it was waiting for something.
You: What was it waiting for?
Lucian: I have a theory, {first}. I will tell you it when I am braver. Perhaps in forty years.
He cuts nothing, picks nothing. He only stands beside you until the sun comes through the glass and the rose turns gold.
