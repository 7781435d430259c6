@format chat
@title See Overleaf
@cast Soren

@music lanterns.mp3
There is half a page left.
You: What happens when we run out?
Soren: The enchantment ends. I have been writing smaller since Tuesday.
You: I noticed. I've been using a magnifying glass.
Soren: Then I had better put this in the main text. I look forward to you, {first}. All day.
You: No corrections.
Soren: There is more, but no room. See overleaf.
You turn over. It is only the back cover.
You: There isn't an overleaf!
Soren: Look up.
A man with red ink on his fingers is standing at the shop window, holding a bag of tomatoes.
