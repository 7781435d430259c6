@format novel
@title The Last Bus
@cast Theo

@music cafe.mp3
The storm takes the lights at ten past nine, and the last bus goes by a minute later without stopping.
You stand in the dark café with your coat on. Somewhere behind the counter, a drawer opens.
Theo: Candle.
It is a birthday candle, in the shape of a four.
You: You don't have to stay. You only live upstairs.
Theo: Roof might leak.
You: The roof is above your flat.
He considers this, and deals with it by taking two chairs down from a table.
Theo: There's cake.
