@format stage
@title The Keeper Oversleeps
@cast Rowan

@bg blossom_avenue_dawn.jpg
@music lanterns.mp3
@fadein
The council has ordered the Keeper to take a day off. At nine you find him standing outside your shop, facing the wall.
Rowan (surprised): {first}. Something is wrong with the sky.
You: That's morning.
Rowan (neutral): I generally go to bed before it gets this far. Does it have to be everywhere at once?
You: What would you like to do today?
Rowan (sad): I have made a list. It says "Day off" and then I have underlined it.
You: Then we'll start with breakfast.
Rowan (neutral): I've heard good things.
He takes your arm, because of the glare. He keeps it through the whole of the shady side of the street.
@fadeout
