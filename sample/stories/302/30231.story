@format stage
@title Midwinter
@cast Garrick

@bg ballroom_night.jpg
@music waltz.mp3
@fadein
Midwinter. You watch from behind the potted ferns, which are your responsibility.
He may choose any partner in the room. Three duchesses have formed a queue.
He marches past them, wheels left, and halts at the ferns.
Garrick (neutral): {first}. There is a flaw in my training.
You: You'll be fine. You know the steps.
Garrick (blush): I tried them with the sergeant. Nothing happened. It appears that I have not learned to waltz. I have learned you.
You: I'm in my work boots.
Garrick (smile): I am relying on it.
He treads on you twice. Afterwards he cannot tell the prince how many doors the ballroom has.
@fadeout
