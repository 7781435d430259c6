@format stage
@title The Left Hand
@cast Ren

@bg ballroom_sunset.jpg
@music encore.mp3
@fadein
By the fifth city you are sharing a stool.
You: Who had this part before?
Ren (neutral): My brother. We wrote it together. Then I joined a band, and he said some things, and I said nothing, very cruelly.
You: And you've been leaving room for him ever since.
Ren (sad): You rush when you're about to say something kind. You're rushing now.
You: Send him a recording.
Ren (neutral): He'd hear that someone has changed his note. He would be furious.
You: Furious enough to ring?
Ren (surprised): Oh. That's devious, {first}. Play it as flat as you like.
@fadeout
