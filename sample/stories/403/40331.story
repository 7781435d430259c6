@format chat
@title Next City
@cast Dez

@music encore.mp3
A week later, at two. The bunk above is silent.
You: Are you awake?
You: (He's sleeping. That's good. That was the whole idea.)
You: I miss the penguins, that's all. I've got used to you being the last thing in my day.
You: I'll delete this in the morning.
Dez: some of them give each other a pebble
You: You were AWAKE?
Dez: they look for ages to find the right one. it means do you want to stand next to me for good
Dez: i've had one since the second city
Something small and smooth comes down past your curtain on a shoelace.
You: It's a very good pebble, Dez. Come down and stand next to me.
