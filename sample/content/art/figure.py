"""A half-length character, put together from a catalogue `look`."""

from . import clothes, face, hair
from .motifs import blossom, sparkle
from .svg import WHITE, both_sides, circle, group, line, path, place

WIDTH, HEIGHT = 600, 900
EYE_LEVEL = 244

_drawn = {}
_TILTS = {"neutral": -2, "smile": -5, "laugh": 4, "blush": 5, "sad": 3, "surprised": -1, "angry": 0}
_EXTRAS = {
    "glasses": place(
        face.TURN - 1,
        0,
        both_sides(
            line(
                "M14,214Q44,202 79,212C82,244 68,254 46,254C24,254 14,242 14,214Z",
                "#7A5C48",
                2.4,
                WHITE,
                fill_opacity=0.12,
            ),
            line("M0,218Q8,217 14,222M79,216L90,212", "#7A5C48", 2.4),
        ),
    ),
    "earring": line("M-99,254V276", clothes.GOLD, 2)
    + circle(-99, 254, 4, clothes.GOLD)
    + path("M-99,272l6,12l-6,14l-6,-14Z", clothes.GOLD),
    "flower": blossom(108, 152, 18, "#FFD9E2") + blossom(92, 118, 28, "#FFF6F2") + blossom(70, 92, 14, "#FFD9E2"),
    "clip": line("M66,152L100,136M70,166L104,152", clothes.GOLD, 5) + sparkle(100, 136, 13, "#FFF1C4"),
}


def with_head(look, expression, body, flip=False):
    size = "0.95 0.96" if look.figure == "feminine" else "0.9 0.95"
    pose = f"scale({-1 if flip else 1} 1) translate(0 332) rotate({_TILTS[expression]}) scale({size}) translate(0 -320)"
    head = (
        face.head(look, hair.fringe_outline(look)),
        face.features(look, expression),
        hair.in_front(look),
        face.brows(look, expression),
        (_EXTRAS[extra] for extra in getattr(look, "extras", ())),
    )
    return group(group(hair.behind(look), transform=pose), body, group(head, transform=pose))


def figure(look, expression="neutral", flip=False):
    """Centred on x = 0, from y = 0 to `HEIGHT`, looking a little to the right, or with `flip` to the left."""
    key = (repr(look), expression, flip)
    if key not in _drawn:
        _drawn[key] = with_head(look, expression, clothes.body(look), flip)
    return _drawn[key]
