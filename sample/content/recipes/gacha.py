"""The play buttons and the banners of the gacha events, and the music of the festival event."""

import json
from pathlib import Path

from art import compositions
from art.lettering import AMBER, PINK, eyebrow, flourish, heading
from art.motifs import heart, sparkle
from art.svg import WHITE, across, document, place, rect, shade, text
from catalogue import TITLES
from pipeline import Picture, hosted
from sound import music

_EVENTS = Path(__file__).resolve().parents[2] / "catalogue" / "gacha.json"

# Each: the words, a second line, and the colours across the button.
BUTTONS = {
    "play": ("Offer Hearts", "", (PINK, "#F58BBE")),
    "multi_play": ("Multi-Offer", "", ("#9B6BD6", "#C58BE8")),
    "multi_play_fix": ("Multi-Offer", "Rare guaranteed", ("#9B6BD6", "#E07BC0")),
    "complete": ("Complete!", "Every prize is yours", (AMBER, "#F7CF6B")),
    "release": ("Unlock", "Play this event again", ("#2F8F9D", "#53B7C4")),
    "unable": ("", "", ("#A9A3B5", "#C9C4D3")),
}


def _button(words, second, colors):
    width, height = 600, 200
    paint = across(*colors)
    top = 112 if second else 124
    parts = [
        rect(6, 14, width - 12, height - 20, shade(colors[0], 0.5), rx=90),
        rect(6, 6, width - 12, height - 20, paint, rx=90),
        rect(36, 20, width - 72, 44, WHITE, rx=22, opacity=0.22),
    ]
    # The unavailable button carries the app's own words about why.
    if words:
        parts += [place(92, 98, heart(0, 0, 64, WHITE)), place(530, 50, sparkle(0, 0, 34, WHITE)),
                  text(330, top, words, 60, WHITE, font_weight="bold")]
    if second:
        parts.append(text(330, 158, second, 28, WHITE))
    return document(width, height, *parts)


def _event_banner(title, event):
    """The event's name over its title's cast, in the shape of a title's banner; the list writes its dates below."""
    art = title.art
    words = (
        eyebrow(205, 130, "Event", 17, art.glow),
        heading(205, 226, event["title"], 340, 56, art),
        flourish(205, 312, 100, art.glow),
    )
    return compositions._banner(title, art, compositions._cast(title, 612, 170, 0.62, 222), words)


def outputs():
    events = json.loads(_EVENTS.read_text(encoding="utf-8"))["series"]
    titles = {title.id: title for title in TITLES}
    for event in events:
        banner = _event_banner(titles[event["titleId"]], event)
        yield hosted(f"common/gacha/{event['id']}/banner.jpg", Picture(banner))
    for name, (words, second, colors) in BUTTONS.items():
        yield hosted(f"common/gacha/common/gacha_event_btn_{name}.png", Picture(_button(words, second, colors)))
    yield hosted("common/gacha/bgm/lantern_festival.mp3", music("lanterns"))
