@format vertical
@title Encore
@cast Jace
@cast Dez
@cast Ren

@bg concert_night.jpg
@music encore.mp3
@card "Chapter 3" "Encore"
@particles 43
@fadein white
Nineteen songs, six guitar changes, no mistakes. You have never been so frightened.
The band tumbles into the wings. Out front, the stamping starts.
@show Dez laugh fade
Dez: Two minutes! Who ate all my crisps?
@show Ren neutral fade
Ren: You've tuned that guitar three times, {first}.
You: It's the humidity.
Ren (smile): It must be. Jace has it too.
@hide all
@show Jace sad fade
Jace: It's gone. I've forgotten it. What's the first word?
You: "You."
Jace (surprised): Right. How did I forget that one?
You: Breathe. Steps are on your left.
Jace (smile): They always are.
@hide Jace fade
He walks out alone, and the roar goes through you like a train.
@particles off
@music longing.mp3
First verse. The phones come up, a few at a time.
Second verse. You could hear a plectrum drop.
@sound cancel.mp3
Then, with a soft thud, every light in the hall goes out.
@show Dez surprised fade
Dez: That's the main breaker. That's five minutes, at least.
@hide Dez
No screens, no microphone. Somewhere out there is a man who was scared of the dark until he was twelve.
The guitar has stopped.
Your thumb finds the switch by itself.
@particles 42
A small yellow circle slides across the boards and comes to rest at his feet.
@show Jace surprised fade
He looks at it. Then he steps in, and sings with no microphone at all.
Jace (neutral): "You never ask to see my face, you only light the stair."
Jace: "And I have crossed a lot of dark by knowing you were there."
Ten thousand people lean forward to hear.
Jace (smile): "So let them have the fireworks, the neon and the sun."
Jace (blush): "I've counted all the lights in town. I only need the one."
The last chord fades. In the hush he turns his head towards the wings, and waits.

@choice
* Flash twice for yes | points=6
    Click. Click. It is the loudest thing you have ever done.
    Jace (laugh): Oh, thank goodness.
* Flash once for no
    Click. He nods, and there's no reproach in it at all.
    Jace (smile): Understood.

@sound sparkle.mp3
The power comes back, and the roof comes off.
@fadeout white
