"""The scripts of ../../stories, with all that the app fetches for them and the menus that the service reads."""

import json
from dataclasses import dataclass
from pathlib import Path, PurePath

import catalogue
from art import comic
from materials import material, person, place_and_time, wallpaper
from pipeline import Data, Job, Picture, hosted
from pipeline.cache import Cache
from pipeline.jobs import ffmpeg
from story import CompiledStory, compile_story
from story.model import READER
from story.source import read_source

SOURCES = Path(__file__).resolve().parents[2] / "stories"
PANELS_A_PAGE = 4
WALLPAPER, HEADER = (540, 960), (960, 170)


@dataclass(frozen=True)
class Script(Job):
    """The pictures that it packs come from the cache, so a title's chapters share the making of them."""

    compiled: CompiledStory
    parts: dict  # file name: job

    def key(self):
        return Data(repr((self.compiled.index, [(name, job.key()) for name, job in self.parts.items()]))).key()

    def make(self, target):
        def read(name):
            job = self.parts[name]
            return Cache.of_user().fetch(job.key() + PurePath(name).suffix, job).read_bytes()

        target.write_bytes(self.compiled.script(read))


@dataclass(frozen=True)
class Print(Job):
    """A .png of 256 colours, for large pictures that the app knows only under that suffix."""

    picture: Picture

    def make(self, target):
        self.picture.make(full := target.with_name("full.png"))
        ffmpeg("-i", full, "-filter_complex", "split[a][b];[a]palettegen[p];[b][p]paletteuse=bayer:3", target)


def _panel(title, story, step):
    scene = place_and_time(step.scene.background)
    if step.speaker:
        [picture] = [shown for shown in step.scene.pictures.values() if shown.owner == step.speaker]
        name, expression = PurePath(picture.file).stem.split("_")
        return comic.speech_panel(title, scene, person(title, name), expression, step.text)
    if "big" in step.scene.cues:
        return comic.couple_panel(title, scene, catalogue.character(story.character), step.text)
    return comic.narration_panel(title, scene, step.text)


def _pages(title, story, source, stem):
    """By page number. A panel shows only its speaker, so the stage is emptied after every line."""
    text = source.read_text(encoding="utf-8").replace("\n", "\n@hide all\n")
    panels = [_panel(title, story, step) for step in read_source(text, str(source)).passages[0].steps]
    starts = range(0, len(panels), PANELS_A_PAGE)
    return {f"{stem}{n:02}": comic.page(panels[at : at + PANELS_A_PAGE]) for n, at in enumerate(starts, 1)}


def _materials(title):
    return f"dlc/common/1.0.0/{title.id}/"


def _script(title, story, source, stem):
    if source.suffix == ".comic":
        pages = _pages(title, story, source, stem)
        compiled = compile_story(source, "@format comic\n@page " + " ".join(pages))
        header = wallpaper(title, story.art, HEADER)
        yield f"dlc/{title.id}/chatfiction_header_{stem}.png", Print(header)
        for number, svg in pages.items():
            yield f"dlc/{title.id}/{number}_page.png", Print(Picture(svg))
    else:
        compiled = compile_story(source)
        folder = f"contents/{title.domain}/" if compiled.format == "vertical" else _materials(title)
        for path in compiled.served:
            yield folder + path, material(title, story, path)
    # A novel may have a chapter told as a chat, with a script of its own, which the richer world's catalogue names.
    if compiled.format != story.presentation and not (story.presentation == "novel" and compiled.format == "chat"):
        raise ValueError(f"{source}: the catalogue has this as a {story.presentation} story")

    folder = "json/story" if compiled.format == "vertical" else f"gstory/{story.id}/scripts"
    parts = {name: material(title, story, name) for name in compiled.packed}
    yield f"contents/{title.domain}/{folder}/{stem}{compiled.suffix}", Script(compiled, parts)
    if compiled.choices:
        yield f"menus/{stem}.json", Data(json.dumps(compiled.choices))


def _has_chat(story):
    """A chat story, or one with a chapter told as a chat."""
    return story.presentation == "chat" or any(_told_as(source, story) == "chat" for source, _ in _sources(story))


def _told_as(source, story):
    """The format that a source names on its first line, which may differ from its story's for one chapter."""
    first = source.read_text(encoding="utf-8").split("\n", 1)[0]
    return first.removeprefix("@format ").strip() if first.startswith("@format ") else story.presentation


def _surroundings(title, story):
    """What the app asks for by a fixed name."""
    if story.presentation in ("novel", "chat", "comic"):
        yield "background_img.png", Print(wallpaper(title, title.art, WALLPAPER))
    if _has_chat(story):
        yield f"chatfiction_background_{story.id}.png", Print(wallpaper(title, story.art, WALLPAPER))


def _sources(story):
    """A story's scripts, with the ids they go by. A story that tells another's (`scriptsOf`) takes them renumbered,
    those of its own chapters only."""
    told = str(getattr(story, "scriptsOf", story.id))
    chapters = len(story.chapters) + len(getattr(story, "secretChapters", []))
    for source in sorted(SOURCES.glob(f"{told}/*")):
        rest = source.stem.removeprefix(told)
        if told == str(story.id) or int(rest[0]) <= chapters:
            yield source, str(story.id) + rest


def outputs():
    for title in catalogue.TITLES:
        for story in title.stories + getattr(title, "roomStories", []):
            for source, stem in _sources(story):
                yield from (hosted(path, job) for path, job in _script(title, story, source, stem))
            yield from (hosted(_materials(title) + name, job) for name, job in _surroundings(title, story))
