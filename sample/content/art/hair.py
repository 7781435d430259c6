"""Hair styles. Each is a list of locks, "width: spine", drawn in order behind the body and in front of the face."""

import math
import random
from typing import NamedTuple

from .svg import brush, down, group, line, mix, path, shade, stroke, tint

CAP = "M-103,205C-128,110 -78,44 0,44C78,44 128,110 103,205C96,160 70,118 0,112C-70,118 -96,160 -103,205Z"
NAPE = "M-104,150C-108,220 -84,290 -40,330H40C84,290 108,220 104,150Z"
CROPPED = "M-104,150L-96,240H96L104,150Z"


class Style(NamedTuple):
    mass: str  # the outline of what lies behind the head
    back: list
    front: list


def _locks(table):
    return [(float(width), spine) for width, spine in (lock.split(":") for lock in table.split(";") if lock.strip())]


def _paired(table):
    """The locks and their mirror images."""

    def mirrored(spine):
        return " ".join(f"{-float(x)},{y}" for x, y in (pair.split(",") for pair in spine.split()))

    return [lock for width, spine in _locks(table) for lock in ((width, spine), (width, mirrored(spine)))]


def _curls():
    chance, locks = random.Random(4), []
    for radius, count, sweep in ((100, 15, 1.85), (76, 11, 1.7), (46, 8, 1.6), (16, 5, 1.5)):
        for i in range(count):
            angle = sweep * (2 * i / (count - 1) - 1)
            x, y = (radius * 0.62 + 40) * math.sin(angle), 146 - radius * math.cos(angle) * 0.98 - 6
            side = math.copysign(1, angle + chance.uniform(-0.6, 0.6))
            x, y = x + chance.uniform(-5, 5), y + chance.uniform(-5, 5)
            locks.append(
                (
                    33,
                    f"{x - 16 * side},{y - 4} {x + 18 * side},{y - 24} {x + 38 * side},{y + 30} {x - 4 * side},{y + 46}",
                )
            )
    return locks


def _plait():
    return _locks("40: -128,560 -140,610 -120,660") + [
        (
            40,
            f"{-88 - i * 4 + side * 16},{270 + i * 28} {-88 - i * 4 + side * 24},{305 + i * 28} {-92 - i * 4 - side * 14},{338 + i * 28}",
        )
        for i, side in zip(range(9, -1, -1), (1, -1) * 5)
    ]


_SIDEBURNS = _paired("24: 92,130 104,190 87,256")
_NAPE_TUFTS = _paired(
    "26: 96,180 90,270 70,290 84,318; 18: 100,170 102,240 96,262 106,280; 24: 76,240 60,300 48,320 60,346"
)
_SOFT_FRINGE = _locks(
    """46: -14,58 -104,74 -110,170 -84,236; 46: 6,58 104,74 112,170 88,232; 44: -6,60 -72,90 -80,160 -62,208;
    44: 0,60 70,90 80,150 66,206; 40: 0,60 44,100 46,160 32,204; 38: -6,60 -44,100 -42,160 -26,202; 36: -4,60 4,120 -6,170 10,212"""
)
_CURTAIN = _locks(
    """46: 14,58 104,56 122,160 104,244; 48: 10,58 -104,50 -124,160 -104,246; 42: 20,84 78,70 84,170 98,222;
    46: 16,80 -66,60 -78,170 -98,222; 30: 20,96 56,88 60,160 50,206; 38: 18,92 -30,76 -50,150 -44,210; 18: 18,96 -8,100 -16,160 -2,216"""
)

STYLES = {
    "swept": Style(
        NAPE,
        _NAPE_TUFTS,
        _SIDEBURNS
        + _locks(
            """
        40: 36,54 116,62 110,160 124,214; 46: 30,50 -80,14 -116,120 -134,168; 50: 34,56 -84,36 -104,160 -118,238;
        36: 42,70 100,90 98,170 88,226; 50: 38,64 -50,60 -72,160 -96,214; 30: 44,78 72,110 72,160 58,198;
        46: 42,70 -14,84 -26,160 -62,208; 36: 44,74 20,110 22,170 -8,228; 9: 44,80 44,140 36,180 22,208; 7: 36,54 50,20 84,30"""
        ),
    ),
    "tousled": Style(
        NAPE,
        _NAPE_TUFTS,
        _SIDEBURNS
        + _locks(
            """
        36: 0,62 -56,30 -90,70 -122,66; 36: 0,62 60,28 92,76 126,82; 24: 6,66 -4,30 -42,20; 18: -4,64 10,30 40,24;
        44: -10,60 -100,60 -98,140 -142,152; 44: 10,60 100,64 100,146 140,166; 42: -20,64 -104,96 -92,190 -126,222;
        42: 20,64 104,96 94,190 124,228; 42: -10,62 -76,96 -84,170 -74,222; 42: 4,62 70,90 84,160 78,218;
        42: -8,60 -50,100 -34,160 -52,204; 42: -4,60 44,96 32,160 54,202; 38: -8,58 -6,110 -16,170 10,224; 9: -8,90 -30,150 -18,208"""
        ),
    ),
    "parted": Style(NAPE, _NAPE_TUFTS, _SIDEBURNS + _CURTAIN),
    "short": Style(
        CROPPED,
        [],
        _SIDEBURNS
        + _locks(
            """
        34: -40,84 -84,60 -116,84; 34: 40,80 86,62 118,92; 38: -10,80 -44,36 -84,38; 38: 10,80 46,34 88,44; 36: 10,84 0,36 -36,20;
        32: -6,84 14,36 44,22; 38: -30,66 -104,90 -120,170; 38: 30,66 104,90 120,176; 40: -6,64 -78,96 -88,186;
        40: 10,64 84,96 88,190; 40: 4,62 -46,100 -54,176; 40: 10,62 58,100 56,172; 34: 10,62 26,110 20,168; 34: 10,62 -14,110 -14,188"""
        ),
    ),
    "curly": Style(CROPPED, [], _SIDEBURNS + _curls()),
    "tied": Style(
        NAPE,
        _NAPE_TUFTS,
        _locks(
            """
        40: -76,290 -130,380 -90,470 -124,590; 28: -72,296 -104,380 -70,460 -92,550; 10: -80,300 -150,390 -120,480 -146,530;
        26: 90,130 112,220 84,280 92,334; 26: -90,130 -112,220 -84,280 -92,334"""
        )
        + _CURTAIN,
    ),
    "long": Style(
        "M-108,150C-136,300 -150,480 -146,620H146C150,480 136,300 108,150Z",
        _paired("54: 90,130 140,300 140,500 176,640; 50: 80,200 116,380 150,520 128,690"),
        _paired("40: 92,120 134,280 96,420 122,590; 28: 88,120 116,240 80,340 84,470") + _SOFT_FRINGE,
    ),
    "bob": Style(
        "M-110,150C-146,260 -122,346 -60,348H60C122,346 146,260 110,150Z",
        _paired("46: 86,110 150,240 144,340 74,358"),
        _paired("38: 84,96 138,190 134,310 78,344; 26: 88,120 110,220 104,280 70,312") + _SOFT_FRINGE,
    ),
    "braid": Style(
        NAPE, [], _plait() + _paired("34: 84,100 126,190 110,260 84,296; 14: 92,150 110,250 78,290 94,348") + _CURTAIN
    ),
    "ponytail": Style(
        NAPE,
        _locks(
            """66: -50,70 -170,-30 -190,260 -150,470; 50: -60,66 -200,0 -150,280 -206,400; 44: -60,80 -150,60 -130,300 -122,410;
                                      10: -70,56 -210,0 -196,200 -214,270"""
        ),
        _paired("24: 90,120 116,220 96,290 82,340") + _SOFT_FRINGE,
    ),
    "wavy": Style(
        "M-108,150C-150,280 -170,420 -150,540H150C170,420 150,280 108,150Z",
        _paired("56: 88,110 220,260 0,320 320,450 130,560; 44: 96,150 210,270 50,330 250,400 176,480"),
        _paired("42: 90,116 200,260 -40,330 250,440 96,550; 22: 92,130 150,250 30,310 150,380 80,450") + _CURTAIN,
    ),
}


def _drawn(locks, color):
    fill = down(tint(color, 0.12), color, shade(color, 0.22), color, mix(color, "#FFD9C9", 0.22), span=(50, 560))
    edge = down((shade(color, 0.7), 0.12), (shade(color, 0.7), 0.85), span=(70, 210))
    return [
        (line(brush(spine, width, 0.12), edge, 1.6, fill), stroke(spine, width * 0.1, shade(color, 0.6), opacity=0.22))
        for width, spine in locks
    ]


def _silhouette(locks, color):
    ink = down(shade(color, 0.7), (shade(color, 0.7), 0), span=(110, 190))
    return [line(outline, ink, 3.6, ink) for outline in (CAP, *(brush(spine, width, 0.12) for width, spine in locks))]


def _shine(color):
    chance, light = random.Random(2), tint(
        "#" + bytes(min(255, level * 2 + 20) for level in bytes.fromhex(color[1:])).hex(), 0.25
    )
    for x in range(-88, 92, 8):
        y, reach = 98 + x * x / 260 + chance.uniform(-3, 3), chance.uniform(7, 19)
        lean = x / 150 * reach
        yield stroke(
            f"{x - lean},{y - reach} {x + lean},{y + reach}",
            chance.uniform(4, 8),
            light,
            opacity=0.6 if x > -30 else 0.35,
        )


def behind(look):
    style = STYLES[look.hair]
    return group(path(style.mass, shade(look.hairColor, 0.5)), _drawn(style.back, shade(look.hairColor, 0.18)))


def in_front(look):
    locks, color = STYLES[look.hair].front, look.hairColor
    return group(
        _silhouette(locks, color),
        path(CAP, down(tint(color, 0.12), shade(color, 0.3))),
        _drawn(locks, color),
        _shine(color),
    )


def fringe_outline(look):
    """For the shadow that the hair casts on the face."""
    return "".join(brush(spine, width, 0.12) for width, spine in STYLES[look.hair].front) + "M-99,60V126H99V60Z"
