"""Reads the source text into a Story. Each `@command` is the method `do_command` of the reader."""

import copy
import inspect
import re
import shlex

from .model import Menu, Option, Passage, Picture, Scene, Step, Story, StoryError

FORMATS = ("stage", "vertical", "novel", "chat", "comic")
PLACES = ("left", "center", "right")
PROPS = ("back", "front", "near")
MOVES = """LR_THROUGH RL_THROUGH TB_THROUGH BT_THROUGH LC_IN RC_IN TC_IN BC_IN CL_OUT CR_OUT CT_OUT CB_OUT LR_NEAR
    RL_NEAR BT_NEAR TB_NEAR LR_SHAKE BT_SHAKE LCL_CUTIN LCR_CUTIN RCL_CUTIN RCR_CUTIN TCT_CUTIN TCB_CUTIN BCT_CUTIN
    BCB_CUTIN""".split()
SCALES = "S M L LL S_M M_S M_L L_M M_LL LL_M L_LL LL_L".split()
VISIBILITIES = "VISIBLE_SOON VISIBLE INVISIBLE TWINKLE IN_OUT OUT_IN".split()
SWAP_SPEEDS = "FAST MIDDLE SLOW FLASH_FAST FLASH_MIDDLE FLASH_SLOW".split()
ANCHORS = "C L R T B LT LB RT RB".split()
SPEECH = re.compile(r"([^:()]+?)(?: \((\w+)\))?: +(.+)")


def read_source(text, name):
    return Reader(text, name).read()


def only(*formats):
    def mark(command):
        command.formats = formats
        return command

    return mark


class Reader:
    def __init__(self, text, name):
        self.name = name
        self.lines = [
            (number, len(line) - len(line.lstrip()), line.strip())
            for number, line in enumerate(text.expandtabs(4).splitlines(), 1)
            if line.strip() and not line.lstrip().startswith("#")
        ][::-1]
        self.number = 0
        self.indent = 0
        self.story = Story()
        self.scene = Scene()
        self.passage = self.open_passage()  # None where the reading has left by a jump or an end
        self.arrivals = {}  # label not met yet: (line of the first jump, [(passage, scene)])
        self.labels = set()

    def read(self):
        self.read_lines(0)
        self.leave()
        for label, (self.number, _) in self.arrivals.items():
            self.fail(f"there is no label '{label}' below")
        if not any(passage.steps for passage in self.story.passages):
            self.fail("the story has no lines")
        return self.story

    def fail(self, message):
        raise StoryError(f"{self.name}:{self.number}: {message}")

    def one_of(self, word, words):
        for known in words:
            if known.lower() == word.lower():
                return known
        self.fail(f"'{word}' is not one of {', '.join(words)}")

    def number_of(self, word, kind=float):
        try:
            return kind(word)
        except ValueError:
            self.fail(f"'{word}' is not a number")

    def call(self, function, name, text):
        """Calls `function` with the words of `text`; `key=value` words are its keyword arguments."""
        try:
            words = shlex.split(text)
            plain = [word for word in words if "=" not in word]
            named = dict(word.split("=", 1) for word in words if "=" in word)
            inspect.signature(function).bind(*plain, **named)
        except (TypeError, ValueError) as error:
            self.fail(f"{name}: {error}")
        return function(*plain, **named)

    # Lines

    def read_lines(self, indent):
        while self.lines and self.lines[-1][1] >= indent:
            self.number, self.indent, line = self.lines.pop()
            if line.startswith("=="):
                self.label(line.strip("= "))
            elif not self.passage:
                self.fail("nothing leads to this line")
            elif line.startswith("@"):
                self.command(*line[1:].partition(" ")[::2])
            elif line.startswith("* "):
                self.fail("an option needs @choice above it, at the same indent")
            else:
                self.text_line(line)

    def command(self, name, rest):
        function = getattr(self, "do_" + name, None)
        if not function:
            self.fail(f"unknown command @{name}")
        if self.story.format not in getattr(function, "formats", FORMATS):
            self.fail(f"a {self.story.format} story has no @{name}")
        if name == "title":
            function(rest.strip())
        else:
            self.call(function, "@" + name, rest)

    def text_line(self, line):
        if self.story.format == "comic":
            self.fail("a comic has pages, not lines")
        speech = None if line.startswith("|") else SPEECH.fullmatch(line)
        if speech and speech[1] in self.story.cast:
            if speech[2]:
                self.command("show", shlex.join([speech[1], speech[2]]))
            self.add_step("line", speech[1], speech[3])
        elif speech and " " not in speech[1]:
            self.fail(f"'{speech[1]}' is not in the cast (start the line with | if it is narration)")
        elif self.story.format == "chat" and re.search(r'".+"|\(.+\)|<.+>', line):
            self.fail("the chat view would show narration with straight quotes or brackets as a bubble")
        else:
            self.add_step("line", "", line.removeprefix("|").strip())

    def add_step(self, kind, speaker="", text=""):
        scene = self.scene
        self.passage.steps.append(Step(kind, copy.deepcopy(scene), speaker, text))
        if scene.cues.get("music") == "OUT":
            scene.music = ""
        scene.cues = {}
        scene.pictures = {place: picture for place, picture in scene.pictures.items() if not picture.leaving}
        for picture in scene.pictures.values():
            picture.motion = {}

    # Flow

    def open_passage(self):
        self.story.passages.append(Passage())
        return self.story.passages[-1]

    def leave(self):
        """Ends the passage and gives it, with its scene, as a list of ways out: empty if it had ended before."""
        if not self.passage:
            return []
        if self.scene.cues or any(picture.motion for picture in self.scene.pictures.values()):
            self.fail("an effect is still waiting for its line")
        passage, self.passage = self.passage, None
        return [(passage, self.scene)]

    def join(self, ways):
        if ways:
            self.passage = self.open_passage()
            self.scene = copy.deepcopy(ways[0][1])
            for passage, _ in ways:
                passage.next = self.passage

    def label(self, name):
        if name in self.labels:
            self.fail(f"the label '{name}' is used twice")
        self.labels.add(name)
        self.join(self.arrivals.pop(name, (0, []))[1] + self.leave())

    def do_jump(self, label):
        if label in self.labels:
            self.fail("a jump can only go forward")
        self.arrivals.setdefault(label, (self.number, []))[1].extend(self.leave())

    def do_end(self):
        self.leave()

    @only("stage", "vertical", "novel", "chat")
    def do_choice(self, style="", game=""):
        if style and self.story.format != "stage":
            self.fail("only a stage story has menu styles")
        menu = Menu(style and self.one_of(style, ("confirm", "pictures", "game")), game)
        if (menu.style == "game") != bool(game):
            self.fail("a mini-game is written '@choice game TEMPLATE'")
        if self.story.format != "vertical":
            if any(self.passage is o.passage for p in self.story.menus() for o in p.menu.options):
                # The lines so far are a branch of the outer menu, and must stay on that menu's sheet.
                self.passage.next = self.open_passage()
                self.passage = self.passage.next
            self.add_step("silent")  # carries the menu and the stage behind it
        self.passage.menu = menu
        [(_, scene)] = self.leave()
        indent, ways = self.indent, []
        while self.lines and self.lines[-1][1] == indent and self.lines[-1][2].startswith("* "):
            self.number, _, line = self.lines.pop()
            self.passage, self.scene = self.open_passage(), copy.deepcopy(scene)
            self.read_option(menu, line[2:])
            self.read_lines(indent + 1)
            ways += self.leave()
        if not menu.options:
            self.fail("@choice needs options")
        self.join(ways)

    def read_option(self, menu, line):
        line, _, label = line.partition(" -> ")
        text, _, settings = line.partition(" | ")

        def make(*, hearts="0", points="0", flag="", picture="", particle=""):
            hearts, points = self.number_of(hearts, int), self.number_of(points, int)
            where = f"{self.name}:{self.number}"
            return Option(text.strip(), where, self.passage, hearts, points, flag, picture, particle)

        option = self.call(make, "option", settings)
        menu.options.append(option)
        if len(menu.options) > (3 if self.story.format == "vertical" else 8):
            self.fail("too many options")
        if menu.style == "pictures" and not option.picture:
            self.fail("an option of a picture menu needs picture=FILE")
        if option.hearts and self.story.format not in ("stage", "vertical"):
            self.fail(f"a {self.story.format} story has no paid choices")
        if label:
            self.do_jump(label.strip())

    # Heading

    def do_format(self, name):
        if self.story.passages[0].steps or self.scene != Scene():
            self.fail("@format must come first")
        self.story.format = self.one_of(name, FORMATS)

    def do_title(self, title):
        self.story.title = title

    def do_id(self, story_id):
        self.story.id = story_id

    def do_cast(self, name, pictures=""):
        self.story.cast[name] = pictures or name.lower().replace(" ", "_") + "_{}.png"

    # Pictures

    @only("stage", "vertical")
    def do_bg(self, file, *, scroll="", pan="", zoom="", time="4"):
        scene = self.scene
        scene.background, scene.framing = "" if file == "off" else file, {}
        if (scroll or pan or zoom) and self.story.format == "vertical":
            self.fail("the background of a vertical story stands still")
        if scroll:
            scene.cues["scroll"] = self.one_of(scroll, ("L-R", "R-L", "T-B", "B-T"))
        for key, span, read in ("pos", pan, lambda word: self.one_of(word, ANCHORS)), ("scale", zoom, self.number_of):
            if span:
                start, _, end = span.partition(":")
                scene.framing[key] = read(end or start)
                scene.cues.setdefault("framing", {"time": self.number_of(time)})[key] = read(start)

    def animate(self, picture, fade, settings):
        def read(*, move="", scale="", visibility=fade, wait="0", time="0.5"):
            codes = ("motion", move, MOVES), ("scale", scale, SCALES), ("visibility", visibility, VISIBILITIES)
            motion = {key: self.one_of(word, words) for key, word, words in codes if word}
            return motion and {**motion, "warmup": self.number_of(wait), "time": self.number_of(time)}

        if settings and self.story.format == "vertical":
            self.fail("a character of a vertical story can only fade")
        picture.motion = self.call(read, "motion", shlex.join(f"{key}={value}" for key, value in settings.items()))
        if "scale" in picture.motion:
            picture.size = picture.motion["scale"].split("_")[-1]

    def place_of(self, name):
        self.one_of(name, self.story.cast)
        return next((place for place, picture in self.scene.pictures.items() if picture.owner == name), None)

    @only("stage", "vertical")
    def do_show(self, name, *words, **settings):
        pictures = self.scene.pictures
        places = PLACES if self.story.format == "vertical" else ("left", "right")
        old_place = self.place_of(name)
        picture = pictures.pop(old_place, None) or Picture(self.story.cast[name].format("neutral"), name)
        place = old_place or next((place for place in places if place not in pictures), None)
        for word in words:
            if word in PLACES:
                place = self.one_of(word, places)
            elif word != "fade":
                picture.file = self.story.cast[name].format(word)
        if not place or place in pictures:
            self.fail(f"there is no free place for {name}: @hide somebody first")
        if settings or "fade" in words:
            self.animate(picture, "VISIBLE" if "fade" in words else "", settings)
        pictures[place] = picture

    def remove(self, place, fade, settings):
        if place not in self.scene.pictures:
            self.fail("that is not on stage")
        picture = self.scene.pictures[place]
        self.animate(picture, fade and self.one_of(fade, ("fade",)) and "INVISIBLE", settings)
        picture.leaving = True
        if not picture.motion:
            del self.scene.pictures[place]

    @only("stage", "vertical")
    def do_hide(self, name, fade="", **settings):
        for place in [p for p in PLACES if p in self.scene.pictures] if name == "all" else [self.place_of(name)]:
            self.remove(place, fade, settings)

    @only("stage")
    def do_prop(self, layer, file, fade="", **settings):
        layer = self.one_of(layer, PROPS)
        if file == "off":
            return self.remove(layer, fade, settings)
        self.scene.pictures[layer] = Picture(file)
        self.animate(self.scene.pictures[layer], fade and self.one_of(fade, ("fade",)) and "VISIBLE", settings)

    def set_lasting(self, key, word, value):
        if word == "off":
            self.scene.lasting.pop(key, None)
        else:
            self.scene.lasting[key] = value()

    @only("vertical")
    def do_figure(self, body, face=""):
        self.set_lasting("figure", body, lambda: (body, face))

    @only("stage")
    def do_swap(self, layer, file="", speed="middle"):
        layers = ("bg", "back", "front", "left", "right")
        self.set_lasting("swap", layer, lambda: (self.one_of(layer, layers), file, self.one_of(speed, SWAP_SPEEDS)))

    @only("stage")
    def do_object(self, template):
        self.set_lasting("object", template, lambda: template)

    # Effects

    @only("stage")
    def do_filter(self, name):
        self.set_lasting("filter", name, lambda: self.one_of(name, ("SEPIA", "MONO", "NOISE", "WRAP")))

    @only("stage", "vertical")
    def do_particles(self, kind, file="", *, layer="front", volume="normal", speed="middle"):
        def read():
            if self.story.format == "vertical":
                return "storyEffect_" + self.one_of(kind, [str(number) for number in range(42, 56)])
            return (
                self.one_of(kind, ("drop", "smoke", "rain", "fire", "spark")),
                file or self.fail("@particles needs a picture"),
                self.one_of(layer, ("BACK", "FRONT")),
                self.one_of(volume, ("LITTLE", "NORMAL", "MUCH")),
                self.one_of(speed, ("SLOW", "MIDDLE", "FAST")),
            )

        self.set_lasting("particles", kind, read)

    def transition(self, style, *stage_styles):
        return self.one_of(style, ("black", "white") + (stage_styles if self.story.format == "stage" else ()))

    def flush_opening(self):
        """A step has room for one transition only."""
        if "in" in self.scene.cues:
            self.add_step("silent")

    @only("stage", "vertical")
    def do_fadein(self, style="black"):
        self.scene.cues["in"] = self.transition(style, "shutter", "wink", "slow-wink")

    @only("stage", "vertical")
    def do_fadeout(self, style="black"):
        self.flush_opening()
        self.scene.cues["out"] = self.transition(style, "shutter", "wink")
        self.add_step("silent")

    @only("stage")
    def do_effect(self, name, *more):
        for word in (name, *more):
            self.scene.cues[self.one_of(word, ("flash", "shake", "vibrate", "big", "tremble"))] = True

    @only("stage")
    def do_element(self, name, value):
        self.scene.cues.setdefault("elements", {})[name.upper()] = value

    # Sound

    @only("stage", "vertical", "novel", "chat")
    def do_music(self, file, fade=""):
        if fade and (self.one_of(fade, ("fade",)) and self.story.format == "stage"):
            self.scene.cues["music"] = "OUT" if file == "off" else "IN"
        if self.scene.cues.get("music") != "OUT":
            self.scene.music = "" if file == "off" else file

    @only("stage", "vertical")
    def do_sound(self, file):
        self.scene.cues["sound"] = file

    @only("stage")
    def do_voice(self, file):
        self.scene.cues["voice"] = file

    # Steps that are not lines

    @only("stage")
    def do_movie(self, file):
        self.flush_opening()
        self.scene.cues["movie"] = file
        self.add_step("pause")

    @only("stage")
    def do_pause(self):
        self.add_step("pause")

    @only("vertical")
    def do_card(self, name, text):
        self.add_step("card", name, text)

    @only("chat")
    def do_stamp(self, name, file):
        self.add_step("stamp", self.one_of(name, self.story.cast), file)

    @only("comic")
    def do_page(self, page, *more):
        for name in (page, *more):
            self.add_step("page", name)
