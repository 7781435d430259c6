@format stage
@title After Hours
@cast Ren

@bg ballroom_sunset.jpg
@music encore.mp3
@fadein
Every night, when you come to coil the cables, someone is playing in the dark hall.
It is a lovely piece with holes in it. He plays four bars, and then leaves four bars of nothing.
Tonight you can't bear it. You sit down at the rehearsal upright in the wings and fill one in.
The silence afterwards is enormous.
Ren (surprised): That was a B flat.
You: Sorry. I stopped lessons at eleven.
Ren (neutral): It has always been a B natural. For six years.
You: I'll go.
Ren (smile): I didn't say it was wrong. Again, from the top.
@fadeout
