@format vertical
@title Track Seven
@cast Ren

@bg library_night.jpg
@music encore.mp3
@card "Chapter 2" "Track Seven"
@fadein
He leaves his laptop open while he makes tea. You only mean to fix the hinge.
Tram. Rain. Chairs. Track seven has no name, so you press it.
It's a slow piano piece. The tune goes up in a rush, trips, and lands with a bump.
You know that bump. It's a snort.
Ren (surprised): That one isn't finished.
You: You said no instruments.
Ren (blush): I tried using the recording. I found I didn't want other people to have it.
You: I've always hated my laugh.
Ren (sad): I know. You cut it short. I've had to guess how it ends.
@fadeout
