@format stage
@title False Start
@cast Finn

@bg observatory_dawn.jpg
@music starlight.mp3
@fadein
After a month of ten minutes, you decide to surprise him by staying up for his race.
You wake at dusk in the empty stand, with a programme stuck to your face.
The same night he climbs the hill to surprise you, and is found asleep in the coats.
Finn (sad): I hear there was an eclipse.
You: I hear you came second.
Finn (neutral): Maybe it just doesn't fit, {first}. Ten minutes a day isn't much of a thing.
You: It's sixty hours a year.
Finn (surprised): You worked it out?
You: Somebody put a track jacket over me in that stand.
Finn (blush): Somebody might have won, if he hadn't stopped to do that.
@fadeout
