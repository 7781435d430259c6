@format novel
@title By Candlelight
@cast Theo

@music cafe.mp3
Half a lemon cake, two forks, and about twenty minutes of candle.
It turns out that Theo talks in the dark. It comes slowly at first, like a tap in an old house.
Theo: I stammered, as a boy. People finished my sentences. They always picked worse endings.
Theo: So I learned to make them too short to finish.
You: I finish everybody's sentences.
Theo: Not mine. First week, I got stuck on cinnamon. You just waited. You went on drying a cup.
You: It was a very wet cup.
Theo: That was when I
The candle goes out. Rain runs down the window. You put down your fork, and wait.
