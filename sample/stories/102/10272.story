@format stage
@title A Fox in the Family
@cast Kit

@bg lantern_street_night.jpg
@music lanterns.mp3
@fadein
Kit tells the moon that he has never once stolen anything he didn't mean to give back, except the evening he met you.
@sound sparkle.mp3
@effect flash
The moon fills to the brim. The tide comes in exactly on time, and the committee is dissolved.
Kit (smile): It wants me to keep that one. The evening. It says it's not its to take.
You: Then it's ours. Come and have supper. Bring all nine tails.
Kit (blush): Every one of them is coming. They've been asking about you for weeks.
@fadeout
