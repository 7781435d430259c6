@format novel
@title Open Again
@cast Theo

@music cafe.mp3
You wait for what might be five minutes. It is not at all uncomfortable.
Then the fridge shudders, every lamp comes on, and there he is, blinking, with a crumb on his chin.
You watch the words go back in, like a snail's horns.
Theo: Power's back. I'll call you a cab.
You get up, cross the café, and switch off the lights.
You: You were saying.
Theo: That was when I started opening on Sundays. We don't get any customers on Sundays, {first}.
You: I know. It's my favourite shift.
In the morning the sign on the door still says Closed, and two people are washing up two forks, very slowly.
