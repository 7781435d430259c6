"""The pictures of the reader's own corner: the link buttons of my page, the skin previews and the profile icons."""

import json
from pathlib import Path

from art.motifs import heart, sparkle
from art.svg import WHITE, circle, document, place, rect, text
from pipeline import Picture, hosted

CATALOGUE = Path(__file__).resolve().parents[2] / "catalogue" / "personal.json"


def _link(words, color):
    return Picture(
        document(272, 112, rect(0, 0, 272, 112, color, rx=16), text(136, 68, words, 34, WHITE, font_weight="bold"))
    )


def _skin(name, color, background):
    return Picture(
        document(
            448,
            200,
            rect(0, 0, 448, 200, "#FFF6FA"),
            rect(0, 0, 448, 44, background),
            rect(0, 156, 448, 44, background),
            rect(16, 60, 416, 80, WHITE, rx=12),
            text(224, 110, name, 28, color, font_weight="bold"),
            circle(40, 22, 10, color),
            circle(408, 178, 10, color),
        )
    )


def _icon(index, color):
    motif = heart(0, 0, 64, WHITE) if index % 2 else sparkle(0, 0, 64, WHITE)
    return Picture(document(160, 160, circle(80, 80, 80, color), place(80, 84, motif)))


def outputs():
    catalogue = json.loads(CATALOGUE.read_text())
    for key, link in catalogue["links"].items():
        yield hosted(link["image"], _link(link["label"], link["color"]))
    for skin in catalogue["skins"]:
        yield hosted(skin["image"], _skin(skin["name"], skin["color"], skin["preview"]))
    for index, icon in enumerate(catalogue["icons"]):
        yield hosted(icon["image"], _icon(index, icon["color"]))
