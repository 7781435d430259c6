"""Writes a Story as scenario XML.

The format has no jumps. A sheet holds one menu, whose options lead to steps of the same sheet, and each option names
the sheet that follows its branch. So every passage that ends in a menu gets a sheet, the closing passage gets the last
one, and whatever else an option leads through is copied into its branch.
"""

from pathlib import PurePath
from xml.etree import ElementTree

from .model import READER, Scene, Step, StoryError, expand

NO_NAME = 31
LAYERS = {
    "back": "TEXT_ACCESSORY_1",
    "front": "TEXT_ACCESSORY_2",
    "near": "TEXT_ACCESSORY_3",
    "left": "TEXT_CHARIMGL",
    "right": "TEXT_CHARIMGR",
}
SWAPS = {"bg": "BG_IMG", "back": "ACCESSORY1", "front": "ACCESSORY2", "left": "CHARA_LEFT", "right": "CHARA_RIGHT"}
STYLES = {"confirm": "WITH_CONFIRM", "pictures": "IMAGE", "game": "ANIMATION"}
TRANSITIONS = {
    "in": {"black": "FADE_IN", "white": "WHITE_IN", "shutter": "IN", "wink": "WINK_IN", "slow-wink": "WINK_IN_SLOWLY"},
    "out": {"black": "FADE_OUT", "white": "WHITE_OUT", "shutter": "OUT", "wink": "WINK_OUT"},
}
EFFECTS = {
    "flash": ("TEXT_FLASH", "YES"),
    "shake": ("TEXT_CHAR_VIVE", "YES"),
    "vibrate": ("TEXT_DEVICE_VIVE", "YES"),
    "big": ("TEXT_SIZE", "BIG"),
    "tremble": ("TEXT_STR_VIVE", "YES"),
}
MEDIA = {"sound": "TEXT_SE", "voice": "TEXT_EFFECT_13", "movie": "TEXT_MOVIE"}
PARTICLES = {
    "drop": [f"TEXT_DOWN_{part}" for part in ("IMG", "LAYER", "VOLUME", "SPEED")],
    "smoke": [f"TEXT_UP_{part}" for part in ("IMG", "LAYER", "VOLUME", "SPEED")],
    "rain": [f"TEXT_EFFECT_{number:02}" for number in range(1, 5)],
    "fire": [f"TEXT_EFFECT_{number:02}" for number in range(5, 9)],
    "spark": [f"TEXT_EFFECT_{number:02}" for number in range(9, 13)],
}


def write(story):
    return Writer(story).write()


def add(parent, name, elements):
    element = ElementTree.SubElement(parent, name)
    for key, value in elements.items():
        ElementTree.SubElement(element, key).text = str(value)
    return element


class Writer:
    def __init__(self, story):
        self.story = story
        self.packed, self.served = set(), set()
        self.speakers = {}  # name: (index, pictures)
        self.hidden_media = {}  # file: element
        self.sheets = {passage: number for number, passage in enumerate(story.menus(), 1)}
        if self.sheets and story.passages[-1].steps:
            self.sheets[story.passages[-1]] = len(self.sheets) + 1

    def write(self):
        game = ElementTree.Element("GAME")
        ElementTree.SubElement(game, "GAME_NAME").text = self.story.title
        ElementTree.SubElement(game, "APP_NAME").text = self.story.id
        names, scenarios = ElementTree.SubElement(game, "NAMES"), ElementTree.SubElement(game, "SCENARIOS")

        opening, _ = self.follow(self.story.passages[0])
        sheets = [self.sheet(number, passage, opening) for passage, number in self.sheets.items()]
        sheets = sheets or [({"SCENARIO_ID": 1}, self.branch(opening))]
        # The app fetches only the first sound that a step names, so each that the music hides gets a step of its
        # own, behind the end where nobody reads it.
        sheets[-1][1].extend({element: file, "TEXT_TEXT": ""} for file, element in self.hidden_media.items())
        for head, steps in sheets:
            texts = ElementTree.SubElement(add(scenarios, "SCENARIO", head), "TEXTS")
            for number, step in enumerate(steps, 1):
                add(texts, "TEXT", {"TEXT_NO": number, **step})

        for name, (index, pictures) in self.speakers.items():
            shown = self.expand("{first}" if name == READER else name)
            speaker = add(names, "NAME", {"VIEW_INDEX": index, "VIEW_NAME": shown})
            images = ElementTree.SubElement(speaker, "IMAGE_LIST")
            for picture in sorted(pictures):
                ElementTree.SubElement(images, "IMAGE").text = picture
        ElementTree.indent(game)
        return ElementTree.tostring(game, encoding="unicode") + "\n", self.packed, self.served

    def follow(self, passage):
        """The steps from `passage` up to the next sheet, and that sheet's passage (None at the end)."""
        steps = []
        while passage and not (passage.menu or (steps and passage in self.sheets)):
            steps += passage.steps
            passage = passage.next
        return steps, passage

    def branch(self, steps, ends=True, entered=True):
        # The novel view leaves out the step that the cursor stands on when a run of lines begins.
        lead = [Step("pause", Scene())] if entered and self.story.format == "novel" else []
        written = [self.step(step) for step in lead + steps]
        if ends:
            written[-1]["TEXT_END"] = "YES"
        return written

    def sheet(self, number, passage, opening):
        menu = passage.menu
        steps = self.branch((opening if number == 1 else []) + passage.steps, ends=not menu, entered=number == 1)
        head = {"SCENARIO_ID": number}
        if not menu:
            return head, steps
        head["SELECT_BEGIN_NO"] = len(steps)
        if menu.style:
            head["SELECT_PATTERN"] = STYLES[menu.style]
        if menu.game:
            head["SELECT_ANIMATION"] = menu.game
        for letter, option in zip("ABCDEFGH", menu.options):
            branch, following = self.follow(option.passage)
            if not branch:
                raise StoryError(f"{option.where}: this option needs a line of its own")
            key = "SELECT_" + letter
            head[key] = self.expand(option.text)
            head[key + "_POINT"] = option.points
            head[key + "_NO"] = len(steps) + 1
            head[key + "_NEXT_ID"] = self.sheets.get(following, len(self.sheets) + 1)
            for suffix, file in ("_IMG", option.picture), ("_PARTICLE_IMG", option.particle):
                if file:
                    head[key + suffix] = self.pack(file)
            steps += self.branch(branch)
        return head, steps

    def expand(self, text):
        return expand(text, "[USER_FIRST_NAME]", "[USER_LAST_NAME]", self.story.format == "stage")

    def pack(self, file):
        self.packed.add(file.removesuffix(".swf") + ".bytes" if file.endswith(".swf") else file)
        return file

    def serve(self, file):
        self.served.add(file)
        return file

    def speaker(self, name):
        count = len(self.speakers)
        return self.speakers.setdefault(name, (count + (count >= NO_NAME), set()))

    def step(self, step):
        scene = step.scene
        elements = {**self.background(scene), **self.pictures(scene), **self.sounds(scene), **self.effects(scene)}
        return {**elements, **self.text(step), **scene.cues.get("elements", {})}

    def text(self, step):
        if step.kind == "pause":
            return {"TEXT_MODE": "FULL"}
        if step.kind == "silent":
            return {"TEXT_TEXT": ""}
        elements, text = {}, self.expand(step.text)
        if step.kind == "page":
            self.serve(step.speaker + "_page.png")
        elif step.speaker and self.story.format == "novel":
            text = f": “{text}”"  # the view puts nothing between name and words
        elif step.speaker and self.story.format == "chat":
            # The app learns from these two elements which icon and stamp to fetch.
            icon = "icon_heroine.png" if step.speaker == READER else step.speaker + "_icon.png"
            elements["TEXT_CHARIMGL"] = self.serve(icon)
            if step.kind == "stamp":
                elements["TEXT_ACCESSORY_2"], text = self.serve(text), f"<{text}>"
            elif not (text.startswith("(") and text.endswith(")")):
                text = f'"{text}"'
        index = self.speaker(step.speaker)[0] if step.speaker else NO_NAME
        return {**elements, "TEXT_TEXT": f"[{index}]{text}"}

    def background(self, scene):
        if not scene.background:
            return {}
        elements = {"TEXT_BACKIMG": self.pack(scene.background)}
        if "scroll" in scene.cues:
            elements["TEXT_SCROLL"] = scene.cues["scroll"]
            path = PurePath(scene.background)
            if path.stem[-1] in "ab":  # one half of a pair that the stage joins
                for half in "ab":
                    self.pack(path.stem[:-1] + half + path.suffix)
        moving = scene.cues.get("framing", {})
        for key, end in scene.framing.items():
            elements[f"TEXT_BACKIMG_{key.upper()}_START"] = moving.get(key, end)
            elements[f"TEXT_BACKIMG_{key.upper()}_END"] = end
        if moving:
            elements["TEXT_BACKIMG_TIME"] = moving["time"]
        return elements

    def pictures(self, scene):
        elements = {}
        for place, picture in scene.pictures.items():
            elements[LAYERS[place]] = self.pack(picture.file)
            if picture.owner:
                self.speaker(picture.owner)[1].add(picture.file)
            size = {"scale": picture.size} if picture.size not in ("", "M") else {}
            for key, value in {**size, **picture.motion}.items():
                elements[f"{LAYERS[place]}_{key.upper()}"] = value
        return elements

    def sounds(self, scene):
        elements = {"TEXT_VOICE": self.serve(scene.music)} if scene.music else {}
        for cue, element in MEDIA.items():
            if cue in scene.cues:
                if elements:
                    self.hidden_media[scene.cues[cue]] = element
                elements[element] = self.serve(scene.cues[cue])
        if "music" in scene.cues:
            elements["TEXT_VOICE_CHANGE_MODE"] = scene.cues["music"]
        return elements

    def effects(self, scene):
        cues, lasting = scene.cues, scene.lasting
        elements = dict(element for cue, element in EFFECTS.items() if cue in cues)
        elements.update(("TEXT_BLIND", codes[cues[cue]]) for cue, codes in TRANSITIONS.items() if cue in cues)
        if "filter" in lasting:
            elements["TEXT_EFFECT"] = lasting["filter"]
        if "object" in lasting:
            elements["LOAD_PREFAB"] = lasting["object"]
        if "particles" in lasting:
            kind, file, *settings = lasting["particles"]
            elements.update(zip(PARTICLES[kind], (self.pack(file), *settings)))
        if "swap" in lasting:
            layer, file, speed = lasting["swap"]
            elements.update(TEXT_CHANGE_CLASS=SWAPS[layer], TEXT_CHANGE_IMG=self.pack(file), TEXT_CHANGE_SPEED=speed)
        return elements
