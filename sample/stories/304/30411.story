@format stage
@title Over the Wall
@cast Lucian

@bg castle_sunset.jpg
@music waltz.mp3
@fadein
There is a pair of royal legs sticking out of your espaliered pear.
Lucian (neutral): Good evening. I am a passing commoner.
You: That's my coat.
Lucian (blush): I left a note. I can see the winter fair from my window, you see. I have seen it twenty-six times.
You: And never been?
Lucian (sad): I opened it once. They took me home before it started.
You: You'll need a name. And stop standing like a statue of yourself.
Lucian (smile): I had thought of "John Person".
You sigh, and show him the gate, which has been unlocked the whole time.
@fadeout
