@format stage
@title Borrowed Fire
@cast Rowan
@cast Kit
@cast Tallow

@bg lantern_street_night.jpg
@object Lantern
@music lanterns.mp3
@fadein
The festival smells of burnt sugar and wet paper. You have a handcart, a box of empty jars and three hours.
@show Rowan neutral fade
Rowan: I have prepared some remarks. "Citizens. Owing to circumstances."
You: And then?
Rowan (sad): That is as far as I got.
You: Try "please".
Rowan (neutral): Very well. Whom do we ask first?

@choice pictures
* The dumpling stall | picture=dumpling_card.png particle=heart.png points=3
    The dumpling seller gives you a flame, six dumplings, and a look at Rowan's wrists that makes it twelve.
    Rowan (surprised): She knew my name. She says she times her dough by my lamp.
    Rowan (blush): Have the last one. I saw you looking at it.
* The lantern dancers | picture=lantern_card.png particle=heart.png points=1
    The dancers will trade forty flames for one turn around the square. He pays like a man crossing ice.
    Rowan (laugh): I trod on a dragon. It apologised.
* The night watch | picture=moon_card.png
    The night watch lend you a flame, once he has filled in the form.
    Rowan (smile): What a well-designed form.

After that the word runs ahead of you. Doors open. A child hands over her birthday candle and tells you she wants it back.
Rowan (surprised): I thought they never looked up.
You: They never had to. That's what it is to be relied on.
Tallow: Nine hundred and ninety-nine, counting me. I'd like it noted that I am the tallest.
Rowan (neutral): There were a thousand. Who has the last?

@fadeout wink
@hide all
@object off
@bg forest_night.jpg zoom=1:1.15 time=8
@music starlight.mp3 fade
@particles spark spark.png volume=little speed=slow
@fadein wink
The trail of dumpling crumbs ends in the shrine wood.
@show Kit laugh left move=LC_IN
Kit: Whatever it is, I found it, it was a gift, and I've never seen it before.
@show Rowan angry right fade
Rowan: Your sleeve is glowing, Kit.
Kit (smile): It's a happy sleeve.
You: We only want to borrow it.
Kit: Borrow! That's my word. All right, mender. Catch.
He tosses the flame high over the trees, and down it tumbles.

@choice game SelectorTimed
* Catch it together | points=3
    You both dive. The flame lands in four cupped hands, and nobody can work out whose should let go.
    Rowan (blush): I have it. Or you have. It seems safest to stay like this.
* Catch it in the jar | points=1
    @sound chime.mp3
    It drops into the jar as neatly as a coin.
    Rowan (smile): You have done that before.

@sound sparkle.mp3
@prop front butterflies.swf
Sparks scatter, think about it, and turn into butterflies.
Kit (neutral): It won't work, you know. A thousand flames, a thousand wishes, same as every year.
@prop front off
Kit: But once in ten years the old lamp wants one more. Hasn't he told you whose?
Rowan (sad): Good night, Kit.
@hide Kit move=CL_OUT
Kit: Ask him what he wished for when he took the job!
You: What did you wish for?
Rowan: A Keeper carries everybody's wishes. It seemed like cheating to slip in my own.
You: Not once? In ten years?
Rowan (neutral): We should hurry, {first}. The cart will not climb the stairs by itself.
@fadeout
