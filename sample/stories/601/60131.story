@format stage
@title Postage Due
@cast Callum

@bg harbor_sunset.jpg
@music seaside.mp3
@fadein
On Monday he is first in the queue, in a tie.
Callum (neutral): One stamp, please.
You: Only one?
Callum (smile): I thought one a week. It took a year to write, it should take a year to read.
You: My job ends in September.
Callum (blush): I know. I've been told the post is open, if anybody wanted it. I'm not fetching. I'm only showing you the harbour.
He licks the stamp. You cancel it, walk round the counter, and deliver the letter to yourself.
It says, "Dear {first}, the ferry's just gone, and I have thought of what I should have said."
You: That's all? It stops there?
Callum (laugh): It picks up in week two.
You send for the permanent forms that afternoon.
@fadeout
