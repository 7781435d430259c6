@format stage
@title Cue Cards
@cast Jace

@bg city_street_day.jpg
@music encore.mp3
@fadein
On the second day you take him for soup. With nobody to interrupt, you find you've told him your entire life.
You: Sorry. I never talk this much.
Jace (smile): (YOU DO. I'M USUALLY ON TOP OF IT.)
He writes more slowly than he speaks. It leaves time for the jokes to fall off.
Jace (neutral): (I TALK SO NOBODY CAN TELL ME THEY'RE BORED.)
You: I'm not bored.
He starts another card, looks at it, goes red and sits on it.
You: What was that one?
Jace (blush): (SOUP IS NICE.)
By evening he is sitting on quite a pile.
@fadeout
