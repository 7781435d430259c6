"""Music, effects and speech, each a job for a recipe: `music("waltz")`, `effect("door")`, `Voice("Hello")`."""

from .effects import EFFECTS, effect
from .music import TUNES, music
from .synth import Voice

__all__ = ["EFFECTS", "TUNES", "Voice", "effect", "music"]
