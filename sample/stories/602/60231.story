@format vertical
@title The Long Way Round
@cast Kai

@bg beach_night.jpg
@music seaside.mp3
@card "Chapter 3" "The Long Way Round"
@fadein
By midnight there's a road of wet sand all the way home, shining.
You: You knew we could walk.
Kai (neutral): It's twenty minutes straight across. I was going to mention it.
You: When?
Kai (blush): About twelve minutes past too late.
You take off your shoes. The lights of the bay look very close.
You: Is there another way?
Kai (surprised): Round by the seal rocks. But it's three hours, and there's nothing there but stars.
You: The post will be late tomorrow.
Kai (smile): That's all right, {first}. I'll wait.
@fadeout
