@format stage
@title Fifty-Two Weeks
@cast Callum

@bg beach_day.jpg
@music seaside.mp3
@fadein
You don't open them. But nothing in the regulations covers the backs of envelopes.
"Week 3. Puffins are in." "Week 19. Storm. Your swing held." "Week 40. Ignore this one."
You: I thought you'd forgotten me. I wrote twice, that first year, and heard nothing.
Callum (sad): You sounded so happy over there. Everything I wrote turned into "come home".
You: So you didn't send it.
Callum (neutral): A lighthouse is for telling people to keep clear. It's not meant to go out and fetch them.
You: It's also for showing them where the harbour is.
Callum (surprised): Aye. I suppose it's that too.
You: I was miserable, you idiot. I only sounded happy so that you wouldn't worry.
@fadeout
