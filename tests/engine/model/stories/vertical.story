@format vertical
@cast Kai

@bg roof.jpg
@card "Chapter 1" "The Roof"
@music night.mp3
@particles 43
@fadein white
@show Kai smile fade
Kai: Up here, {first}!
@choice
* Wave | hearts=5
    @sound wind.mp3
    @music off
    @particles off
    You: Coming.
* Hide
    @hide Kai
    @figure body.png face.png
    She ducked.
The lights went out.
@fadeout
