@format novel
@title The Glasshouse
@cast Lucian
@music waltz.mp3

They sent a sleigh for you, which should have been a warning. Nobody sends a sleigh for a gardener unless six others have already failed.
The law of Eirwald is short. No prince may be crowned until the winter rose has flowered, and the winter rose has not flowered in twenty years.
The council has fixed the coronation for next week regardless, in the hope that the plant will be embarrassed.
You find it at the heart of the royal glasshouse, in a gilded pot, with a stove on either side and a footman to turn it towards the sun.
It is the glossiest, greenest, most self-satisfied shrub you have ever seen. There is not a bud on it.
You: Well, you're not ill. So what's your excuse?
Lucian: The last gardener read it poetry. I don't believe anyone has tried cross-examination.
The man in the doorway has snow on his shoulders and the kind of posture that takes tutors. You attempt a curtsy and knock over a rake.
Lucian: Please don't. We have only the one rake. You are {first} {last}?
You: Yes, Your Highness. I've seven days, I'm told.
Lucian: Six and a half. You must not feel that anyone will blame you. If it cannot be done, it cannot.
He says it beautifully. It is the first time an employer has ever encouraged you to give up before you had your coat off.
You: Who looks after it at night?
Lucian: I look in. Now and then.
You: And who ordered the stoves?
Lucian: I should have to ask.
He bows to you, and then, very slightly, to the rose.
That night you come back for your gloves and find a lamp burning. The crown prince is on his knees in his shirtsleeves, feeding the stoves one log at a time.
Lucian: There. Warm enough? The new one is clever, I'm afraid. She looked under your leaves.
Lucian: You needn't do anything you don't want to. That makes one of us.
Your sleeve brushes the rake. It begins, slowly, to fall.

@choice
* Step into the light | points=3
    You catch the rake and walk in with it, like a very minor god of the harvest.
    You: She also has excellent hearing.
    Lucian: Ah. How much of that would you be willing to call a dream?
    You: None. But I talk to them too. It's only a worry when you do the voices.
    He says nothing, in a way that tells you he does the voices.
* Slip away unseen
    You catch the rake an inch from the tiles and back out into the snow.
    Through the glass you watch him wipe each leaf with a handkerchief that has a crown on it.
    He looks ten years younger, and very tired.

Later, in a bed too large to get warm in, you take out your grandfather's almanac and look up a thing you already know.
The entry is one line long. Winter rose: sets bud only after a hard frost.
Six royal gardeners cannot all have missed it. They must have opened the vents each evening, and found them shut each morning, and been too well brought up to wonder why.
Somebody has been keeping that plant in perpetual June.
You think of the careful hands, the logs laid so gently that they made no sound.
It is not neglect. You could have cured neglect in an afternoon.
The prince of Eirwald is hoping you will fail, and he is getting up at two every morning to make sure of it.
You blow out the candle.
You: Six days, then.
