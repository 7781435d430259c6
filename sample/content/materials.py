"""What a file name in a story source stands for. ../stories/README.md lists the names."""

from pathlib import PurePath

import art
import catalogue
from art import compositions, props
from art.svg import document, rect
from pipeline import Movie, Picture
from sound import EFFECTS, TUNES, Voice, effect, music

PORTRAIT = (720, 1280)
VOICES = {
    "rowan_greeting": "Good evening. I am looking for the one who mends lanterns.",
    "rowan_wish": "I wish to be expected somewhere. By her. Every evening, for as long as she likes.",
}
CARDS = {"dumpling": "The dumpling stall", "lantern": "The lantern dancers", "moon": "The night watch"}


def material(title, story, file):
    """The job that makes `file`. A name that means nothing raises KeyError."""
    name, suffix = PurePath(file).stem, PurePath(file).suffix
    return {".jpg": _background, ".png": _cut_out, ".mp3": _sound, ".mp4": _movie, ".bytes": _animation}[suffix](
        title, story, name
    )


def person(title, name):
    return title.heroine if name == "heroine" else catalogue.character(name.lower())


def place_and_time(file):
    return tuple(PurePath(file).stem.rsplit("_", 1))


def wallpaper(title, scene, size):
    """A background, dimmed so that text can be read on it."""
    veil = rect(0, 0, *size, title.art.deep, opacity=0.6)
    return Picture(document(*size, compositions.setting(title, scene, *size), veil))


def _background(title, story, name):
    if name == "still":
        return Picture(compositions.still(title, story))
    size = PORTRAIT if story.presentation == "vertical" else (1280, 720)
    return art.background(*place_and_time(name), size, shadows=title.art.deep)


def _cut_out(title, story, name):
    subject, _, kind = name.rpartition("_")
    if name.startswith("storyEffect"):
        return art.particle("petal" if int(name.split("_")[1]) % 2 == 0 else "light")
    if not subject:
        return art.particle(name)
    if "icon" in (subject, kind):
        return Picture(compositions.icon(title, person(title, kind if subject == "icon" else subject)))
    if kind == "stamp":
        return Picture(props.stamp(subject))
    if kind == "card":
        return Picture(props.choice_card(title, subject, CARDS[subject]))
    return art.character(person(title, subject).key, kind)


def _sound(title, story, name):
    return music(name) if name in TUNES else effect(name) if name in EFFECTS else Voice(VOICES[name])


def _movie(title, story, name):
    slides = {"lanterns_rise": compositions.rising_lanterns}[name](title)
    return Movie(slides, music("theme"), seconds_each=1.2)


def _animation(title, story, name):
    return art.animation(name)
