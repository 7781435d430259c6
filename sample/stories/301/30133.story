@format novel
@title A Cutting
@cast Lucian
@music theme.mp3

There is no flower. But when you scrape the bark with your thumbnail it is green beneath, and at the tip of one twig is a swelling the size of a barleycorn.
You: Three weeks. Perhaps four.
Lucian: Then the council must wait. I shall tell them so myself.
He is crowned in February, when you are already two valleys away, arguing with an orchard.
In spring a parcel comes, by way of the new bridge. Inside is a cutting, wrapped in a handkerchief with a crown on it.
Lucian: It wants a hard frost and a frank opinion. So do I, if you are ever passing, {first}.
You plant it by the door, on the cold side. Then you go in and look up the times of the sleigh.
