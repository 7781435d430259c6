@format novel
@title The Letter He Didn't Send
@cast Lucian
@music waltz.mp3

Behind the seed trays in the potting shed there is an envelope with your name on it, in a hand you know from the glasshouse labels.
It has not been opened. It has not been sent either. The wax seal is a little crooked, as if someone pressed it in a hurry.
Lucian: You have found it. Of course you have. I hid it where nobody looks, and you look everywhere.
You: Should I read it?
Lucian: I wrote it the night after the ball. I said a great many things. Some of them were about your dancing.
You: And the rest?
Lucian: The rest were true. That was why I did not send it.
He takes the letter, turns it over once, and gives it back to you.
Lucian: Read it when I am not in the room. No. Read it now. I should like to see your face.
