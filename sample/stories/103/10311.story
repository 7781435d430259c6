@format novel
@title Shelf Nine Hundred
@cast Soren

@music lanterns.mp3
Every wish that nobody comes back for is filed in the Archive, and the Archive has sent you an overdue notice.
Soren: Shelf nine hundred. Mind the ones about ponies, they drift.
He hands you a slip of lantern paper. It is your writing, down to the blot you always make on the letter y.
It says, I wish he would stay.
You: I never wrote this. I don't even know anyone who's leaving.
Soren: People often say so. It is usually a matter of having been at a wedding.
You: When was it made?
He turns it over, takes off his glasses, cleans them, and turns it over again.
Soren: How very irregular. It was made next Thursday.
