@format novel
@title Welcome to the Glasshouse
@cast Lucian
@music waltz.mp3

The far corner of the glasshouse has been swept, which has never happened before.
There is a chair in it now, a small table, and a rose in a cup that is not the winter rose, though it is trying to look like one.
Lucian: I had the stoves moved. Both of them. The footman is very upset.
You: Is all this for me?
Lucian: It is for the rose. The rose likes company. I am told you are company, {first}.
He sits on the edge of the table as if he has never sat on a table in his life and wishes to find out what it is like.
Lucian: Come whenever you like. I shall be here, looking in. Now and then.
