@format vertical
@title A Private Audience
@cast Ilya

@bg garden_night.jpg
@music waltz.mp3
@card "Chapter 2" "A Private Audience"
@fadein
After nine meetings about seeds, he follows you to the glasshouse.
You: There's a family at the border who can't visit their grandmother until you sign.
Ilya (surprised): Who told you that?
You: The cook. It's her grandmother.
For once he has nothing ready.
Ilya (sad): The day I sign, I am recalled. I thought I was only wasting the time of ministers.
You: What's worth another winter here?
Ilya (blush): You told me my speech was too long. Nobody had ever listened to the end.
You: Sign it, Ilya. I don't want to be the reason for a closed road.
Ilya (neutral): No. You would be a much better reason for an open one.
@fadeout
