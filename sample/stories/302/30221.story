@format stage
@title Counting to Three
@cast Garrick

@bg ballroom_night.jpg
@music waltz.mp3
@fadein
On the second night he has the steps perfectly. It is like dancing with a well-drilled wardrobe.
Garrick (neutral): One, two, three. Door, window, stairs. One, two, three.
You: Are you counting the exits?
Garrick (sad): Always. If I stop watching, something happens to someone.
You: I'll take this watch. I can see both doors over your shoulder.
Garrick (surprised): You would report anything unusual?
You: At once. You just look at me.
He does. Somewhere in the fourth turn the counting stops, and the wardrobe turns into a man.
Garrick (blush): Anything to report?
You: Something unusual. I'll keep an eye on it.
@fadeout
