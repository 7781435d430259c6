# Every stage command once, and branches that nest, jump and end early.
@format stage
@title The Glasshouse
@cast Rowan
@cast "Mrs Pell" pell_{}.png

@bg glasshouse.jpg pan=L:C zoom=1.2:1 time=3
@music evening.mp3 fade
@particles rain rain.png volume=much
@fadein
The door had been left open.
@sound door.mp3
@show Rowan smile right move=RC_IN scale=M_L
Rowan: You came, {first}.
@voice pell_1.mp3
@effect flash big
Mrs Pell (stern): Mind the {#ce5296 orchids} & the step!
@hide "Mrs Pell" fade
You: I will.

@choice pictures
* Stay | picture=stay.png particle=heart.png points=10 hearts=20 flag=stayed
    @prop front moth.swf
    Rowan (blush): I hoped so.
    @choice game Dial
    * Ask
        @swap right rowan_blink.png flash_fast
        You: Why?
    * Wait
        @movie storm.mp4
* Leave | picture=leave.png -> alone
* Think | picture=think.png
    @filter sepia
    @object Lantern
    @element TEXT_EFFECT_25 thought
    She hesitated.

They listened to the rain.
@jump morning

== alone
@hide all
@bg lanea.jpg scroll=L-R
| Outside: nobody.
@music off fade
@fadeout wink
@end

== morning
@particles off
@pause
Morning came.
