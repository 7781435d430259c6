@format vertical
@title Soundcheck
@cast Jace
@cast Dez

@bg concert_day.jpg
@music encore.mp3
@card "Chapter 1" "Soundcheck"
@fadein
Twelfth city, last night of the tour. You are under the drum riser with a torch in your teeth.
@show Dez smile fade
Dez: Don't come out, {first}. He's doing the walk.
You: Which walk?
Dez (neutral): Up and down, with the hair.
@hide Dez
@sound footsteps.mp3
Two expensive boots stop beside your head.
@show Jace smile fade
Jace: There she is. My favourite technician.
You: What did you break?
Jace (laugh): Nothing! I made a promise. On the radio.
You: That's worse.
Jace (neutral): I said we'd close tonight with a new song.
You: You have a new song. I've heard it through the bus wall for a month.
Jace: I have two verses. Then I go "na na na" and look sincere.
You: It's worked before.
Jace (sad): Not for this one. This one's about something.
He sits on the edge of the stage. Ten thousand empty seats look back.
Jace (neutral): So I was hunting for a pen, and I found this in a flight case.
@sound page.mp3
It's a grey notebook held shut with gaffer tape. Your stomach drops a full octave.
Jace: I read one page. I thought it was the cable list.
You: It starts as the cable list.
Jace (smile): "I know you by your broken strings." That's not about cables.
You: It's partly about cables.
Jace (sad): I shut it as soon as I knew. I'm sorry. It's the best line I've read all year.
He holds it out. The tape has been pressed back down very carefully.

@choice
* Read him one more page | hearts=15 points=5
    @particles 43
    You find the least dangerous page and read it to your shoes.
    When you look up, the loudest man you know is perfectly still.
    Jace (blush): Do that again and I'll have to give you my job.
    @particles off
    You: I've seen your job. The trousers look painful.
* Admit that you write | points=3
    You: It's just something I do while the amps warm up.
    Jace (smile): That's how I'd describe my whole life.
* Say it isn't yours
    You: Never seen it before.
    Jace (neutral): It says "Property of {first}, hands off, this means you, Jace."

Jace (neutral): I need a last verse by nine. I want it to be yours.
You: I stand in the dark and hand people things. I like it there.
Jace (smile): I know. I always look for you there.
Jace (blush): For the guitar. Because you've got the guitar.
@show Dez laugh fade
Dez: Smooth.
Jace (angry): Count something, Dez.
@hide all
You put the notebook in your back pocket. It has never felt so heavy.
@fadeout
