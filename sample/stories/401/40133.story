@format vertical
@title Liner Notes
@cast Jace

@bg concert_night.jpg
@music theme.mp3
@fadein white
You stay in the wings, where you can see everything.
@show Jace smile fade
Jace: A friend wrote that verse. You'll hear more of her when she's ready.
@hide Jace
@bg city_street_day.jpg
The single comes out in spring. The sleeve says "Words by Stage Left."
It arrives with a parcel: a new grey notebook, already taped shut.
@show Jace blush fade
Jace: I haven't read it. Well, there's nothing in it. Well, there's one thing.
Page one lists thirty cities. Underneath he has written "Mind the steps?"
You go and buy batteries.
@fadeout
