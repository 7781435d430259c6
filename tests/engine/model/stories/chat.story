@format chat
@cast Theo
Theo: Awake?
You: (Barely.)
@stamp Theo moon_stamp.png
Ten minutes pass.
