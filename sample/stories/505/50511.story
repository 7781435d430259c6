@format stage
@title The Smudge
@cast Noel

@bg classroom_day.jpg
@music starlight.mp3
@fadein
Noel has been staring at last night's picture for an hour. You lean over with your sandwich.
You: What's that smudge?
Noel (neutral): Mayonnaise.
You: Next to the mayonnaise.
He wipes the print. He checks the catalogue. He sits down on a chair that isn't there.
Noel (surprised): It's not on any chart. {first}, I think it's a comet.
You: You must have seen it. You've been looking right at it.
Noel (blush): No, no. You said it first. The rule is very clear. It gets your name.
He has hunted for one since he was eight. He seems remarkably cheerful about losing it.
@fadeout
