@format novel
@title The First Dance
@cast Lucian
@music waltz.mp3

The ballroom is full, the orchestra is tuning, and the prince has been looking at the door since the candles were lit.
Lucian: You came. I had a speech ready in case you did not, and another in case you did. I have forgotten both.
You: Then just ask.
Lucian: Will you take the first dance with me, {first}? I have practised it alone all week, with a chair.
He counts the steps under his breath, and misses none of them, and does not once look at his feet.
Lucian: The chair was a poorer partner. I shall tell it so.
