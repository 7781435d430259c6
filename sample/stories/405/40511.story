@format vertical
@title Field Notes
@cast Ren

@bg rooftop_night.jpg
@music encore.mp3
@card "Chapter 1" "Field Notes"
@fadein
Ren needs someone to carry the microphone. He is making an album with no instruments on it.
Ren (neutral): Hold it towards the air vent. It's in D.
You record a tram, a pigeon and a man stacking chairs.
You: Is this music?
Ren (smile): It's what I'd miss. We leave every city before I've heard it.
He lends you the headphones. The whole night comes close and starts ticking.
Then the pigeon lands on the microphone, and looks at Ren, and Ren bows.
You laugh so hard that you snort.
You: Sorry. You can cut that.
Ren (neutral): Mm.
@fadeout
