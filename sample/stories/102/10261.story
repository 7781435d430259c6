@format stage
@title Nine Tails at the Ball
@cast Kit

@bg garden_day.jpg
@music lanterns.mp3
@fadein
The Moon's Ball is held in the palace garden, and every guest must bring something that shines.
Kit (neutral): I've brought my tails. All nine, brushed. It took the whole afternoon.
You: You told me you had three.
Kit (blush): Six of them were shy. They've come out specially, for you.
Across the lawn the silver-hatted woman is counting the guests, and looking at Kit in particular.
Kit (sad): If the audit goes badly, I lose a tail for every lie I've told this year.
You: How many is that?
Kit (neutral): Roughly eleven. I may have to borrow some.
@choice
* Ask him to dance | points=2
    You: Then let's give her something true to write down. Dance with me.
* Stand between him and the ledger | points=1
    You: She can audit me first. I've only lied about liking her hat.
Kit (laugh): Look at that. She's smiling. I didn't know they were issued with smiles.
@fadeout
