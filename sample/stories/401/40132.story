@format vertical
@title Words and Music
@cast Jace

@bg concert_night.jpg
@music theme.mp3
@particles 43
@fadein white
You don't remember deciding to. But your boots are crossing the stage, with you in them.
@show Jace laugh fade
Jace: Words by {first} {last}! She'd like you all to stop looking at her!
They don't. It turns out he was right. Ten thousand is only weather.
@hide Jace
@particles off
@bg rooftop_night.jpg
Afterwards, on the roof, it's just the one.
You: So. How are you?
@show Jace blush fade
Jace: Terrified. Happy. Completely gone on my lyricist.
Jace (smile): Huh. That wasn't so bad. Ask me again tomorrow?
You: I'll put it on the cable list.
@fadeout
