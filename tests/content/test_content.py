"""The content build's bookkeeping, and slips that are easy to make in its sources."""

import tempfile
import unittest
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import catalogue
from pipeline import Data, Job, Picture, built_in, hosted
from pipeline.cache import Cache
from pipeline.tree import update
from sound import TUNES


@dataclass(frozen=True)
class Counted(Job):
    """Leaves a mark in `tally` each time it is made."""

    tally: Path

    def make(self, target):
        with self.tally.open("a") as marks:
            marks.write("x")
        target.write_text("made")


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.share = self.folder / "share"
        self.cache = Cache(self.folder / "cache")

    def build(self, *outputs):
        return update(self.share, outputs, self.cache)

    def files(self):
        return {file.relative_to(self.share).as_posix(): file.read_text() for file in self.share.rglob("*.txt")}

    def test_writes_only_what_changed_and_prunes_the_rest(self):
        kept = hosted("kept.txt", Data("same"))
        self.assertEqual(self.build(kept, hosted("old/gone.txt", Data("1")), built_in("edited.txt", Data("1"))), 3)
        self.assertEqual(self.build(kept, built_in("edited.txt", Data("2"))), 1)
        self.assertEqual(self.files(), {"content/kept.txt": "same", "generated/edited.txt": "2"})
        self.assertFalse((self.share / "content/old").exists())
        (self.share / "content/kept.txt").unlink()
        self.assertEqual(self.build(kept), 1)

    def test_builds_that_share_a_cache_make_a_file_once(self):
        tally = self.folder / "tally"
        outputs = [hosted("a.txt", Counted(tally))]
        with ProcessPoolExecutor(3) as pool:
            builds = [pool.submit(update, self.share / name, outputs, self.cache) for name in "abc"]
        self.assertEqual([build.result() for build in builds], [1, 1, 1])
        self.assertEqual(list(self.files().values()), ["made"] * 3)
        self.assertEqual(tally.read_text(), "x")

    def test_a_failed_build_names_the_file_and_is_not_trusted_later(self):
        self.build(hosted("a.txt", Data("1")))
        for _ in range(2):
            with self.assertRaisesRegex(RuntimeError, "broken.png"):
                self.build(hosted("a.txt", Data("2")), hosted("broken.png", Picture("<svg")))
        self.build(hosted("a.txt", Data("1")))
        self.assertEqual(self.files(), {"content/a.txt": "1"})

    def test_refuses_two_different_files_for_one_path(self):
        with self.assertRaises(ValueError):
            self.build(hosted("a.txt", Data("1")), hosted("a.txt", Data("2")))


def luminance(color):
    red, green, blue = (((level / 255 + 0.055) / 1.055) ** 2.4 for level in bytes.fromhex(color[1:]))
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue + 0.05


class SourcesTest(unittest.TestCase):
    def test_ids_and_keys_are_unique(self):
        stories = [story for title in catalogue.TITLES for story in title.stories]
        people = [person for title in catalogue.TITLES for person in (title.heroine, *title.characters)]
        for names in (
            [story.id for story in stories],
            [chapter.id for story in stories for chapter in story.chapters],
            [person.id for person in people],
            [person.key for person in people],
        ):
            self.assertEqual(len(names), len(set(names)))

    def test_every_title_is_readable_in_its_own_colours(self):
        for title in catalogue.TITLES:
            for text, ground in ((0, 0), (0, 2), (1, 1), (1, 3), (2, 2), (3, 2)):
                dark, light = sorted((luminance(title.textColors[text]), luminance(title.bgColors[ground])))
                self.assertGreater(light / dark, 4, (title.domain, text, ground))

    def test_every_story_has_a_catch_line_of_its_own(self):
        # Lists show it on one line in pink above the synopsis, so it must be short and say something else.
        for title in catalogue.TITLES:
            for story in title.stories + getattr(title, "roomStories", []):
                catch = getattr(story, "catch", "")
                self.assertTrue(0 < len(catch) <= 50, (story.id, catch))
                self.assertNotEqual(catch, story.caption, story.id)

    def test_every_melody_fills_its_bars(self):
        for name, tune in TUNES.items():
            self.assertEqual([len(bar) for bar in tune.melody.split()], [len(tune.figure)] * len(tune.chords), name)
