@format vertical
@title Low Tide
@cast Kai

@bg beach_sunset.jpg
@music seaside.mp3
@card "Chapter 2" "Low Tide"
@fadein
He builds a fire and produces, from various pockets, most of a picnic.
You: You're never on time. Doesn't it bother you?
Kai (neutral): Monday I was late because Mrs Orr walks slowly since her hip.
Kai: Tuesday, the Bell boy had an exam, and his bus was behind.
You: And Wednesday?
Kai (laugh): Dolphins.
You've sent three complaints about that ferry. You wrote them on the ferry, which had waited for you.
You: I always thought I was just lucky, catching it.
Kai (smile): You are lucky. Every day, at about twelve minutes past.
The tide slides out, and goes on going.
@fadeout
