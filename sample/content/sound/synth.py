"""A small additive synthesizer, and speech."""

import functools
import math
import operator
import random
from array import array
from dataclasses import dataclass
from typing import NamedTuple

from pipeline.jobs import Job, ffmpeg, run

RATE = 22050


class Note(NamedTuple):
    instrument: str
    start: float  # seconds
    pitch: float  # MIDI number; for noise, the cut-off of its filter
    length: float  # seconds until it is damped
    volume: float


class Instrument(NamedTuple):
    partials: tuple  # (frequency ratio, level, decay per second) each; none for noise
    attack: float
    release: float
    noise_decay: float = 0


INSTRUMENTS = {
    "piano": Instrument(((1, 1, 1.5), (2.001, 0.4, 2.4), (3.003, 0.16, 3.6), (4.007, 0.06, 5)), 0.005, 0.3),
    "harp": Instrument(((1, 1, 2.4), (2, 0.3, 4.5), (3, 0.12, 8)), 0.004, 0.4),
    "music_box": Instrument(((1, 1, 2.2), (3.01, 0.14, 6), (5.4, 0.05, 12)), 0.002, 0.6),
    "flute": Instrument(((1, 0.7, 0.25), (2, 0.14, 0.4), (3, 0.05, 0.5)), 0.07, 0.18),
    "pad": Instrument(((0.998, 0.5, 0.1), (1.002, 0.5, 0.1), (2.003, 0.15, 0.2)), 0.6, 0.7),
    "bass": Instrument(((1, 1, 1.1), (2, 0.35, 2)), 0.012, 0.2),
    "thump": Instrument(((1, 1, 16), (1.6, 0.5, 26), (2.7, 0.25, 40)), 0.004, 0.08),
    "tick": Instrument((), 0.002, 0.03, noise_decay=45),
    "swish": Instrument((), 0.09, 0.12, noise_decay=7),
    "wash": Instrument((), 0.8, 0.8),
}


def _noise(frequency, count, decay):
    chance, level, samples = random.Random(count), 0.0, []
    follow = 1 - math.exp(-math.tau * frequency / RATE)
    for i in range(count):
        level += follow * (chance.uniform(-1, 1) - level)
        samples.append(level * math.exp(-decay * i / RATE))
    return samples


@functools.lru_cache(maxsize=128)
def _tone(name, pitch, length):
    instrument = INSTRUMENTS[name]
    frequency = 440 * 2 ** ((pitch - 69) / 12)
    count = int((length + instrument.release) * RATE)
    samples = [0.0] * count if instrument.partials else _noise(frequency, count, instrument.noise_decay)
    for ratio, level, decay in instrument.partials:
        if frequency * ratio < RATE / 2:
            step, fall = math.tau * frequency * ratio / RATE, -decay / RATE
            samples = [old + level * math.sin(step * i) * math.exp(fall * i) for i, old in enumerate(samples)]
    attack, release = int(instrument.attack * RATE), int(instrument.release * RATE)
    for i in range(min(attack, count)):
        samples[i] *= i / attack
    for i in range(release):
        samples[-1 - i] *= i / release
    return samples


@dataclass(frozen=True)
class Sound(Job):
    """Notes as .mp3 or .wav. With `loop` it lasts that many seconds, and what rings past the end opens the start."""

    notes: tuple[Note, ...]
    loop: float = 0
    peak: float = 0.6
    echo: bool = True

    def make(self, target):
        samples = self._mix()
        gain = self.peak / max(map(abs, samples))
        filters = [f"volume={gain}"]
        if self.echo:
            filters += ["apad=pad_dur=0.4", "aecho=1:0.8:61|137|229|347:0.22|0.18|0.13|0.09"]
        if self.loop:  # The second time round carries the echo of the first.
            filters.append(f"atrim=start_sample={len(samples)}:end_sample={2 * len(samples)},asetpts=N/SR/TB")
            samples *= 2
        ffmpeg(
            "-f",
            "f32le",
            "-ar",
            RATE,
            "-i",
            "-",
            "-af",
            ",".join(filters),
            "-q:a",
            4,
            target,
            feed=array("f", samples).tobytes(),
        )

    def _mix(self):
        mix = [0.0] * int(self.loop * RATE)
        period = len(mix)
        for note in self.notes:
            tone = _tone(note.instrument, note.pitch, note.length)
            start = int(note.start * RATE)
            end = start + len(tone)
            mix += [0.0] * (end - len(mix))
            mix[start:end] = [old + note.volume * new for old, new in zip(mix[start:end], tone)]
        if period:
            mix, tail = mix[:period], mix[period:]
            mix[: len(tail)] = map(operator.add, mix, tail)
        return mix


@dataclass(frozen=True)
class Voice(Job):
    """A spoken line as .mp3. `speaker` is an espeak-ng voice: "en-gb+m3" and "en-us+f3" are the gentler ones."""

    text: str
    speaker: str = "en-gb+m3"
    pitch: int = 42
    words_per_minute: int = 150

    def make(self, target):
        speech = run(
            "espeak-ng",
            "--stdout",
            "--stdin",
            "-v",
            self.speaker,
            "-p",
            self.pitch,
            "-s",
            self.words_per_minute,
            feed=self.text.encode(),
        )
        ffmpeg("-i", "-", "-af", "lowpass=4500,aecho=0.9:0.8:35:0.15", "-q:a", 5, target, feed=speech)
