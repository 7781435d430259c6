@format vertical
@title Signed and Sealed
@cast Ilya

@bg castle_day.jpg
@music waltz.mp3
@card "Chapter 3" "Signed and Sealed"
@fadein
He signs at nine. By ten his carriage is gone, and you are being very severe with a hedge.
In April a cart comes up the new road, full of lemon trees.
One of them is wearing three scarves.
Ilya (smile): Article Twelve, paragraph four. "Tender plants shall travel with an attendant."
You: For how long?
Ilya (neutral): "Until established." I drafted it myself.
You: A lemon could take forty years to settle here.
Ilya (blush): So I understand. I resigned on the strength of it.
You: Those are my terms too. You can start by carrying that pot.
Ilya (laugh): I surrender, {first}. Where do you want it?
@fadeout
