"""Eight-bar loops: a written melody over broken chords, a bass and a pad."""

from typing import NamedTuple

from .synth import Note, Sound

MAJOR_SCALE = (0, 2, 4, 5, 7, 9, 11)


class Tune(NamedTuple):
    key: int  # MIDI number of the melody's degree 1
    tempo: int
    lead: str
    backing: str
    figure: str  # one bar of the backing in quavers: steps above the chord's root, "." for a rest
    chords: str  # the degree of each bar's root
    melody: str  # bars of quavers: a degree (8, 9, A, B, C go on upwards), "-" holds, "." rests


TUNES = {
    "theme": Tune(
        72,
        84,
        "piano",
        "harp",
        "0479B974",
        "15634145",
        "3-5-8--7 7-5-2--- 1-3-6--5 5---3--- 4-6-8-6- 5-3-1-3- 4-3-4-6- 5---2-..",
    ),
    "lanterns": Tune(
        74,
        72,
        "flute",
        "harp",
        "04797494",
        "64156451",
        "6--53-5- 6-8-6--- 5--31-3- 2-----.. 3-568-9- A-986--- 5-3-2-32 1-----..",
    ),
    "cafe": Tune(
        65,
        96,
        "piano",
        "piano",
        "0.46.9.6",
        "25162511",
        ".468-6-4 5--7-9-- A-8-5-7- 6---..35 6-4-2-46 7-5-9-7- 8--5-3-5 8-----..",
    ),
    "waltz": Tune(
        70, 120, "music_box", "piano", "0.9.B.", "16254151", "5-8-A- A--98- 9-6-4- 5---7- 8-6-8- A-8-5- 4-7-9- 8---.."
    ),
    "encore": Tune(
        69,
        112,
        "piano",
        "harp",
        "07470797",
        "45364511",
        "6-68-6-5 5-57-9-- A-9-7-5- 6--8--.. 6-68-9-A 9-7-5-79 8--A-9-8 8-----..",
    ),
    "starlight": Tune(
        75,
        66,
        "music_box",
        "harp",
        "0.4.8.9.",
        "14641425",
        "5---8-9- 8---6--- 3---6-8- 6-----.. 5---8-9- A---8-6- 4---6-8- 7---5-..",
    ),
    "seaside": Tune(
        67, 100, "flute", "harp", "047974", "14156451", "5--358 8--6-- 5-3123 2---.. 3--68A 9-86-8 9--7-5 8---.."
    ),
    "longing": Tune(
        72,
        60,
        "piano",
        "piano",
        "0.479.7.",
        "64256436",
        "8--76--- 6--54-3- 4---6-4- 2-----.. 3-6-8-A- 9-8-6--- 7--55-7- 6-----..",
    ),
}


def _pitch(tonic, steps):
    octave, degree = divmod(steps, 7)
    return tonic + 12 * octave + MAJOR_SCALE[degree]


def _melody(tune, quaver):
    marks = tune.melody.replace(" ", "")
    for at, mark in enumerate(marks):
        if mark not in "-.":
            held = len(marks[at:]) - len(marks[at + 1 :].lstrip("-"))
            yield Note(tune.lead, at * quaver, _pitch(tune.key, int(mark, 16) - 1), held * quaver, 0.8 if at % 2 else 1)


def _accompaniment(tune, quaver):
    bar = len(tune.figure) * quaver
    for index, degree in enumerate(tune.chords):
        root = int(degree) - 1
        yield Note("bass", index * bar, _pitch(tune.key - 24, root if root < 4 else root - 7), bar, 0.5)
        for step in (2, 4):
            yield Note("pad", index * bar, _pitch(tune.key - 12, (root + step) % 7), bar, 0.13)
        for at, mark in enumerate(tune.figure):
            if mark != ".":
                pitch = _pitch(tune.key - 24, root + int(mark, 16))
                yield Note(tune.backing, index * bar + at * quaver, pitch, 2 * quaver, 0.3)


def music(name):
    tune = TUNES[name]
    quaver = 30 / tune.tempo
    notes = (*_melody(tune, quaver), *_accompaniment(tune, quaver))
    return Sound(notes, loop=len(tune.chords) * len(tune.figure) * quaver)
