@format stage
@title Every Day of the Week
@cast Theo

@bg cafe_dawn.jpg
@music cafe.mp3
@fadein
You come in at four and roast a batch yourself. It is uneven, and some of it is on fire.
Theo (surprised): What's this?
You: Dark chocolate, because you hide it behind the filters. Walnut, for the counter you built. And it takes a while to open up.
He drinks the whole cup. It must be terrible.
Theo (neutral): Needs a name.
You: You've used all the days.
Theo (blush): I have been trying for six months to say that I'd like every one of them to be Tuesday, and I only know how to do it in coffee.
You: That was more than two days' words.
Theo (smile): Been saving up.
@fadeout
