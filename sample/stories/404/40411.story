@format stage
@title Doctor's Orders
@cast Jace

@bg rooftop_sunset.jpg
@music encore.mp3
@fadein
The doctor says three days without a word, or no tour. You have been put in charge, as the only person he's afraid of.
He lasts four seconds before drawing breath.
You: No.
You hand him a marker and a stack of old set lists. He scribbles.
Jace (angry): (THIS IS HOW I DIE.)
You: You'll live. People go whole days without being listened to.
Jace (sad): (WHAT DO THEY DO?)
You: They notice things. Sit there and try it.
He sulks at the skyline. When you next look up from your soldering, he has moved on to noticing you.
@fadeout
