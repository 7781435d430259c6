"""The election's own pictures: the banner of its help, and the portraits of the candidates who stand beside the
titles' characters, each one a man of his own, drawn from the shared parts with a look that his id picks, at half the
size of a character's standing picture."""

import json
import random
from pathlib import Path
from types import SimpleNamespace

import catalogue
from art.compositions import posed
from art.motifs import heart, sparkle
from art.svg import WHITE, across, document, down, glow, place, rect
from pipeline import Picture, hosted

_EVENT = json.loads((Path(__file__).resolve().parents[2] / "catalogue" / "vote.json").read_text(encoding="utf-8"))
_REAL = sum(len(title.characters) for title in catalogue.TITLES)

_SKINS = ("fair", "light", "tan", "brown", "deep")
_HAIR = ("swept", "tousled", "parted", "short", "curly", "tied")
_HAIR_COLOURS = ("#2A1E1E", "#3A2622", "#4A3128", "#6B4630", "#8C6A58", "#C9A46A", "#E2C483", "#B5552F", "#1F2440", "#D8D4E8")
_EYES = ("#8A5A32", "#4E86B8", "#5E8F6A", "#7A4A26", "#3F8FB0", "#7D6BC9", "#C9923A", "#4FA36B")
_OUTFITS = ("robe", "coat", "suit", "apron", "sweater", "jacket", "uniform", "hoodie")
_CLOTH = ("#2F3569", "#F3E7D3", "#3C5F5C", "#7A2442", "#27325E", "#C98A4B", "#5E86A8", "#F4F6F8", "#4F8FD6", "#B98B5E")
_ACCENTS = ("#E9B85C", "#C8452F", "#D9C27E", "#FFFFFF", "#2F5D55", "#E0489A", "#C7B4F2", "#39507F")
_EXTRAS = ((), (), (), ("glasses",), ("earring",))


def look(candidate_id):
    pick = random.Random(candidate_id)
    return SimpleNamespace(
        figure="masculine",
        skin=pick.choice(_SKINS),
        hair=pick.choice(_HAIR),
        hairColor=pick.choice(_HAIR_COLOURS),
        eyes=pick.choice(_EYES),
        outfit=pick.choice(_OUTFITS),
        outfitColor=pick.choice(_CLOTH),
        accent=pick.choice(_ACCENTS),
        extras=list(pick.choice(_EXTRAS)),
    )


def _help_banner(width=880, height=192):
    """The election's colours, hearts and a ballot on the right, and a calm band along the foot for the row's white
    words, which the row lays over it."""
    ballot = place(
        width - 150,
        height * 0.42,
        rect(-34, -8, 68, 54, "#7E3F86", rx=8),
        rect(-22, -40, 44, 52, WHITE, rx=4, opacity=0.95),
        heart(0, -16, 11, "#E0609F"),
        rect(-40, -10, 80, 10, "#9A4E98", rx=5),
        turn=-6,
    )
    return document(
        width,
        height,
        rect(0, 0, width, height, across("#C2649F", "#AE5DA1", "#7B5CC4")),
        glow(width * 0.78, height * 0.35, height * 0.9, WHITE, 0.35, squash=0.7),
        glow(width * 0.12, height * 0.2, height * 0.6, "#FFD6EA", 0.3),
        heart(width - 60, height * 0.26, 14, WHITE, opacity=0.8),
        heart(width - 250, height * 0.2, 9, WHITE, opacity=0.6),
        heart(70, height * 0.3, 10, WHITE, opacity=0.5),
        sparkle(width - 90, height * 0.62, 9, WHITE),
        sparkle(160, height * 0.22, 7, WHITE),
        sparkle(width - 300, height * 0.5, 6, WHITE, opacity=0.8),
        ballot,
        rect(0, height * 0.5, width, height * 0.5, down(("#5A2E6B", 0), ("#5A2E6B", 0.55))),
    )


def outputs():
    # Drawn 440x96 in the vote home's row: twice that keeps it sharp in a large window.
    yield hosted("titles/vote/help.jpg", Picture(_help_banner()))
    for index in range(_REAL, _EVENT["candidates"]):
        candidate_id = 1000 + index
        person = SimpleNamespace(look=look(candidate_id))
        svg = document(600, 820, posed(person, 300, 250, 1.2), scale=0.5)
        yield hosted(f"titles/vote/candidates/{candidate_id}.png", Picture(svg))
