@format stage
@title Moon in a Teapot
@cast Kit

@bg lantern_street_night.jpg
@music lanterns.mp3
@fadein
The moon fits in your grandmother's teapot, if you hold the lid down.
Kit (neutral): Walk naturally. We're two ordinary people taking a teapot for a stroll.
You: It's shining out of the spout. We're being followed by every moth in the city.
Kit (surprised): And the night watch. Quick, say something boring.
You tell the watchman it is a new kind of chamomile. He asks for a cup. Kit pours him a very small crescent.
Kit (laugh): You lied! For me! It was dreadful, but I've never been so touched.
You: Why did you really take it?
Kit (sad): Other people bring you flowers. I looked at flowers. They didn't seem to be saying it loudly enough.
@choice
* Ask what they should say | points=2
    Kit (blush): Mind the step. Goodness, look, a ladder.
* Watch the teapot | points=1
    It has grown warm in your hands. So, for some reason, have your ears.
@fadeout
