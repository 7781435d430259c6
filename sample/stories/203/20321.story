@format vertical
@title Yellow Tulips
@cast Mateo

@bg garden_day.jpg
@music cafe.mp3
@card "Chapter 2" "Yellow Tulips"
@fadein
You are still composing a reply when he turns up with yellow tulips.
Page ninety. Yellow tulips, "hopeless love".
Mateo (sad): Last bunch for a while. I'm ordering more carefully.
You: Business is bad?
Mateo (neutral): I saw you with the book, {first}. A week ago. You haven't said anything.
Mateo (smile): That's an answer, and a kind one. It's all right.
You: I haven't said anything because you're the only florist in town!
Mateo (surprised): What?
You: How am I supposed to buy it without you knowing? I've had to plant seeds!
Mateo (blush): How long do they take?
@fadeout
