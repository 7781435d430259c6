@format vertical
@title The Missing Verse
@cast Jace

@bg rooftop_sunset.jpg
@music longing.mp3
@card "Chapter 2" "The Missing Verse"
@fadein
@sound door.mp3
One hour to go. The only quiet place in the building is on top of it.
@show Jace neutral fade
Jace: I brought a guitar and every crisp Dez owns.
You: Play me what you have. With words, this time.
He plays. Without the lights his voice is smaller, and a good deal better.
The first verse is about a house where somebody leaves the landing light on.
In the second he's famous, and every room is bright, and he can't find the switch.
Then he gets to the third, and stops.
Jace (sad): Na na na.
You: Who left the light on?
Jace (neutral): My mum. She worked nights. I was scared of the dark till I was twelve.
You: And now?
Jace (smile): Now I'm scared of the bit after the show. When it's one person, asking how I am.
You: You do ten thousand every night.
Jace (neutral): Ten thousand is weather. One is somebody.
You: So the last verse is where he finds a light again.
Jace: I've tried. Stars, dawn, lighthouses. It all sounds like a bank advert.
You: Too big. What's the smallest light you know?
He answers much too quickly.
Jace: Your torch.
You: My torch.
Jace (blush): When we come off, it's pitch black. And you point it at the steps, so I don't fall.
Jace: You never shine it in my face. Everybody else does. You just show me where my feet go.
You: That's health and safety.
Jace (smile): I know what it is.
@particles 42
The wind lifts the pages of your notebook. You already have this verse. You wrote it in the third city.
You only had it from the other end of the torch.

@choice
* Sing it to him yourself | hearts=15 points=4
    You can't really sing. He drops the key to meet you, and plays as softly as he can.
    Jace (surprised): That's dated five weeks ago.
    You: I'm very efficient.
    Jace (blush): I started mine the same night.
* Tear out the page for him | points=3
    @sound page.mp3
    It comes away with half the cable list. He reads it twice.
    Jace (blush): This is... You didn't just write this.
    You: Learn it. Don't discuss it.
* Write him something safer
    You turn to a clean page and write four neat lines about a torch.
    Jace (neutral): It's good. It scans. You had your thumb in a different page, though.

Below you the doors open, and the queue begins to pour in.
Jace (neutral): I want to tell them who wrote it.
You: Jace.
Jace: Only if you say so. You've got until the encore.
Jace (smile): Flash once for no, {first}. Twice for yes.
@fadeout
