@format novel
@title The Figure on the Pier
@cast Elias

@music seaside.mp3
While he hunts for a cup without turpentine in it, you turn the pictures round and stand them in order.
In the first there is a red speck at the end of the pier, where you wait for the mail boat.
In the tenth the speck has a satchel. In the twentieth it has a cold, which you remember.
By the fortieth the bay is a thin blue line behind somebody's ear.
You: Elias, come and look at these from here.
He looks for a long time. Tea runs quietly out of the cup.
Elias: I thought I was having trouble with perspective.
You: She hasn't got a face yet.
Elias: No. If I get it right, {first}, I'm afraid I shall stop seeing it.
