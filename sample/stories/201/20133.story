@format chat
@title Returned with Thanks
@cast Jules
@music theme.mp3

Jules: That's fair. That's a better ending than I'd have written.
The exchange takes place at the postbox, without incident. Both hostages are in good health.
The next morning there is a man at table four. Your phone buzzes.
Jules: Hello. You don't know me. I'm Jules, I wrote nine pages last night, and I would like a coffee.
You: {first}. It may have a leaf on it.
Jules: I'm in no hurry for it to be anything else.
@stamp You coffee_stamp.png
That evening, one green umbrella is left in the stand. It looks very much as though it was done on purpose.
