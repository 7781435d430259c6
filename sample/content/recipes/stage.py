"""What the story stage has built in: the fire's own picture and the sounds of its dialogs."""

import art
from pipeline import built_in
from sound import effect


def outputs():
    yield built_in("Story/flame.png", art.particle("flame"))
    for name, sound in (("se_01_go", "tap"), ("se_02_back", "cancel"), ("se_03_select", "message")):
        yield built_in(f"Story/{name}.mp3", effect(sound))
