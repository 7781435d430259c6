@format chat
@title Room for Two
@cast Jules
@music theme.mp3

Jules: Those are outrageous terms.
Jules: How often would I have to do this?
You: Whenever it rains.
Jules: It rains two hundred days a year here.
You: I know. I looked it up.
@stamp Jules heart_stamp.png
You: What a good leaf.
Jules: It's a heart, {first}.
You cross the road. There turns out to be exactly enough room.
Jules: For the record, I am texting this from four inches away because I still can't say it out loud.
You: Take your time. It's a long walk, and I mean to get lost.
