"""Vector animations as Lottie data. Here y points down, and times are in frames."""

import math

FRAME_RATE = 30


def _fixed(value):
    return {"a": 0, "k": value}


def _keyed(values, frames, ease=0.4):
    """Goes through `values` in equal steps; with an `ease` of 0, at an even pace."""
    curve = {"o": {"x": ease, "y": 0}, "i": {"x": 1 - ease, "y": 1}}
    *steps, last = [{"t": frames * i / (len(values) - 1), "s": value} for i, value in enumerate(values)]
    return {"a": 1, "k": [*({**key, **curve} for key in steps), last]}  # A curve on the last key would open a step.


def _transform(**changed):
    rest = {"a": [0, 0], "p": [0, 0], "s": [100, 100], "r": 0, "o": 100}
    return {key: changed.get(key, _fixed(value)) for key, value in rest.items()}


def _group(*shapes, **transform):
    """Earlier shapes lie on top."""
    return {"ty": "gr", "it": [*shapes, {"ty": "tr", **_transform(**transform)}]}


def _oval(x, y, width, height, color, turn=0):
    fill = {"ty": "fl", "c": _fixed([round(c / 255, 3) for c in bytes.fromhex(color[1:])] + [1]), "o": _fixed(100)}
    return _group({"ty": "el", "p": _fixed([0, 0]), "s": _fixed([width, height])}, fill, p=_fixed([x, y]), r=_fixed(turn))


def _movie(width, height, frames, layers):
    timing = {"ip": 0, "op": frames}
    layers = [{"ty": 4, "ind": i + 1, "st": 0, **timing, **layer} for i, layer in enumerate(layers)]
    return {"v": "5.5.2", "fr": FRAME_RATE, "w": width, "h": height, **timing, "layers": layers}


def _butterfly(frames, centre, reach, phase, size, beats, color, edge):
    """Flies a figure of eight about `centre`, once in `frames`."""
    wing = (
        _oval(21, -16, 6, 6, "#FFFFFF"),
        _oval(15, -11, 18, 29, color, 45),
        _oval(16, -12, 23, 35, edge, 45),
        _oval(10, 10, 12, 19, color, -35),
        _oval(11, 11, 17, 25, edge, -35),
    )
    wings = [_group(*wing, s=_keyed([[side * 100, 100], [side * 25, 94]] * beats + [[side * 100, 100]], frames)) for side in (1, -1)]
    angles = [phase + 2 * math.pi * step / 40 for step in range(41)]
    way = [[round(centre[0] + reach[0] * math.sin(a), 1), round(centre[1] + reach[1] * math.sin(2 * a), 1)] for a in angles]
    lean = [[round(32 * math.cos(a), 1)] for a in angles]
    return {
        "ks": _transform(p=_keyed(way, frames, 0), r=_keyed(lean, frames, 0), s=_fixed([size, size])),
        "shapes": [_oval(0, -13, 6, 6, "#3A2440"), _oval(0, 2, 5, 28, "#3A2440"), *wings],
    }


def _butterflies():
    frames = 150
    flock = (
        ((300, 190), (230, 60), 0, 90, 13, "#FFC4DF", "#CE5296"),
        ((200, 110), (150, 44), 2.2, 66, 15, "#FFF0B8", "#E0A23C"),
        ((420, 130), (130, 70), 4.3, 54, 17, "#D5E6FF", "#6C8BE0"),
    )
    return _movie(600, 320, frames, [_butterfly(frames, *one) for one in flock])


ANIMATIONS = {"butterflies": _butterflies()}
