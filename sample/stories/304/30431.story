@format stage
@title Before the Bells
@cast Lucian

@bg castle_night.jpg
@music waltz.mp3
@fadein
The gates are locked at the midnight bells. You run the last half mile.
Lucian (sad): Tomorrow you'll curtsy again, and call me Highness.
You: Badly, if it helps.
Lucian (smile): It always has. Wait. I bought something.
It is a tin ring with a glass turnip on it. It cost exactly one penny.
Lucian (blush): I could give you anything in the treasury, but it would be from the nation. This is from me.
You: You spent your whole fortune.
Lucian (neutral): John Person is a reckless man, {first}.
You wear it to work. When the court asks, you say that you have an understanding with someone in chestnuts.
@fadeout
