@format stage
@title The Sack
@cast Callum

@bg harbor_sunset.jpg
@music seaside.mp3
@fadein
The last postmistress left you a kettle, a cat, and a sack marked Insufficient Postage.
The top letter is addressed to you. So is the next. You tip the sack out.
There are fifty-two, all in the same square hand, and not a stamp among them.
@sound door.mp3
Callum (smile): {first}! I heard you were back. You've not changed a...
He sees the floor.
Callum (surprised): She told me she burned those.
You: You put them in the postbox, Callum.
Callum (blush): Without stamps! That's not posting. That's just putting them somewhere.
You: Well, I can't open them. It's against regulations until the postage is paid.
@fadeout
