@format stage
@title Any Resemblance
@cast Jules

@bg library_day.jpg
@music cafe.mp3
@fadein
Jules (neutral): Any resemblance is coincidental. It says so at the front.
You: She has my scar. From my tin opener.
Jules (blush): It's a common tin opener.
You: That's not my complaint. She's perfect, Jules. She's never rude, or tired, or wrong. I can't stand her.
Jules (surprised): But that's just how you look from table four.
You: Then you're sitting too far away. And it stops before he tells her.
Jules (sad): I didn't know what she'd say.
You: You could do some research.
You give him a list of your eleven worst faults, and pull out the chair beside you.
@fadeout
