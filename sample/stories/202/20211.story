@format stage
@title First Crack
@cast Theo

@bg cafe_day.jpg
@music cafe.mp3
@fadein
Theo roasts on the premises, at dawn, in silence. Today he has left a second stool by the machine.
Theo (neutral): Listen.
You: To what?
The beans tumble. Then comes a tiny snap, like a knuckle.
Theo (smile): First crack. They open up. Can't be hurried.
There are seven tins on the shelf, one for each day. Monday is bitter. Friday is showing off.
You: Tuesday's new, isn't it? It tastes like marmalade toast. I love marmalade toast.
Theo (blush): Coincidence.
That is ten words, and it is not yet seven o'clock. He will have to be careful for the rest of the day.
@fadeout
