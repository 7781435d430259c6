@format vertical
@title Daisies
@cast Mateo

@bg garden_day.jpg
@music cafe.mp3
@card "Chapter 1" "Daisies"
@fadein
Every morning Mateo brings you the flowers he didn't sell. They always have dew on them.
Mateo (smile): Yesterday's daisies. It's you or the compost.
You: You say the sweetest things.
Mateo (laugh): I leave that to the stock.
It's an odd remark. At lunch you buy a secondhand Language of Flowers.
| Daisies: "I will keep your secret." Or, in the older editions, "I have one."
You have pressed a stem from every bunch since March. You lay them out in order.
It isn't a pile of leftovers. It has paragraphs.
You: Oh, Mateo.
@fadeout
