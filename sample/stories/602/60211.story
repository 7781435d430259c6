@format vertical
@title Timetable
@cast Kai

@bg beach_day.jpg
@music seaside.mp3
@card "Chapter 1" "Timetable"
@fadein
You've carried the mail to the outer island, and the last boat home is at five.
At five past, you watch it leave. A man on the sand is watching too.
Kai (smile): Lovely, isn't she? You never get to see her from outside.
You: Kai. Aren't you the captain?
Kai (neutral): I told my niece to leave on time, whatever happened. I didn't think she would.
You: When's the next one?
Kai (laugh): The timetable says seven in the morning. But I wrote it, so I wouldn't trust it.
You: Why were you ashore?
Kai (blush): I was a passenger short. I went to look for her.
@fadeout
