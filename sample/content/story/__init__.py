"""Compiles a story source (see README.md) into the script that the app downloads."""

import struct
from dataclasses import dataclass
from pathlib import Path

from . import scenario, vertical
from .source import StoryError, read_source

__all__ = ["CompiledStory", "StoryError", "compile_story"]


@dataclass
class CompiledStory:
    format: str
    index: str  # the scenario XML or the vertical JSON
    packed: list  # names of the files that travel inside the package
    served: list  # paths of the files that the app fetches one by one
    choices: list  # what the service needs to know of each menu

    @property
    def suffix(self):
        return ".json" if self.format == "vertical" else ".bytes"

    def script(self, read_file):
        """The file to host. `read_file(name)` gives the bytes of each name in `packed`."""
        if self.format == "vertical":
            return self.index.encode()
        entries = [("index.xml", self.index.encode())] + [(name, read_file(name)) for name in self.packed]
        return b"QS4X" + b"".join(_sized(name.encode()) + _sized(data) for name, data in entries)


def _sized(data):
    return struct.pack("<i", len(data)) + data


def compile_story(path, text=None):
    """Raises StoryError, with file and line, for anything that the format cannot play. `text` stands in for the file."""
    story = read_source(Path(path).read_text(encoding="utf-8") if text is None else text, str(path))
    is_vertical = story.format == "vertical"
    index, packed, served = (vertical if is_vertical else scenario).write(story)
    choices = [
        {
            "sheet": 1 if is_vertical else sheet,
            "options": [
                {"number": number, "text": o.text, "hearts": o.hearts, "points": o.points, "flag": o.flag}
                for number, o in enumerate(passage.menu.options, 1)
            ],
        }
        for sheet, passage in enumerate(story.menus(), 1)
    ]
    return CompiledStory(story.format, index, sorted(packed), sorted(served), choices)
