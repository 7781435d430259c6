@format stage
@title A Suspicious Glow
@cast Kit

@bg forest_night.jpg
@music lanterns.mp3
@fadein
There is no moon tonight, although there was one at supper. There is, however, a fox in the wood with a very bright stomach.
Kit (smile): Lovely dark evening, {first}.
You: Open your coat.
Kit (surprised): I only borrowed it! You said you couldn't see to thread your needle.
You: I meant that I needed a candle.
Kit (sad): Well, you should be more specific.
Down in the harbour the tide has stopped halfway in, and is standing about looking awkward.
Kit (neutral): If it isn't back by sunrise, they'll take my tails. I've only just got them all to match.
@choice
* Help him | points=2
    You: Then we had better find something to carry it in.
* Scold him first | points=1
    You: You are a menace to shipping. Now find me something to carry it in.
Kit (laugh): "We"! She as good as said "we"!
@fadeout
