@format stage
@title Dedication
@cast Jules

@bg cafe_sunset.jpg
@music cafe.mp3
@fadein
The book comes out in autumn. Flora now sulks, cheats at crosswords and steals chips. The reviews call her a triumph.
Jules (smile): I found three more faults after we went to press. I'm saving them for the sequel.
You: You still cut the last scene.
Jules (neutral): I moved it. Nobody reads the front.
You turn back past the title, to a page with one line on it.
"For {first}, who is much worse than Flora, and whom I love. Well?"
You: You printed that eight thousand times?
Jules (blush): I thought it would stop me backing out.
You borrow his pen and write one word underneath. It's the only signed copy he never lends.
@fadeout
