@format stage
@title Moonlight, Borrowed
@cast Kit

@bg lantern_street_sunset.jpg
@music longing.mp3 fade
@fadein
Kit gives the moon one of his tails, the smallest, the one that always came last.
The moon takes it politely and is whole again, and the woman in the silver hat closes her ledger for the year.
Kit (sad): Eight is still a respectable number. Nobody counts past seven anyway.
You: I'll count. I'll count every evening, if you like.
Kit (smile): Then I'll have to keep coming round. What a terrible price.
@fadeout
