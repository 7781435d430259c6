@format novel
@title The Winter Rose
@cast Lucian
@music theme.mp3

It is low down, on the north side, where a child would see it first. One bud, split along its seam, as white as the snow and somehow warmer.
You: Lucian. Before breakfast.
He looks. He makes a sound that no tutor taught him.
They crown him at noon with earth under his nails. He signs for the bridge before the anthem has finished.
That evening you are packing your trowels when somebody knocks over the rake.
Lucian: I have made eleven decisions today and I believe two were wrong. It's exhilarating. I should like to risk a twelfth.
You: Is it a royal command?
Lucian: It's a question. It may not survive the night. I am told that is the only way to find out.
You take off your gloves.
You: Go on, then. Plant it.
