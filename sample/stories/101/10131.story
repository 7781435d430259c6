@format stage
@title A Thousand and One
@cast Rowan
@cast Tallow

@bg rooftop_night.jpg
@music longing.mp3 fade
@fadein
Half the city helps to pass the jars up the stairs. Then, with great tact, half the city goes down again.
@show Rowan neutral fade
Rowan: Ten minutes to the bell. Ready?
You: Ready.
One by one you tip the flames onto the wick. Each whispers its wish as it goes.
A good harvest. A letter from my son. Let the baby sleep. A pony, and I want my candle back.
Tallow: My turn. If I don't come back, tell the kettle I never liked her.
@effect flash
@particles fire flame.png layer=back volume=little speed=slow
A thousand flames circle the wick like guests around a locked door.
@effect tremble
Rowan (angry): Burn. Please. I have given you everything I have.
You: Everything but one thing.
Rowan (sad): Yes.
You: Why is it so hard?
He sits down on the top step. After a moment he moves over, to leave room.
@particles off
@hide Rowan
@bg library_sunset.jpg
Rowan: In my first year I read the ledgers. Every wish that rose, and what came of it.
Rowan: About one in three comes true. I worked it out twice.
Rowan: I saw the other two come back each year, a little older, and ask again. I thought it the bravest thing I had ever seen.
@bg rooftop_night.jpg
Rowan (sad): And I knew that I could not do it. If you want nothing, nothing can tell you no.
You: How has that been?
Rowan (neutral): Very restful.
You: Rowan.
Rowan (sad): Like living in a waiting room.
Rowan (neutral): It was bearable until this spring. Then somebody reopened the lantern shop, and I could see her window from here.
Rowan: She works late. She argues with a jar. She mends things for children and forgets to charge.
Rowan (blush): The Lantern began to gutter that same week. I blamed the oil.
You: It isn't going out because you have no wish.
Rowan: No. It is going out because I have one, and it knows.
@sound bell.mp3
@effect big vibrate
The first stroke of midnight rolls across the roofs.
Rowan (surprised): One in three, {first}. What if I ask, and the answer is no?

@choice confirm
* Tell him your own wish | points=6
    You: I'll go first. I wished that the Keeper would come down his stairs one day and knock on my door.
    You: I made it in April. It took until tonight, and he called me by my full name like a tax collector.
    Rowan (blush): That was you? I carried that one up myself. I was jealous of him for a week.
* Tell him any wish will do
    You: It needn't be that one. The Lantern only asks for something true. Start as small as you like.
    Rowan (smile): You are kind. You mend things without asking how they broke.

@sound bell.mp3
Nine strokes. Ten.
He gets up, straightens his collar, and walks to the wick.
@particles fire flame.png layer=back volume=little speed=slow
A thousand flames draw back to let him through.
Rowan (neutral): My name is Rowan. I have kept you for ten years, and I should like to ask for something.
@fadeout white
