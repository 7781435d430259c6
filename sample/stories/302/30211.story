@format stage
@title Two Left Boots
@cast Garrick

@bg ballroom_night.jpg
@music waltz.mp3
@fadein
The captain of the guard has asked to see you after dark, alone, on a matter of security.
Garrick (neutral): I am ordered to open the Midwinter Ball. With a waltz.
You: And the matter of security?
Garrick (sad): I have been practising with a suit of armour. It is beyond repair.
You: Why me? I only know barn dances.
Garrick (neutral): You wear steel toecaps.
You put his hand on your waist. He holds it half an inch away, like a man drying it at a fire.
You: Garrick, you have to touch me.
Garrick (blush): Understood. Give me a moment to prepare the position.
@fadeout
