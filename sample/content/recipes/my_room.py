"""The characters' rooms: their faces, rooms, music and voices, and the room's banners."""

import json
from pathlib import Path

import art
import catalogue
from art import compositions
from pipeline import Picture, hosted
from sound import Voice, music

ROOMS = json.loads((Path(__file__).resolve().parents[2] / "catalogue" / "myroom.json").read_text(encoding="utf-8"))


def outputs():
    for person in ROOMS["characters"]:
        key = person["key"]
        for face, expression in ROOMS["faces"].items():
            yield hosted(f"myroom/{key}/face{face}.png", art.character(key, expression))
        room = person["background"]
        yield hosted(f"myroom/{key}/room.jpg", art.background(room["scene"], room["time"], size=(720, 1280)))
        yield hosted(f"myroom/{key}_theme.mp3", music(person["music"]))
        for comment in person["comments"]:
            if comment["voice"]:
                yield hosted(f"myroom/{key}_{comment['id']}.mp3", Voice(comment["voice"]))
    # Wider than the standard banner, so that the room shows it whole.
    banner = compositions.room_events_banner(catalogue.title("crown"), 960, 300)
    yield hosted("myroom/banners/events.jpg", Picture(banner))
