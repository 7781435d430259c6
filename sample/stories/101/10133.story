@format stage
@title Same Time Next Year
@cast Rowan
@cast Tallow

@bg rooftop_night.jpg
@show Rowan neutral
@fadein white
Rowan: I wish to be a little braver by this time next year.
@music theme.mp3 fade
@particles spark spark.png speed=slow
@effect flash
The Lantern considers it. Then, on the twelfth stroke, it catches, with a small, steady, patient flame.
Rowan (smile): It was not the wish I meant to make.
You: It was a true one.
Rowan (blush): The glass will need inspecting, you know. Quite often. By a professional.
You: Weekly, I should think.
Tallow: A year of this. A whole year.
That night you work late. When you look up at the tower, the light dips once, like someone learning to wave.
@fadeout
