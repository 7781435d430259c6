@format stage
@title His First Wish
@cast Rowan

@bg blossom_avenue_sunset.jpg
@music lanterns.mp3
@fadein
He wakes with a blossom stuck to his cheek and the sun going down.
Rowan (surprised): I've wasted it. My one day, and I slept through half.
You: That's how you know you did it properly.
Up on the tower the deputy has lit the Lantern. It is burning perfectly well.
Rowan (sad): It doesn't need me.
You: Not every minute. Does that hurt?
Rowan (neutral): I expected it to. It feels more like putting down a bucket.
Rowan (blush): I have never made a wish by daylight. I don't know that it counts. But I wish it were this morning again.
You: They do another one tomorrow.
Rowan (smile): Do they? What extravagance. I shall call for you at nine.
@fadeout
