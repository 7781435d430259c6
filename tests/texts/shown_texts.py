"""The slips that a reader takes for faults, looked for in every text the app can show: the message tables, the
texts that code shows or fills in, the layouts' own texts and what the local service words for a reader.

A Japanese letter has no place in an English text; a number does not run into a word ("Episode 1will", "until1/21");
a colour tag is not put twice in a row. Misspellings are left to the eye.
"""

import html
import json
import re
import sys
import unittest
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Letters of the Japanese scripts; the middle dot, long mark, full-width signs and brackets are not among them.
JAPANESE = re.compile(r"[\u3041-\u3096\u30a1-\u30fa\u3400-\u4dbf\u4e00-\u9fff\uff66-\uff9d]")
TAG = r"\[(?:[0-9a-fA-F]{6}(?:[0-9a-fA-F]{2})?|-|/?(?:b|i|u|s|c|sub|sup|url(?:=[^\]]*)?))\]"
COLOUR_TWICE = re.compile(r"(\[[0-9a-fA-F]{6,8}\])\1", re.IGNORECASE)
PLACEHOLDER = re.compile(r"\{\d+(?:,-?\d+)?(?::[^{}]*)?\}")
# A digit against a word, either way round; an ordinal ("1st"), a count of hours ("24h") and a times sign ("x3") are
# no slip.
RUN_TOGETHER = re.compile(r"[0-9](?!(?:st|nd|rd|th|h)\b)[A-Za-z]|(?<=[A-Za-z])[A-Za-z][0-9]")

# A number followed by a counted word in its plural alone: "{0} Votes" reads "1 Votes". The count style
# "{0} {0:Vote|Votes}" makes it agree, and "(s)" stands as it is written.
UNCOUNTED = re.compile(r"(?:\{\d+(?::[^{}|]*)?\}|(?<![\d,.])1)(?:\s|" + TAG + r")*(?:more\s+|daily\s+)?"
                       r"(?:coins|hearts|votes|times|days|hours|minutes|stories|months|logins|pts|tickets|keys)\b",
                       re.IGNORECASE)

# Texts that hold Japanese on purpose, by the name they are given in the code: whole Japanese texts of the kind the
# service's operators write, never an English sentence with a Japanese word in it.
JAPANESE_TEXTS = {
    "AccountRestoreFailed",  # the account restore's message, in Japanese as a whole
    "VerticalScriptError",  # the vertical story's failed download, in Japanese as a whole
    "LocalPushBeginnerHeartAnother",  # a reminder written in Japanese as a whole
    "kHeartsText",  # the notification's own texts, in Japanese as a whole
    "kBonusText",
    "ErrorText",  # texts of the error log
    "kErrorText",
    "speechMarks",  # the marks that a novel's line is searched for, not shown
}
# Folders whose texts no reader sees: the developers' panel and the names that logs give to places.
UNSHOWN_FOLDERS = ("app/personal/debug/", "app/data/logs/")
# Whatever a log call is handed goes to developers, as does the text a record logs when it is read too early.
LOG_CALL = re.compile(r"(?:\bLog\w*|Debug::\w+|\bChecked<\w+>)\s*\(")
ROUTE_NAME = re.compile(r"\bROUTE_\w+")
# Formats whose first value is a colour tag, not a number.
TAG_VALUES = {"StoryRelease", "StoryRemaining"}
# Formats whose value before a counted word is a name: "The Jace stories you have read".
NAME_VALUES = {"MyRoomLevelUpFirstChara"}
# The token that a character's comment names the reader by; it is replaced before anything is shown.
HEROINE_TOKEN = "【ヒロイン】"
# Calls whose literal argument is shown.
SHOWN_CALL = re.compile(
    r"(?:\bFormat|\bSetText|\bTell|\bAsk|\bShowSmallPopupMessage|\bShowPopupMessage|\bShowPopup)\s*\(\s*$"
    r"|\bconstexpr\s+char\s+\w+\[\]\s*=\s*$")  # and the texts that a feature keeps beside its code


@dataclass
class Text:
    where: str
    name: str
    value: str
    context: str  # what comes before it in its statement


ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "0": "\0", "?": "?"}


def literals(source: str):
    """The string literals of a C++ source, each run of adjacent ones joined, with the line they start on."""
    i, line, n = 0, 1, len(source)
    statement_start = 0
    current = None  # [start_line, value, context, end]
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            end = source.find("\n", i)
            i = n if end < 0 else end
            continue
        if source.startswith("/*", i):
            end = source.find("*/", i + 2)
            line += source.count("\n", i, end)
            i = n if end < 0 else end + 2
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^(]*)\(', source[i:i + 20])
        if raw and (i == 0 or not (source[i - 1].isalnum() or source[i - 1] == "_")):
            close = ")" + raw.group(1) + '"'
            end = source.find(close, i + raw.end())
            line += source.count("\n", i, end)
            i = end + len(close)
            continue
        if c == "'" and not (i > 0 and source[i - 1].isalnum()):
            j = i + 1
            while j < n and source[j] != "'":
                j += 2 if source[j] == "\\" else 1
            i = j + 1
            continue
        if c == '"':
            j, value = i + 1, []
            while source[j] != '"':
                if source[j] == "\\":
                    nxt = source[j + 1]
                    if nxt == "u":
                        value.append(chr(int(source[j + 2:j + 6], 16)))
                        j += 6
                    elif nxt == "U":
                        value.append(chr(int(source[j + 2:j + 10], 16)))
                        j += 10
                    elif nxt == "x":
                        hexdigits = re.match(r"[0-9a-fA-F]+", source[j + 2:]).group(0)
                        value.append(chr(int(hexdigits, 16)))
                        j += 2 + len(hexdigits)
                    else:
                        value.append(ESCAPES.get(nxt, nxt))
                        j += 2
                else:
                    value.append(source[j])
                    j += 1
            text = "".join(value)
            if current and not source[current[3]:i].strip():
                current[1] += text
            else:
                if current:
                    yield current[0], current[1], current[2]
                current = [line, text, source[statement_start:i], 0]
            current[3] = j + 1
            i = j + 1
            continue
        if c == "#" and not source[statement_start:i].strip():
            end = source.find("\n", i)  # a line for the preprocessor: its file names are no texts
            i = n if end < 0 else end
            continue
        if c in ";{}":
            statement_start = i + 1
        if c == "\n":
            line += 1
        i += 1
    if current:
        yield current[0], current[1], current[2]


def name_of(context: str) -> str:
    found = re.search(r"(\w+)\s*(?:\[\s*\])?\s*=\s*$", context) or re.search(r"(\w+)\s*=\s*[^=]*$", context)
    return found.group(1) if found else ""


def source_texts():
    for folder in ("app", "framework", "platform"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            relative = path.relative_to(ROOT).as_posix()
            for line, value, context in literals(path.read_text(encoding="utf-8")):
                yield Text(f"{relative}:{line}", name_of(context), value, context)


def is_message_table(text: Text) -> bool:
    return text.where.split(":")[0].endswith("Message.h")


def is_unshown(text: Text) -> bool:
    return (text.where.startswith(UNSHOWN_FOLDERS) or bool(LOG_CALL.search(text.context)) or
            bool(ROUTE_NAME.search(text.context)) or text.name in JAPANESE_TEXTS)


def prose(value: str, name: str = "") -> str:
    """The words as they read: without markup, each value a number."""
    value = re.sub(TAG, "", value)
    value = PLACEHOLDER.sub("" if name in TAG_VALUES else "1", value)
    return re.sub(r"%[-0-9.]*[dsfx]", "1", value)  # the service's own formats


def layout_texts():
    for path in sorted((ROOT / "assets").rglob("*.xml")):
        relative = path.relative_to(ROOT).as_posix()
        if "/Debug/" in relative:
            continue
        source = path.read_text(encoding="utf-8")
        # Layouts are read by their own reader, which takes what a strict one refuses; their texts are attributes.
        for found in re.finditer(r'\s(text|label|title)="([^"]*)"', source):
            value = html.unescape(found.group(2))
            element = re.search(r"<(\w+)[^<]*$", source[:found.start()])
            # A piece's attributes are its parameters, and a piece's "text" may be a skin's colour such as "text2".
            is_parameter = (element and element.group(1) == "Piece") or re.fullmatch(r"[a-z]+[0-9]", value)
            if value and "$" not in value and not is_parameter:
                line = source.count("\n", 0, found.start()) + 1
                yield Text(f"{relative}:{line}", found.group(1), value, "")


def service_texts():
    for path in sorted((ROOT / "sample" / "server").rglob("*.cpp")):
        relative = path.relative_to(ROOT).as_posix()
        for line, value, context in literals(path.read_text(encoding="utf-8")):
            yield Text(f"{relative}:{line}", name_of(context), value, context)
    for path in sorted((ROOT / "sample" / "catalogue").rglob("*.json")):
        relative = path.relative_to(ROOT).as_posix()

        def walk(value, key=""):
            if isinstance(value, dict):
                for k, v in value.items():
                    yield from walk(v, k)
            elif isinstance(value, list):
                for v in value:
                    yield from walk(v, key)
            elif isinstance(value, str):
                yield Text(f"{relative} {key}", key, value, "")

        yield from walk(json.loads(path.read_text(encoding="utf-8")))


def slips(texts, sentences_only: bool, checks_runs):
    found = []
    for text in texts:
        value = text.value.replace(HEROINE_TOKEN, "")
        if JAPANESE.search(value):
            found.append(f"{text.where} {text.name}: Japanese in {text.value!r}")
        if COLOUR_TWICE.search(text.value):
            found.append(f"{text.where} {text.name}: a colour tag twice in {text.value!r}")
        words = prose(text.value, text.name)
        if checks_runs(text) and text.name not in NAME_VALUES and (found_count := UNCOUNTED.search(text.value)):
            found.append(f"{text.where} {text.name}: {found_count.group(0)!r} does not agree with one in {text.value!r}")
        if checks_runs(text) and (not sentences_only or " " in words.strip()):
            for run in RUN_TOGETHER.finditer(words):
                found.append(f"{text.where} {text.name}: {run.group(0)!r} runs together in {text.value!r}")
    return found


class ShownTextsTest(unittest.TestCase):
    def test_the_scanner_finds_each_kind_of_slip(self):
        source = ('inline constexpr char A[] = "Starting from Episode 1will";\n'
                  'inline constexpr char B[] =\n    "Try it " "until[ce5396]{0}/{1}";\n'
                  'inline constexpr char C[] = "[0e1438][0E1438]Saved.";\n'
                  'Label("x").SetText(Format("{0}  {1}\\u8a71", a, b));\n'
                  'Debug::Log("\\u8a71 is fine here");\n'
                  'inline constexpr char D[] = "[ce5396][b]{0}[/b][0e143a] {0:time|times} left  x {0:D2}";\n'
                  'inline constexpr char E[] = "[212D7C]for [-][E52A90]{1}[-][212D7C] Votes.[-] {0} day(s) left";\n'
                  'inline constexpr char F[] = "Buy [b]1[/b] times or 10 times, 1 Hour";\n')
        texts = [Text(f"app/x/XMessage.h:{line}", name_of(context), value, context)
                 for line, value, context in literals(source)]
        self.assertEqual([t.name for t in texts], ["A", "B", "C", "", "", "", "D", "E", "F"])
        self.assertEqual(texts[1].value, "Try it until[ce5396]{0}/{1}")
        found = slips([t for t in texts if not is_unshown(t)], False, lambda t: True)
        self.assertEqual(len(found), 6, found)
        self.assertIn("'1w'", found[0])
        self.assertIn("'l1'", found[1])
        self.assertIn("twice", found[2])
        self.assertIn("Japanese", found[3])
        self.assertIn("does not agree", found[4])
        self.assertIn("'1[/b] times' does not agree", found[5])

    def test_the_message_tables_and_the_texts_that_code_shows(self):
        texts = [t for t in source_texts() if not is_unshown(t)]
        self.assertGreater(sum(is_message_table(t) for t in texts), 1000)
        # Outside the tables a text without a blank is a path or a name more often than words.
        shown = lambda t: is_message_table(t) or (bool(SHOWN_CALL.search(t.context)) and " " in t.value.strip())
        self.assertEqual(slips(texts, False, shown), [])

    def test_the_layouts_own_texts(self):
        texts = list(layout_texts())
        self.assertGreater(len(texts), 100)
        self.assertEqual(slips(texts, False, lambda t: True), [])

    def test_what_the_local_service_words_for_a_reader(self):
        self.assertEqual(slips(service_texts(), True, lambda t: True), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[1:])
