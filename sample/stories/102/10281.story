@format stage
@title What the Teapot Heard
@cast Kit

@bg library_sunset.jpg
@music lanterns.mp3
@fadein
Your grandmother's teapot has been in the shop window since the audit, and it has started humming at night.
You lift the lid. Inside, very faint, is the sound of a fox rehearsing.
Kit (surprised): Don't listen to that! That's private. That's drafts!
A small voice in the teapot says: Dear {first}. No. Dearest {first}. No, that's too much. Hello, it's me, the fox.
Kit (blush): It kept everything I said while I was carrying it. Every version.
You: How many versions are there?
Kit (neutral): Forty-one. The last one is quite good. Will you wait for it?
@fadeout
