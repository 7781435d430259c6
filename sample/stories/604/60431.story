@format chat
@title Message Received
@cast Callum

@music seaside.mp3
In your mother's attic you find the code book. It is a jotter with a shark on it.
You: I've got the book. There's a page at the back, stuck down with jam.
Callum: That's classified.
You: It says, added by Callum, age nine and three quarters, for when we are old.
Callum: I was a very forward-looking child.
You: Three long and a short.
Callum: You don't have to answer, {first}. There's no reply in the book. I never dared invent one.
You put down the phone and pick up the bicycle lamp. Three long, one short, and one more short, for too.
You: Did you get that?
Callum: Received. So did the coastguard. They say it's about time.
@stamp Callum heart_stamp.png
