@format novel
@title Varnishing Day
@cast Elias

@music seaside.mp3
You sit for him anyway, on the pier, turning a piece of sea glass in your fingers.
He finishes on Thursday. It is exactly right. You both look at it as you might look at a packed suitcase.
On Friday he comes into the post office, and you get out the forwarding form without being asked.
Elias: There's been a disaster. It doesn't look like you.
You: It did yesterday.
Elias: Precisely! Today you've slept badly and you're being brave about something. It's a different picture altogether.
You: I'm told I look different again on Saturdays.
Elias: Then it's hopeless. It could take the rest of my life.
He turns the form over and, under Permanent Address, draws the net loft.
