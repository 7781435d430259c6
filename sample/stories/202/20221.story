@format stage
@title Tasting Notes
@cast Theo

@bg cafe_day.jpg
@music cafe.mp3
@fadein
Tuesday keeps changing. You mention cherries, and a week later there are cherries in it.
As an experiment, you announce that you adore the smell of bonfires. Then you wait.
Theo (neutral): Try this.
You: It's smoky.
Theo (sad): Took eleven batches.
There is a plaster on his thumb. All at once you feel like a person who has tested a bridge by jumping on it.
You: Theo, I made up the bonfires. I wanted to see if it was me.
Theo (surprised): Oh.
You: Why Tuesday?
Theo (blush): Day you walked in.
He goes to count the cups, which have been counted.
@fadeout
