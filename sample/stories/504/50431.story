@format chat
@title Motion Carried
@cast Finn

@music starlight.mp3
Slide forty. Any other business.
Finn: I'd like to propose a motion
You: Go ahead.
Finn: that the treasurer takes the secretary for chips. and that it's a date. and that it's minuted as a date
You: Is there money in the budget?
Finn: there's nine thousand pounds
You: Seconded. All in favour?
You raise your hand a little. Across the room, so does he. Then so do Arun and, without turning from his slides, Noel.
Finn: {first} is this the group chat
You: It appears to be the group chat.
@stamp You heart_stamp.png
