@format chat
@title Chance of Rain
@cast Jules
@music longing.mp3

The third day. Table four stays empty. At closing time your phone lights up.
Jules: I have drafted this eleven times, which is more work than I have done all year.
Jules: I knew from the moment you said leaves. I should have told you then.
Jules: Instead I asked what you thought of me, and that was reading somebody's diary with extra steps. I'm sorry.
You: (I had a whole speech. It's annoying when they get there first.)
You: I was mortified.
Jules: I know.
You: I dropped a tray. Theo used four of his twelve words on me.
Jules: Which four?
You: Go and text him.
Jules: And did you want to?
You: I wanted to be cross for longer. But somebody else sat at your table and he didn't say anything about my leaf.
Jules: Barbarian.
You: He said, nice heart.
Jules: Ah.
You: You always knew what they were, didn't you?
Jules: From the first one. It looked like a kidney, but I saw the intent.
You: Then why did you say leaf?
Jules: Because you did. And because if it was a heart, it was one you gave to everybody.
Jules: A leaf I could pretend was mine.
@stamp Jules leaf_stamp.png
You: (Oh, that's unfair. He should write for a living.)
Jules: That's my third true thing, so the terms are met. Margaret is free to go.
Jules: I can leave her on the step and find another café. There's one by the station with no atmosphere at all.
You: Where are you now?
Jules: Nowhere near.
You: Jules.
Jules: Across the road, behind the postbox.
You wipe a hole in the steam on the window. It is pouring. A tall man is standing under a very small yellow umbrella.
You: You're getting wet on three sides.
Jules: She's doing her best. You still owe me one true thing, by the way. No obligation.
Gerald is leaning by the door. You pick him up.

@choice
* I'm keeping Gerald | flag=kept
    You: Here it is. I'm not giving Gerald back.
    You: If you want to see him, you'll have to walk wherever I'm going.
* Let's swap and start again
    You: Here it is. I liked the stranger and I liked table four, and I need a while to get used to their being one person.
    You: Let's swap back and begin properly.

Jules is typing.
