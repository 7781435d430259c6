@format stage
@title Kit's Confession, Unabridged
@cast Kit

@bg rooftop_night.jpg
@music longing.mp3 fade
@fadein
He finds you on the roof, where it started, and sits down with the care of a fox who has been practising.
Kit (neutral): I didn't take the moon because you needed a candle. I took it so you'd come looking for me.
Kit (sad): It seemed quicker than knocking. I see now that it involved the whole harbour.
You: You could have knocked.
Kit (blush): I know. I'm knocking now. This is me knocking.
@sound chime.mp3
You open the door, which is a figure of speech, since you are on a roof. He comes in anyway.
@fadeout
