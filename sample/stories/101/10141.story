@format stage
@title What the Match Saw
@cast Rowan
@cast Tallow

@bg lantern_street_sunset.jpg
@music lanterns.mp3 fade
@fadein
Seven o'clock, some weeks later. He is early, and has been walking round the block so as not to be.
@show Rowan smile fade
You: You never told me about the match.
Rowan (blush): I hoped you had forgotten. You did the first time.
@hide all
@bg lantern_street_night.jpg
@particles rain rain.png
Rowan: The night I was made Keeper, I got as far as this street and could not go on. I sat on that step in the rain.
Rowan: A girl was visiting her grandmother. She came out in enormous boots and asked what I was afraid of.
Rowan: I said, that it will go out, and it will be my fault.
Rowan: She went in, and came back with one match. She said, "Then you light it again, silly."
@particles off
@bg lantern_street_sunset.jpg
You: I remember the boots.
Rowan (smile): I have read three hundred years of advice to Keepers. Nothing else came close.
You: And you never struck it.
Rowan (neutral): I was saving it for an emergency.
He takes it from his pocket, looks at it for a while, and leans over your table.
@sound sparkle.mp3
@effect flash
He lights the candle between two bowls of dumplings.
Rowan (blush): I know where to get another now, {first}.
Tallow: I was right here. I could have done that.
@fadeout
