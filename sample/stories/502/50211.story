@format stage
@title Ten Minutes
@cast Finn

@bg observatory_dawn.jpg
@music starlight.mp3
@fadein
You lock the dome at ten to six. At ten to six, Finn stretches against the gate.
Finn (smile): Morning.
You: Good night.
Finn (neutral): Is that your dinner? It's cereal.
You: Is that your breakfast? It's pasta.
You swap, as an experiment. It's better for everyone.
Finn (laugh): So what did I miss? While I was unconscious?
You tell him about Saturn. He tells you what the afternoon was like. You have heard of afternoons.
At six he sets off running, backwards for the first bit.
@fadeout
