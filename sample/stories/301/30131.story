@format novel
@title First Bloom
@cast Lucian
@music starlight.mp3

On the last night the sky is so clear that it rings. You have let the stoves die by degrees, and the rose has dropped nine leaves in protest.
He arrives at midnight with a wheelbarrow. He has evidently never driven one.
Lucian: I have told the council everything. The chancellor asked if I was feverish. The regent wept, and asked if he might go fishing now.
You: And if it doesn't flower?
Lucian: Then I shall ask them to change the law, and be disliked. I find I am almost curious.
Together you wheel the royal rose of Eirwald through the sleeping palace, past two sentries who become deeply interested in the ceiling.
The north court is small and blue with snow. In the middle is a dip in the ground that no one has ever been allowed to level.
You dig. He insists on helping, and is about as much use as he was at seven.
When the roots are in, he firms the soil with his bare hands, and then does not take them away.
Lucian: It's shivering.
You: That's you.
Lucian: What do we do now?
You: Nothing. It's the greater part of gardening.
You sit on the barrow under one cloak. The frost comes down the walls, stone by stone, and across the court, and climbs the stem.
One at a time the glossy leaves go white, curl and fall. Each makes a tiny sound, and he flinches at every one.
Around three he begins to talk. She cheated at cards. She sang flat. She once kept an ambassador waiting an hour to watch a hedgehog.
Lucian: I haven't said any of that aloud since. I thought it would use it up.
You: Has it?
Lucian: No. There seems to be more.
By five the rose is a bundle of bare sticks. You have seen many dead plants, and you could not swear that this isn't one.
He stands up. He has pulled the cloak off his own shoulders and he is holding it out in front of him, over the rose, not quite letting go.
Lucian: One hour under this. It would still be mostly a frost.
Lucian: Tell me what to do, {first}. I shall do whatever you say.
And he would. It would be easy, and he would be grateful, and he would ask somebody again tomorrow.

@choice
* Trust him to decide | points=6
    You: No. You know everything I know. Whichever you choose, I'll be sitting here when the sun comes up.
    He stands there for the length of a reign.
    Then he turns round, and puts the cloak on you.
* Take the cloak from him
    You: Give it here. You've done enough for one night.
    You fold it over your arm, and he lets out a breath that hangs in the air like a ghost.
    Lucian: Thank you. I don't think I could have.

Neither of you speaks again. The stars go out from the east.
Somewhere a kitchen door bangs, and a bell-ringer crosses the yard, blowing on his fingers.
The light comes over the wall and moves down it, as slowly as the frost did.
He has shut his eyes.
Lucian: You look. Please.
