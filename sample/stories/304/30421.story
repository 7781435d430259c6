@format stage
@title Hot Chestnuts
@cast Lucian

@bg lantern_street_night.jpg
@music waltz.mp3
@fadein
John Person loves everything. He queues twice for the pleasure of it.
Lucian (laugh): That man told me to shove over! Just as if I were in the way!
At the chestnut stall he takes a bag, thanks the woman warmly, and walks off.
You: John. Money.
Lucian (surprised): Ah. I have a picture of myself on a stamp?
You have left your purse in the coat he isn't wearing. So he turns chestnuts for an hour, and burns eight fingers.
The woman tells him all that is wrong with the kingdom. He asks her to go slower, and borrows a pencil.
She pays him one penny over. He looks at it for a long time.
Lucian (smile): I believe this is the first thing that has ever been mine.
@fadeout
