"""Short sounds for stories and for the interface."""

import random

from .synth import Note, Sound


def _run(instrument, pitches, gap, length, **options):
    return Sound(tuple(Note(instrument, i * gap, pitch, length, 1) for i, pitch in enumerate(pitches)), **options)


def _rain():
    chance = random.Random(1)
    hiss = [Note("wash", start, 108, 2, 0.6) for start in (0, 2, 4)]
    drops = [
        Note("tick", chance.uniform(0, 6), chance.choice((96, 108, 120)), 0.03, chance.uniform(0.1, 0.6))
        for _ in range(160)
    ]
    return Sound((*hiss, *drops), loop=6, peak=0.35)


EFFECTS = {
    "tap": _run("thump", (81,), 0, 0.04, peak=0.2, echo=False),
    "cancel": _run("harp", (76, 72), 0.06, 0.02, peak=0.25, echo=False),
    "chime": _run("music_box", (79, 84, 88, 91), 0.11, 0.9),
    "sparkle": _run("music_box", (84, 88, 91, 93, 96, 100), 0.055, 0.3, peak=0.4),
    "message": _run("music_box", (81, 88), 0.09, 0.05, peak=0.4),
    "bell": _run("music_box", (60, 55, 60), 0.9, 1.6),
    "knock": _run("thump", (52, 51, 52), 0.19, 0.1),
    "footsteps": _run("thump", (45, 43) * 3, 0.42, 0.08, peak=0.4),
    "door": Sound(
        (
            Note("tick", 0, 105, 0.05, 0.8),
            Note("swish", 0.1, 72, 0.3, 1),
            Note("thump", 0.5, 41, 0.25, 1),
            Note("tick", 0.55, 100, 0.05, 0.7),
        )
    ),
    "heartbeat": Sound(
        tuple(
            Note("thump", beat * 0.85 + late, pitch, 0.2, volume)
            for beat in range(3)
            for late, pitch, volume in ((0, 38, 1), (0.24, 41, 0.7))
        ),
        peak=0.8,
        echo=False,
    ),
    "page": Sound((Note("swish", 0, 112, 0.12, 0.6), Note("swish", 0.13, 122, 0.08, 1)), peak=0.3, echo=False),
    "rain": _rain(),
    "waves": Sound(
        (Note("wash", 0, 66, 6, 1), Note("wash", 0.5, 90, 1.2, 0.8), Note("wash", 3.6, 86, 1, 0.6)), loop=6, peak=0.35
    ),
}


def effect(name):
    return EFFECTS[name]
