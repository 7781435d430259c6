@format stage
@title The Last Crescent
@cast Kit

@bg rooftop_dawn.jpg
@music longing.mp3 fade
@fadein
On the morning of the audit the moon hangs low over the roofs, waiting to be weighed.
Kit (neutral): There's a way to make it whole. A fox can give back what he took, if he gives up something of his own.
You: Which something?
Kit (sad): A tail, or a secret. The moon isn't fussy. The secret would be cheaper, but it's the one I'd miss.
The woman in the silver hat opens her ledger at a clean page.
@choice
* Ask for the secret | points=3
    You: Tell it the secret. I'll be here when you've finished.
* Offer a tail of your own | points=1
    You: I haven't got a tail. Will a hair ribbon do?
Kit (blush): {first}. Close your eyes. I'm going to be honest, and it may be loud.
@fadeout
