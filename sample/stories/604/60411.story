@format chat
@title Short, Long, Short
@cast Callum

@music seaside.mp3
You can't sleep. Across the bay, the small lamp under the great one is flickering.
You: Your gallery light's faulty.
Callum: Is it? I'll have a look.
You: It keeps going short, long, short.
Callum: Damp in the wiring.
You: That was our code for are you there. We made it up when we were nine.
Callum: Did we?
You: Callum, how long has the wiring been damp?
Callum: About eleven years. Only at bedtime.
You find your bicycle lamp and go to the window. Long, long. It means, where else would I be.
@stamp Callum moon_stamp.png
