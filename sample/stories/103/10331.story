@format novel
@title Claimed
@cast Soren

@music lanterns.mp3
On Thursday you sit in the shop with a slip of lantern paper, determined not to write it. It is his great chance. You will not wish it away from him.
You write it anyway, blot and all, and tear it across. The pieces vanish from your hand, bound for last week.
The bell over the door rings. He has his travelling coat on inside out.
Soren: I made an error of cataloguing. Your wish has a companion. I found it in my own pocket.
He lays the two slips together on your counter. The second is in his small, exact hand.
Together they read, I wish he would stay, and, I wish she would ask.
You: You'd give up the Imperial Library?
Soren: It has four million books, and nobody there would notice whether I'd had lunch.
You: Then stay, Soren.
He takes a rubber stamp from his coat, breathes on it, and marks them both Claimed.
