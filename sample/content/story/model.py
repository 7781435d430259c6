"""A story as its source tells it: passages of steps, joined by jumps and menus."""

import re
from dataclasses import dataclass, field

READER = "You"


class StoryError(Exception):
    pass


@dataclass
class Picture:
    file: str
    owner: str = ""  # the character shown, if any
    size: str = ""  # the scale code that stays in force
    motion: dict = field(default_factory=dict)  # for one step only
    leaving: bool = False


@dataclass
class Scene:
    """What is on stage. Every step holds a copy, since both script forms restate it all at each step."""

    background: str = ""
    framing: dict = field(default_factory=dict)  # where a pan or zoom came to rest
    pictures: dict = field(default_factory=dict)  # by place
    music: str = ""
    lasting: dict = field(default_factory=dict)  # filter, particles, swap, object, figure
    cues: dict = field(default_factory=dict)  # for one step only


@dataclass
class Step:
    kind: str  # line, pause, silent (nothing to tap), page, stamp or card
    scene: Scene
    speaker: str = ""
    text: str = ""


@dataclass(eq=False)
class Passage:
    """Steps that are always read together. It ends in a menu, goes on to `next`, or ends the script."""

    steps: list = field(default_factory=list)
    menu: "Menu" = None
    next: "Passage" = None


@dataclass(eq=False)
class Option:
    text: str
    where: str
    passage: Passage
    hearts: int = 0
    points: int = 0
    flag: str = ""
    picture: str = ""
    particle: str = ""


@dataclass
class Menu:
    style: str
    game: str
    options: list = field(default_factory=list)


@dataclass
class Story:
    format: str = "stage"
    title: str = ""
    id: str = ""
    cast: dict = field(default_factory=lambda: {READER: "heroine_{}.png"})  # name to picture pattern
    passages: list = field(default_factory=list)  # in source order; the first opens the script

    def menus(self):
        return [passage for passage in self.passages if passage.menu]


def expand(text, first, last, colored):
    """Puts the script's own markers in place of {first}, {last} and {#rrggbb words}."""
    text = text.replace("{first}", first).replace("{last}", last)
    return re.sub(r"\{(#[0-9a-fA-F]{6}) ([^}]*)\}", r"[COLOR \1]\2[/COLOR]" if colored else r"\2", text)
