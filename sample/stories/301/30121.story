@format novel
@title What the Frost Knows
@cast Lucian
@music longing.mp3

For three nights you open the vents at dusk, and for three mornings you find them closed. Neither of you mentions it. It is rather like a correspondence.
On the fourth night you leave the almanac open on the woodpile, with a cup of tea beside it, and sit down to wait.
He comes at two. He reads the line. He drinks the tea.
Lucian: Is it treason, do you think, if one does it to oneself?
You: I only know about greenfly.
Lucian: Will you tell the council?
You: I'd rather you told me.
He turns over a bucket and sits on it as though it were a throne, which is to say unhappily.
Lucian: It was my mother's. She planted it out in the north court, and every midwinter it flowered in the snow, and she took me to see it before breakfast.
Lucian: The year she died I was seven. There was a terrible frost coming. I thought, it will be cold out there without her.
Lucian: So I dug it up with a soup spoon and carried it in.
The stove ticks. You find that you need to look at the roof for a moment.
You: And when did you learn what it needed?
Lucian: At fifteen. I was so relieved that I was sick. By then I understood what the flower would mean, you see.
You: The crown.
Lucian: Her crown. While it doesn't bloom, there is a regent, and an empty chair, and she is only late.
Lucian: Besides, people adore a prince. He has never had the chance to be wrong about anything.
You: The bridge at Harrow has been down for two years. I came round by the lake. They told me only a king can sign for it.
Lucian: Yes. I have the drawings by my bed. I have improved them several times.
He is not making an excuse. He is handing you the stick to beat him with, politely, handle first.

@choice
* Tell him what frost is for | points=3
    You: People think the cold is something a rose survives. It isn't. It's how she tells the time.
    You: She's not been refusing, all these years. She thinks it's still the summer your mother was alive.
    Lucian: That is a dreadful thing to say.
    You: I know. Have my handkerchief. It's mostly compost.
    He takes it, and your hand with it, and seems not to notice that he has kept both.
* Remind him of his duty | points=1
    You: Children cross that lake to get to school. In March the ice goes soft.
    Lucian: Forty-one children. I know their names.
    You: Then you're already doing the worrying of a king. You might as well have the pen.
    He nods slowly, like a man agreeing with his doctor.

Lucian: Twenty years beside a stove. Could it even bear a frost now?
You: I don't know.
Lucian: The others always said they were confident.
You: The others wanted to keep the job. It may flower. It may die. The only thing I can promise is that in here it will do neither.
He looks at the rose for a long time. Then he picks up a log, from habit, and stands holding it.
Lucian: When is the next hard frost, {first}?
You: The night before the coronation.
Lucian: Naturally.
He puts the log back on the pile.
