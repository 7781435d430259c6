@format vertical
@title Forget-Me-Nots
@cast Mateo

@bg garden_sunset.jpg
@music cafe.mp3
@card "Chapter 3" "Forget-Me-Nots"
@fadein
They take nine weeks. He doesn't ask what they are. He does walk past your window box rather a lot.
This morning they opened. You carry them next door in a coffee cup.
You: These are yesterday's. It's you or the compost.
Mateo (surprised): Forget-me-nots.
They're leggy and lopsided, and one is a weed.
You: Page thirty-one.
Mateo (blush): I know the page.
Mateo (smile): You've put in some chickweed. That means "Will you meet me tonight?"
You: That was an accident. But yes.
He puts them in the middle of the shop window, marked Not For Sale.
@fadeout
