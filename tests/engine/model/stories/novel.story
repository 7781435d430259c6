@format novel
@cast Ives
@music piano.mp3
The letter was unsigned.
@choice
* Read it
    Ives: Aloud, please.
* Burn it
    It caught at once.
