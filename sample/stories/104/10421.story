@format stage
@title Daylight Lessons
@cast Rowan

@bg garden_day.jpg
@music lanterns.mp3
@fadein
By noon he has been introduced to toast, ducks and sitting down for no reason.
Rowan (neutral): And who is in charge of this bench?
You: Nobody.
Rowan (surprised): And it simply goes on?
He has only looked back at the tower eleven times. You have been counting; he has been watching you count.
Rowan (blush): Your hair is a different colour. I have only ever seen it by lamplight. I had it down as brown.
You: It is brown.
Rowan (smile): It is at least six things. I shall have to correct my records.
A minute later he is asleep on your shoulder. You let your arm go dead, and are perfectly happy.
@fadeout
