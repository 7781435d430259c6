@format chat
@title Objection
@cast Finn

@music starlight.mp3
The next meeting. He is sitting as far away as the room allows. Noel is on slide twelve.
Finn: I'm resigning as treasurer
You: Objection.
Finn: you can't object you're taking the minutes
You: On what grounds are you resigning?
Finn: I made it weird. you joined for the stars and now there's a bloke being a problem near you
You: The secretary has reviewed her own records and found some irregularities.
Finn: like what
You: March 3rd. Finn arrived late, with wet hair. March 10th. Finn laughed. March 17th. Finn absent. Meeting pointless.
Finn: you sent those to EVERYONE
You: Nobody reads the minutes. It's been a great comfort.
