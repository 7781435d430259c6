@format stage
@title The Keeper's Wish
@cast Rowan
@cast Tallow

@bg rooftop_night.jpg
@show Rowan blush
@fadein white
@voice rowan_wish.mp3
Rowan: I wish to be expected somewhere. By her. Every evening, for as long as she likes.
@hide all
@movie lanterns_rise.mp4
@bg still.jpg zoom=1.15:1 time=6
@music theme.mp3 fade
@particles spark spark.png speed=slow
The Great Lantern goes up like a sunrise, and a thousand and one wishes lift over the city.
Rowan: It can take a year to hear back. I am prepared to wait.
You: Seven o'clock. Bring dumplings.
Rowan: That was very quick.
You: You came to the right shop.
Tallow: I'm fine, by the way. I'm forty feet tall. Nobody ask.
@pause
The ledger for that year gives the usual one in three. Beside the last entry, in a careful hand, someone has written "Granted."
@fadeout
