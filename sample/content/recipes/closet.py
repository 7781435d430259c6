"""The rooms' closets: his faces in each outfit, the pictures of the closet's items, the backgrounds and music that
can be bought, and the voices of the dialogue packs."""

import json
from pathlib import Path
from types import SimpleNamespace

import art
import catalogue
from art import figure
from art.svg import document, place
from pipeline import Picture, hosted
from sound import Voice, music

_CATALOGUE = Path(__file__).resolve().parents[2] / "catalogue"
CLOSET = json.loads((_CATALOGUE / "closet.json").read_text(encoding="utf-8"))
ROOMS = json.loads((_CATALOGUE / "myroom.json").read_text(encoding="utf-8"))
KEYS = {person["id"]: person["key"] for person in ROOMS["characters"]}
THUMBNAIL = (240, 240)


def dressed(key, change, expression, height=900):
    """His half-length cut-out with his outfit changed."""
    look = SimpleNamespace(**{**vars(catalogue.character(key).look), **(change or {})})
    drawn = figure.figure(look, expression, False)
    return Picture(document(figure.WIDTH, figure.HEIGHT, place(figure.WIDTH / 2, 0, drawn), scale=height / figure.HEIGHT))


def outputs():
    for item in CLOSET["items"]:
        key, kind, picture = KEYS[item["chara"]], item["type"], f"myroom/closet/{item['id']}"
        if kind == 1:
            if "look" in item:
                for face, expression in ROOMS["faces"].items():
                    yield hosted(f"{item['pictures']}/face{face}.png", dressed(key, item["look"], expression))
            yield hosted(picture + ".png", dressed(key, item.get("look"), "neutral", height=360))
        elif kind == 2:
            yield hosted(picture + ".png", art.character(key, item.get("expression", "neutral"), height=360))
            for comment in item.get("comments", []):
                if comment.get("voice"):
                    yield hosted(f"myroom/{key}_{comment['id']}.mp3", Voice(comment["voice"]))
        elif kind == 3:
            if "scene" in item:
                scene = item["scene"]
                yield hosted(item["picture"], art.background(scene["scene"], scene["time"], size=(720, 1280)))
                yield hosted(picture + ".jpg", art.background(scene["scene"], scene["time"], size=THUMBNAIL))
            else:
                room = next(person for person in ROOMS["characters"] if person["id"] == item["chara"])["background"]
                yield hosted(picture + ".jpg", art.background(room["scene"], room["time"], size=THUMBNAIL))
        else:
            if "tune" in item:
                yield hosted(item["music"], music(item["tune"]))
            cover = item["cover"]
            yield hosted(picture + ".jpg", art.background(cover["scene"], cover["time"], size=THUMBNAIL))
