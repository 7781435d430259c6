"""The app's own music and interface sounds."""

from pipeline import built_in
from sound import effect, music


def outputs():
    yield built_in("Audio/BGM/theme.mp3", music("theme"))
    for name in ("tap", "cancel", "chime"):
        yield built_in(f"Audio/SE/{name}.mp3", effect(name))
