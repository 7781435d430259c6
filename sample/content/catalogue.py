"""The sample catalogue, as recipes read it: the JSON of ../catalogue/titles with its keys as attributes."""

import json
from pathlib import Path
from types import SimpleNamespace

_FOLDER = Path(__file__).resolve().parent.parent / "catalogue" / "titles"


def _read(file):
    return json.loads(file.read_text(encoding="utf-8"), object_hook=lambda keys: SimpleNamespace(**keys))


TITLES = sorted(map(_read, _FOLDER.glob("*.json")), key=lambda title: title.id)
_PEOPLE = [person for title in TITLES for person in (title.heroine, *title.characters)]


def title(domain):
    return {title.domain: title for title in TITLES}[domain]


def character(id_or_key):
    """A love interest or heroine, by id (11) or key ("rowan")."""
    return {name: person for person in _PEOPLE for name in (person.id, person.key)}[id_or_key]
