@format novel
@title The Second Stove
@cast Lucian
@music waltz.mp3

Lucian has a stove of his own now, and a pot on it, and a great deal of opinion about both.
Lucian: The gardeners say it is too hot. I say it is exactly as hot as a prince's patience.
You: That isn't very hot, Your Highness.
Lucian: No. I have been working on it.
He hands you the first cup. It is terrible. You drink all of it, and he notices, and that is the whole point.
