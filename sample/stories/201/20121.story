@format chat
@title Table Four
@cast Jules
@music cafe.mp3

The next day, on your break, behind the sacks of beans.
You: Proof of life, please.
@stamp Jules umbrella_stamp.png
Jules: She has had breakfast and is asking for a lawyer. How is work?
You: Odd. Table four is being odd.
Jules: Odd how?
You: He came in soaked, with something stuffed up his coat. Then he ordered without looking at me and walked into the hat stand.
Jules: It may be a badly placed hat stand.
You: And now he's on his phone. He's never on his phone. He usually just stares at the laptop as if it owed him money.
Jules: Perhaps he has met somebody.
You: (That lands somewhere I wasn't expecting.)
You: Good for him.
Jules: What's he like? For research.

@choice
* Be honest
    You: Ink on his cuff. Thanks the dishwasher by name. Mouths the words when he reads.
    You: When it's slow I clean table five a lot.
    Jules: It is a very clean table. I imagine.
* Be merciless
    You: He makes one coffee last four hours and his scarf is in it for two of them.
    Jules: Some would call that an infusion.
    You: I'd miss him horribly, though.

You: Hang on, he's just gone bright red. I hope he's not ill.
Jules: I'm sure he's fine.
You: That was my true thing. Yours?
Jules: I wrote four pages last night.
@stamp You star_stamp.png
You: Four! About what?
Jules: A man who finds out something by accident, and ought to own up at once, and doesn't.
You: Why not?
Jules: Because for the first time in years somebody is talking to him as if he were interesting. In person he can only say one thing.
You: What thing?
Jules: It's not important. Something about foliage.
You: (Wait.)
You lean out from behind the beans and send one more message. It is just a full stop.
Across the room, table four buzzes.
You send another. It buzzes again. He puts a saucer on it.
You: Jules.
Jules: Yes.
You: There is a duck looking out of your coat.
@stamp Jules shock_stamp.png
By the time you have untied your apron, there is nothing at table four but a very large tip.
