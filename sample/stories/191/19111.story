@format novel
@title The Keeper's Quarters
@cast Rowan
@music lanterns.mp3

At the top of the tower, under the great lantern, there is a room the size of a cupboard.
Rowan has put a second chair in it. It does not fit. He has put it in anyway.
Rowan: It is not much. But the view is the whole city, and the city is mostly lanterns, and the lanterns are mostly yours.
You: You made room for me.
Rowan: I made room for a chair, {first}. The rest I am still working out.
