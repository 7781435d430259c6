@format stage
@title The Dark Tower
@cast Rowan
@cast Tallow

@bg lantern_street_sunset.jpg
@music lanterns.mp3 fade
@fadein
An hour before the Festival of a Thousand Lanterns, the biggest one goes out.
It has burned on its tower for three hundred years. The whole street looks up, then politely pretends it hasn't.
Tallow: Don't look at me. I've been in this jar all day.
Tallow is the flame your grandmother left you, along with the shop, the debts and a note that says "Don't let him sulk."
@sound knock.mp3
Somebody knocks like a man who has rehearsed it.
@show Rowan neutral fade
@voice rowan_greeting.mp3
Rowan: Good evening. I am looking for {first} {last}, who mends lanterns.
You: You've found her. How big is the lantern?
Rowan (sad): You can see it from here. That is, you could.
You: You're the Keeper.
Rowan (neutral): Rowan. At present I am only a man with a great many stairs.
You: What have you tried?
Rowan: New oil. A new wick. Reasoning with it.
Tallow: And how did that go?
@effect shake
Rowan (surprised): Your jar is talking.
You: Yes. Try not to encourage it.

@fadeout shutter
@hide all
@bg rooftop_night.jpg zoom=1.2:1 time=5
@sound footsteps.mp3
@fadein shutter
Four hundred and twelve steps later, the city lies below you, every window waiting.
The Great Lantern is taller than your shop. You check the glass, the vents and the wick. Nothing is wrong with any of them.
@show Rowan neutral fade
Rowan: If it is dark at the midnight bell, no wish made tonight will rise. A whole year's hoping, returned unopened.
You: And your plan?
He opens his hand. In it lies one match, worn smooth with carrying.
Rowan (sad): This is my plan. I have had it for ten years.

@choice
* Save the match | flag=kept_match
    You: Put it away. Nobody carries a match for ten years because he wants a fire.
    Rowan (surprised): That is a very personal remark from a lantern mender.
    But it goes back into the pocket over his heart rather quickly.
* Strike it now
    @effect flash
    It flares. The wick leans away from it, like a cat refusing a stranger.
    Rowan (sad): Well. Now I have a small black stick.

You: It isn't broken, Rowan. My grandmother used to say that a flame goes out for two reasons. Wind, or loneliness.
Rowan (neutral): There is no wind.
Tallow: Nobody say anything.
@particles drop petal.png volume=little speed=slow
Petals drift up from the festival. He has come out without a coat, and his hands are shaking.

@choice
* Warm his hands in yours | hearts=20 points=6
    You take them before you can think better of it. They are ink-stained, scarred by wicks, and cold as railings.
    @show Rowan blush scale=M_L
    @sound heartbeat.mp3
    Rowan: I spend all day beside the largest fire in the kingdom. I had not noticed that I was cold.
    Behind him, just for a moment, the wick glows {#ffb35c gold}.
    @show Rowan smile scale=L_M
    Rowan: Thank you. You may stop whenever you like. There is no hurry.
* Hand him the jar | points=1
    Tallow: I am an heirloom, not a hot-water bottle.
    Rowan (smile): You are very good at both.
* Look at the view
    You study the rooftops until he has put his hands in his sleeves.
    Rowan (neutral): It is better with the light on.

You: If one flame won't do, we'll borrow more. Every lantern down there was lit from this one. They owe it.
Rowan (surprised): Go down? Among people? And ask for help?
You: It's four hundred and twelve steps. You can practise on the way.
Rowan (smile): Lead on, then, {first}.
@fadeout
