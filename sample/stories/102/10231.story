@format stage
@title Honest, for Once
@cast Kit

@bg rooftop_dawn.jpg
@music lanterns.mp3
@fadein
You reach the highest roof as the east turns grey. There is a clean round mark on the sky where the moon should hang.
Kit (neutral): It won't stick. Whatever a fox steals stays stolen, until he says why he did it.
You: So say it.
Kit (sad): It has to be true. I'm out of practice. I may pull something.
He holds the moon up in both hands and shuts his eyes.
Kit (blush): I wanted {first} to look at me the way she looks at this.
@sound chime.mp3
It clicks into place, one sip short of full. Far below, the tide comes in at a run.
@choice
* Look at him | points=2
    You: Open your eyes, Kit. You're missing it.
* Look at the moon | points=1
    You: It's a bit crooked. I find I prefer things that are.
Kit (smile): Honesty. What a trick! Does anyone else know about it?
@fadeout
