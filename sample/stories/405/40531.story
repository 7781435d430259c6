@format vertical
@title Playback
@cast Ren

@bg rooftop_night.jpg
@music encore.mp3
@card "Chapter 3" "Playback"
@fadein
The last night of the tour. You bring him up to the roof and hand him the headphones.
You: I made one. It's what I'd miss.
A kettle. A pencil tapping in three-four time. Someone saying "Mm."
Footsteps that slow down outside your door, every night, and then go on.
Ren (surprised): You can hear that?
You: I had a good teacher. How does it end?
Ren (blush): I had thought he might knock.
He raps twice, very gently, on your forehead.
You laugh, all the way to the end. He doesn't record it.
Ren (smile): No need, {first}. I'm hoping to catch it live.
@fadeout
