@format stage
@title The Manuscript
@cast Jules

@bg library_day.jpg
@music cafe.mp3
@fadein
Jules puts a box on the table as though it might go off.
Jules (neutral): Four hundred pages. You're the first to see it. Be brutal, within reason. Be nice.
You: What's it about?
Jules (smile): Oh, the human condition. It's set in a tea shop.
You read it that night in the bath, until the bath is cold.
The heroine is called Flora. She works behind the counter, and blows her fringe out of her eyes when she's counting change.
You blow your fringe out of your eyes and turn the page.
On page forty she pours a heart that looks like a potato.
You: Hang on.
@fadeout
