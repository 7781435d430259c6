@format novel
@title Tomorrow's Ink
@cast Soren

@music lanterns.mp3
You come back every day to investigate, and since he forgets to eat, you begin bringing enough for two.
Soren: A wish can arrive early if it is wanted badly enough. I know of three cases. Is your baker moving away?
You: No. And I've asked the postman, the cobbler and the man who does the gutters. They were all very flattered.
By Wednesday you know that he hums when he alphabetises, and that he dusts the sad wishes twice.
You are looking for the teaspoons when you find the trunk. It is packed and labelled.
You: Soren? What's this?
Soren: Oh. The Imperial Library has offered me a post. I go tomorrow. I didn't think it was relevant to the case.
He is the cleverest man in the city. You watch him not work it out.
Soren: Are you quite well, {first}? You have gone the colour of vellum.
