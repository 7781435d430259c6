@format chat
@title Fog
@cast Callum

@music seaside.mp3
Thursday. You are rowing back from the mail boat when the world goes white.
You: Don't panic, but I can't see the harbour. Or the oars.
Callum: How much battery?
You: Four per cent.
Callum: Stop typing. The big beam's no use that low. Look for the wee one and keep it over your stern.
There is nothing, and nothing, and then a smear of yellow. Short, long, short.
You row. It never misses once. Near the steps it adds something new, three long and a short, over and over.
You: Ashore. Charging. Alive. What was the last one? It isn't in the code.
Callum: Hand slipped.
You: Forty times?
