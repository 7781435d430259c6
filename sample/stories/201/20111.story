@format chat
@title Hostage Umbrella
@cast Jules
@music cafe.mp3

The umbrella is green, enormous and not yours. A phone number is scratched into the handle.
You: Hello. I think I took your umbrella from the café by mistake.
Jules: Is he hurt?
You: Sorry?
Jules: Gerald. Let me speak to him.
You: (I could just leave it on a bus.)
You: Gerald is drying in my bath.
Jules: He hates baths. Who is this?
You: {first}. I'll bring him back tomorrow.
Jules: Not so fast, {first}. I have a small yellow one here with a duck on the handle.
You: That's mine!
Jules: I walked eleven blocks under her. She covers about one ear.
@stamp Jules umbrella_stamp.png
Jules: So we each have a hostage. I propose we negotiate.

@choice
* Name your terms
    You: Name your terms.
    Jules: A professional. Good.
* I have scissors
    You: I should mention that I own scissors.
    @stamp Jules shock_stamp.png
    Jules: He has eight ribs and a family. Hear me out.

Jules: One true thing a day, for three days. Then we swap.
You: Why would you want that?
Jules: I write novels. That is, I wrote one. The second is three years late and everyone in it talks like a brochure.
Jules: I've forgotten how real people sound.
You: (It's a strange request. But it's raining, and my dinner is toast.)
You: Fine. I started a new job last month and I'm bad at it.
Jules: How bad?
You: I make coffee. I try to draw hearts in the foam and they come out so crooked I tell people they're leaves.
Jules is typing. Jules stops typing. Jules is typing.
Jules: Does anyone believe you?
You: One man does. He sits at table four, and he always says, what a good leaf.
Jules: He sounds like a fool.
You: He's the best part of my shift, actually. Your turn.
Jules: I didn't agree to a turn.
You: Gerald is very near the tap.
Jules: All right. I haven't written a word since March. I go out every day and open the laptop so that somebody will see me do it.
You: That's a good true thing.
Jules: It's the first time I've said it.
@stamp You coffee_stamp.png
You: Same time tomorrow. The duck is called Margaret. She likes to be shaken twice.
Jules: Good night, {first}. Good night, Gerald. Be brave.
