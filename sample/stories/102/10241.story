@format stage
@title The Lunar Customs Office
@cast Kit

@bg lantern_street_sunset.jpg
@music lanterns.mp3
@fadein
The next evening a woman in a silver hat is waiting outside your shop, with a ledger and no sense of humour.
Kit (surprised): Customs. Lunar customs. Whatever you do, don't offer her tea.
You: Good evening. Would you like some tea?
The woman notes something down. It takes a long time, and it is underlined twice.
Kit (neutral): She says the moon came back one sip short. Someone has to declare the sip.
You: I didn't drink it. Did you drink it?
Kit (blush): It was a very small sip. It tasted of snow and apricots.
@choice
* Declare the sip yourself | points=2
    You: Put it down to me. I was holding the teapot.
* Let Kit confess | points=1
    Kit (sad): Fine. Write "fox". Spell it with two x's, for dignity.
The woman closes her ledger. She says the moon will be audited at the next full tide.
Kit (laugh): An audit! I've never been important enough to be audited.
@fadeout
