@format novel
@title Ultramarine
@cast Elias

@music seaside.mp3
Elias has been leaving next week since April. He comes in every Friday to cancel his forwarding address.
Today there is a parcel for him, very small and insured for a great deal, so you take it up to the net loft yourself.
Elias: My ultramarine! Now I can finish the bay, and go.
You: How many times have you painted it?
Elias: Once or twice.
There are forty canvases, stacked with their faces to the wall like naughty children.
Elias: I never stay anywhere, you see. As soon as I've got a place right, I stop being able to see it.
You: And what's wrong with our bay?
Elias: I can't think. There is something in it that keeps moving.
