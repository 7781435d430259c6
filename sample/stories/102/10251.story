@format stage
@title Tides Out of Order
@cast Kit

@bg rooftop_night.jpg
@music longing.mp3 fade
@fadein
The harbour has started coming in on Tuesdays only. The fishermen have formed a committee.
Kit (neutral): It's the missing sip. The sea keeps looking for it.
You: Then we give the sea something else to look at.
You borrow every lantern in the shop and hang them along the harbour wall, one for each day of the week.
Kit (surprised): You're going to teach the tide to read a calendar.
You: I'm going to bribe it. Lanterns are very persuasive.
@sound chime.mp3
The water stirs, considers the lights, and shuffles in by a polite inch.
@choice
* Thank the tide out loud | points=2
    You: Thank you. We'll see you tomorrow, and the day after.
* Tell Kit to apologise to it | points=1
    Kit (blush): Sorry, sea. It was a very good sip.
Kit (smile): Nobody has ever tidied up after me before, {first}. It's unsettling. Do it again.
@fadeout
