@format stage
@title Designation
@cast Noel

@bg classroom_day.jpg
@music starlight.mp3
@fadein
You insisted on sending in the form yourself. Today the answer has come.
Noel (neutral): Go on. I want to hear it read out.
You: I told them the truth, you know. I won't have a comet that fell off the back of a logbook.
Noel (sad): Oh. Then it's only mine.
You: I also told them who confirmed it. It seems they allow two names.
He reads the letter. His name, then yours.
Noel (surprised): There's a hyphen.
You: It's quite permanent. They were clear about that.
Noel (blush): We're going to be a hundred million miles long.
You: Let's start with coffee.
@fadeout
