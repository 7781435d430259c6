"""SVG as strings: shapes, paints and colour arithmetic. Keyword arguments become attributes (`_` for `-`)."""

import functools
import hashlib
import math
from typing import NamedTuple
from xml.sax.saxutils import escape

WHITE = "#FFFFFF"


@functools.cache
def mix(first, second, amount):
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


def shade(color, amount=0.25):
    """Darker, towards plum: shadows that are only blacker look dirty."""
    multiplied = bytes(a * b // 255 for a, b in zip(bytes.fromhex(color[1:]), (70, 36, 78)))
    return mix(color, "#" + multiplied.hex(), amount)


def tint(color, amount=0.25):
    return mix(color, WHITE, amount)


class Definition(NamedTuple):
    """A gradient or clip. It is named after its content, so any fragment can carry its own copy."""

    name: str
    markup: str


@functools.cache
def define(tag, content, **attributes):
    name = "d" + hashlib.sha1(repr((tag, content, attributes)).encode()).hexdigest()[:10]
    return Definition(name, element(tag, content, id=name, **attributes))


def element(tag, content="", **attributes):
    definitions, words = "", [tag]
    if tag != "g" and "opacity" in attributes:  # A shape's own opacity costs the renderer a whole layer.
        attributes["fill_opacity"] = attributes["stroke_opacity"] = attributes.pop("opacity")
    for name, value in attributes.items():
        if isinstance(value, Definition):
            definitions += f"<defs>{value.markup}</defs>"
            value = f"url(#{value.name})"
        elif isinstance(value, float):
            value = round(value, 3)
        words.append(f'{name.replace("_", "-")}="{value}"')
    return f"{definitions}<{' '.join(words)}>{content}</{tag}>"


def _flatten(parts):
    return parts if isinstance(parts, str) else "".join(map(_flatten, parts))


def document(width, height, *parts, scale=1):
    pieces = _flatten(parts).replace("</defs>", "<defs>").split("<defs>")
    content = element("defs", "".join(dict.fromkeys(pieces[1::2]))) + "".join(pieces[::2])
    return element(
        "svg",
        content,
        xmlns="http://www.w3.org/2000/svg",
        width=round(width * scale),
        height=round(height * scale),
        viewBox=f"0 0 {width} {height}",
    )


def group(*parts, **attributes):
    """Parts are fragments, or iterables of them to any depth."""
    return element("g", _flatten(parts), **attributes)


def place(x, y, *parts, scale=1, turn=0, flip=False):
    return group(
        *parts,
        transform=f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) "
        f"scale({-scale if flip else scale:.4f} {scale:.4f})",
    )


def both_sides(*parts):
    """The parts and their mirror image about x = 0."""
    drawn = _flatten(parts)
    return drawn + place(0, 0, drawn, flip=True)


def clipped(outline, *parts):
    return group(*parts, clip_path=define("clipPath", element("path", d=outline)))


@functools.cache
def _stops(stops):
    """Evenly spaced; each a colour or (colour, opacity)."""
    pairs = [(stop, 1) if isinstance(stop, str) else stop for stop in stops]
    return "".join(
        element("stop", offset=i / (len(pairs) - 1), stop_color=color, stop_opacity=opacity)
        for i, (color, opacity) in enumerate(pairs)
    )


def down(*stops, span=None):
    """A top-to-bottom gradient over the shape, or between the two heights of `span`."""
    if span:
        return define(
            "linearGradient", _stops(stops), x1=0, x2=0, y1=span[0], y2=span[1], gradientUnits="userSpaceOnUse"
        )
    return define("linearGradient", _stops(stops), x2=0, y2=1)


def across(*stops):
    return define("linearGradient", _stops(stops))


def radial(*stops):
    return define("radialGradient", _stops(stops))


def path(outline, fill, **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def line(outline, color, width=2, fill="none", **attributes):
    return path(
        outline, fill, stroke=color, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **attributes
    )


def rect(x, y, width, height, fill, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return ellipse(x, y, radius, radius, fill, **attributes)


def glow(x, y, radius, color, strength=1, squash=1):
    return ellipse(
        x, y, radius, radius * squash, radial(*((color, strength * level) for level in (1, 0.55, 0.22, 0.06, 0)))
    )


def text(x, y, words, size, fill, font="Inter", anchor="middle", **attributes):
    return element(
        "text", escape(words), x=x, y=y, font_size=size, fill=fill, font_family=font, text_anchor=anchor, **attributes
    )


def polygon(points):
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points) + "Z"


def bezier(points, t):
    while len(points) > 1:
        points = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(points, points[1:])]
    return points[0]


@functools.cache
def brush(spine, width, start=0.0):
    """The outline of a brush stroke that swells to `width` and ends in a point, along the Bézier curve with the
    control points "x,y x,y ...". `start` is how far into its swell it begins: 0 is a point, 0.5 the full width."""
    points = [tuple(map(float, pair.split(","))) for pair in spine.split()]
    steps = 6 * len(points)
    left, right = [], []
    for i in range(steps + 1):
        t = i / steps
        (x, y), (ahead_x, ahead_y) = bezier(points, t), bezier(points, t + 0.001)
        heading = math.atan2(ahead_y - y, ahead_x - x)
        half = width / 2 * math.sin(math.pi * (start + (1 - start) * t))
        dx, dy = half * math.sin(heading), -half * math.cos(heading)
        left.append((x + dx, y + dy))
        right.append((x - dx, y - dy))
    return polygon(left + right[::-1])


def stroke(spine, width, color, start=0.0, **attributes):
    return path(brush(spine, width, start), color, **attributes)
