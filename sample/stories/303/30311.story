@format vertical
@title Article Twelve
@cast Ilya

@bg library_night.jpg
@music waltz.mp3
@card "Chapter 1" "Article Twelve"
@fadein
The treaty has taken eleven months. It was meant to take a weekend.
Ilya (smile): Ah, the gardener. Sit. The peace of two nations depends on you.
You: I was told it was about turnips.
Ilya (neutral): Article Twelve. The exchange of seeds. I have grave concerns.
You: Last month you had grave concerns about the margins.
Ilya (laugh): And were they not improved?
You: Everyone else has signed, Your Excellency. Don't you want to go home?
Ilya (sad): Desperately. It has lemons, and feeling in one's feet.
Ilya (smile): Now. Take me through the turnip from the beginning.
@fadeout
