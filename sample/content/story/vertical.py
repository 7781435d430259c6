"""Writes a Story as the JSON records of a vertical story.

Only a choice can jump here, so each option gets a run of its own up to the next menu or the end.
"""

import json

from .model import READER, StoryError, expand

PICTURES = "img_s/animation/story/"
TRANSITIONS = {"in": {"black": "1", "white": "2"}, "out": {"black": "3", "white": "4"}}
FADES = {"VISIBLE": "1", "INVISIBLE": "2"}


def write(story):
    return Writer().write(story)


def names(text):
    return expand(text, "first_name", "last_name", colored=True)


class Writer:
    def __init__(self):
        self.records = [{"version": "1"}]
        self.served = set()
        self.menus = []  # (choice record, menu)
        self.particles = None  # as the app's converter carries them from record to record

    def write(self, story):
        self.run(story.passages[0], "the first menu")
        starts = {}
        for record, menu in self.menus:  # grows on the way
            for number, option in enumerate(menu.options, 1):
                if option not in starts:
                    starts[option] = len(self.records)
                    self.run(option.passage, f"{option.where}: this option")
                record[f"SelectText0{number}"] = expand(option.text, "[USER_FIRST_NAME]", "[USER_LAST_NAME]", False)
                record[f"SelectNo0{number}"] = str(starts[option])
        lines = ",\n".join(json.dumps(record, ensure_ascii=False) for record in self.records)
        return f"[\n{lines}\n]\n", (), self.served

    def run(self, passage, what):
        start = len(self.records)
        while True:
            self.records += [self.line(step) for step in passage.steps]
            if not passage.next:
                break
            passage = passage.next
        if len(self.records) == start:
            raise StoryError(f"{what} needs a line of its own")
        self.records.append({"SetId": "1" if passage.menu else "2"})
        if passage.menu:
            self.menus.append((self.records[-1], passage.menu))

    def serve(self, folder, file):
        self.served.add(folder + file)
        return file

    def line(self, step):
        scene = step.scene
        record = {"SetId": "0", **self.characters(scene)}
        if scene.background:
            record["Background_Area"] = self.serve(PICTURES + "background/", scene.background)
        if scene.music:
            record["Sound_Bgm"] = self.serve("audio/bgm/", scene.music)
        else:
            record["Sound_Bgm_Stop"] = "1"
        if "sound" in scene.cues:
            record["Sound_Se"] = self.serve("audio/se/", scene.cues["sound"])
        for cue, codes in TRANSITIONS.items():
            if cue in scene.cues:
                record["Shadow_Area"] = codes[scene.cues[cue]]

        particles = scene.lasting.get("particles")
        if particles:
            record["Effect_Animation"] = particles
            self.serve(PICTURES + "story_effect/", particles + "_img_png01.png")
        elif self.particles:
            record["Effect_Animation_Stop"] = "1"
        self.particles = particles

        if step.kind == "card":
            record["Story_Start_Image_Flag"] = "1"
            record.setdefault("People_Area_1", {})  # without the key the line is no chapter card
        if step.text:
            record["DownName_Area"] = names("{first}" if step.speaker == READER else step.speaker)
            record["DownText_Area"] = names(step.text)
        return record

    def characters(self, scene):
        record = {}
        # The slots are filled from the first: one character stands in the centre, two stand left and right.
        shown = [scene.pictures[place] for place in ("left", "center", "right") if place in scene.pictures]
        for slot, picture in enumerate(shown, 1):
            self.serve(PICTURES + "chara/", picture.file)
            record[f"People_Area_{slot}"] = {"img": picture.file.removesuffix(".png"), "layer": slot}
            if picture.motion:
                record[f"People_Effect_{slot}"] = FADES[picture.motion["visibility"]]
        for key, file in zip(("People_Area_Base", "People_Area_Face"), scene.lasting.get("figure", ())):
            if file:
                record[key] = self.serve(PICTURES + "chara/", file)
        return record
