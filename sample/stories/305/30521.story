@format novel
@title Night Watch
@cast Garrick

@music waltz.mp3
On the second night you wake to find the blanket on you, his cloak on the blanket, and his coat on the cloak.
He is standing at the door in his shirt, faintly blue.
You: Garrick, who looks after you?
Garrick: It isn't that kind of post.
You: In frost we plant things close together. It's not sentiment, it's horticulture. Come here.
He thinks it over, looking for the regulation. Then he lowers himself down beside you like a drawbridge.
Garrick: If I am not guarding something, I don't know what I am for.
You: The seedling isn't for anything. I climbed a mountain for it.
He is quiet for so long that you think he has taken offence. He is asleep.
