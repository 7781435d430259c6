#!/usr/bin/env python3
"""Kills in the middle of the reader's writes: kills.py BIN_FOLDER [KILLS] [KIND ...] [--jobs=N] [--seed=N]

Each kind of write is first made once whole, which gives the time it takes and what it changes. Then each round
makes it again from a fresh install and kills the app or the service (SIGKILL) in the middle of it: at a random moment
of that time, while the service holds back its answer to the write that it has already made, as the app takes in the
answer, or as the service writes its store. A kill that comes once the write is done is tried again at another
moment. The service starts again at once and the app goes on, taking "Retry" where it is offered; a killed app starts
again. Afterwards the account must be the reader's own, the app must hold the
balances and bought stories that the service keeps, the service's ledgers must add up to its balances, what the write
changes must be as it was or as the whole write leaves it (as the whole write leaves it where the app went on), and
no file of the app or of the service may be damaged. KILLS (default 200) are shared among the kinds in turn.
"""
import concurrent.futures
import contextlib
import ctypes
import dataclasses
import json
import os
import pathlib
import random
import re
import select
import shutil
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

BIN = pathlib.Path(sys.argv[1]).resolve()
JOURNEYS = pathlib.Path(__file__).resolve().parent.parent / "journeys"
SHARE = BIN.parent / "share"
HELD_ANSWER_SECONDS = 4
ANSWER_SECONDS = 0.3
MOST_ATTEMPTS = 12
# Values that tell when something happened, which two runs need not share.
MOMENTS = re.compile(r"^(at|date|time|addedAt)$|At$")
LEDGERS = ("coins", "chargedCoins", "coinLedger", "hearts", "chargedHearts", "heartLedger")
# What no write here may lose or give away.
OWNED = ("ownedStories", "ownedChapters", "ownedItems", "gachaItems", "coupons", "icons", "stories")


@dataclasses.dataclass
class Kind:
    """`lead` goes from a fresh install to the moment before the write; `write` makes it, and `done` is what the app
    shows once it is made. `changes` are the service's values that the write changes together."""
    lead: tuple
    write: str
    done: str
    changes: tuple
    call: str | None  # the path of the write's call, if it has one
    # Steps on another device before the lead, whose account the write then takes over.
    elsewhere: tuple = ()
    # Steps after `done`, where it may hold while a failure is still being told.
    settle: tuple = ()


ROOM = (f"include {JOURNEYS}/myroom/room.steps",)
IN_ROOM = (f"include {JOURNEYS}/home/home.steps", "tap Footer/VipButton", 'wait-for "Users without a Monthly Access Pass"',
           "tap OkButton")
TO_GACHA = ("server set gacha.1.freeUsed 1", f"include {JOURNEYS}/gacha/gacha.steps", "tap ActiveGridParent/000/Button",
            "wait-for scene GachaEventTopScene", "wait-for node MultiGachaTexture", "wait 2")
TO_VOTE = (f"include {JOURNEYS}/home/home.steps", "tap VoteButton", "wait-for scene VoteHomeScene", "wait 2",
           "tap VoteRankingButton", "wait-for scene VoteRankingScene", "wait-for node MultiPanel/Grid/1",
           "tap MultiPanel/Grid/1/VoteButton")
MY_PAGE = (f"include {JOURNEYS}/personal/mypage.steps",)
PROFILE = ("server set tutorials.0.27 0", f"include {JOURNEYS}/home/home.steps", "tap Footer/MypageButton",
           "wait-for scene MyPageScene", "wait 2", 'tap "Edit"', 'wait-for "Rules for Profiles"', 'tap "Close"',
           'wait-for "Edit Profile"', "wait 1")

KINDS = {
    "shop-coins": Kind(
        (f"include {JOURNEYS}/home/home.steps", "tap Coins", 'wait-for "Special offer"', "tap HpAppealPopup/CloseButton",
         'wait-for "$2.99"', "wait 1"),
        'tap "$2.99"', '"Purchases cannot be made"', ("packsBought",), None),
    "pass-bonus": Kind(
        ("server set pass.newMonths 4", "server set pass.bonusKind 1", f"include {JOURNEYS}/home/home.steps", "tap Coins",
         'wait-for "Special offer"', "tap HpAppealPopup/CloseButton", 'wait-for "$2.99"', "wait 1", "tap SubscribeTab",
         'wait-for "Change Desired Items"', "wait 1", "scroll-to HalfSelectButton", "tap HalfSelectButton",
         'wait-for "Would you like to change"'),
        "tap YesButton", '"The items you will receive have been changed."', ("pass",),
        "/api/post_subscription_select_api.php"),
    "gacha-draw": Kind(
        ("server set hearts 400", *TO_GACHA, "tap MultiGachaTexture", 'wait-for "Current Hearts：400 > 100"'),
        "tap ExchangeButton", "scene GachaEventPlayScene", ("gacha",), "/api/gacha_play_api.php"),
    "vote": Kind(
        ('server set vote.events.7 {"granted":true,"tickets":12,"tutorials":[1,2]}', *TO_VOTE,
         'wait-for "Current Votes: 12"', 'tap "Vote"', 'wait-for "Cast your vote?"'),
        "tap SendButton", '"Thank you for voting!"', ("vote",), "/api/post_vote_ticket_api.php"),
    "vote-exchange": Kind(
        ('server set vote.events.7 {"granted":true,"tickets":2,"tutorials":[1,2]}', "server set hearts 30", *TO_VOTE,
         'wait-for "Current Votes: 2"', "tap DrumRoll/Box", "wait 1", "tap DrumRoll/RangeList/ScrollView/Grid/10",
         "wait 1", 'tap "Vote"', 'wait-for "You don\'t have enough Votes."', 'tap "Yes"',
         'wait-for "Choose how many Hearts to exchange."', "tap ExchangeButton",
         'wait-for "This exchange cannot be undone."'),
        'tap "Yes"', '"Finished"', ("vote",), "/api/use_vote_ticket_exchange_api.php"),
    "room-key": Kind(
        (*ROOM, "server set myroom.charas.31.level 3", "server set myroom.charas.31.messages.393 1", *IN_ROOM,
         'wait-for "Touch him x 5"', "tap CharaChangeBotton", 'wait-for "Hang out with him"', "tap ItemGrid/002",
         'wait-for "does not have"', 'tap "Yes"', 'wait-for "Would you like to use a room key"', 'tap "Use key"',
         'wait-for "You don\'t have a room key."', "tap MyRoomCharaExchangePopup/ExchangeButton",
         'wait-for "Exchange Coins for Room Key?"'),
        "tap ExchangePopup/ExchangeContainer/ExchangeButton", '"Current Coins: 850 Coins"', ("myroom",),
        "/api/post_exchange_item_api.php"),
    "room-key-use": Kind(
        (*ROOM, "server set myroom.charas.31.level 3", "server set myroom.charas.31.messages.393 1",
         "server set myroom.keys 1", *IN_ROOM, 'wait-for "Touch him x 5"', "tap CharaChangeBotton",
         'wait-for "Hang out with him"', "tap ItemGrid/002", 'wait-for "does not have"', 'tap "Yes"',
         'wait-for "Would you like to use a room key"'),
        'tap "Use key"', '"You can now visit this character!"', ("myroom",), "/api/myroom_chara_release_api.php"),
    "room-outfit": Kind(
        (*ROOM, "server set myroom.charas.31.messages.393 1", *IN_ROOM, 'wait-for "Touch him x 5"', "tap ClosetBotton",
         'wait-for "Royal Attire"', 'tap "Garden Shirt"', 'wait-for "Would you like to purchase Outfit for 80 Coins?"',
         "tap MyRoomExchangePopup/Panel/ExchangeButton", 'wait-for "Exchange Coins for"'),
        "tap ExchangePopup/ExchangeContainer/ExchangeButton", '"Current Coins: 920 Coins"', ("myroom",),
        "/api/post_exchange_item_api.php"),
    "room-candies": Kind(
        (*ROOM, "server set myroom.charas.31.level 4", "server set myroom.charas.31.messages.393 2",
         "server set myroom.charas.31.breakEnd 1799325000", *IN_ROOM, 'wait-for "00:29:5"', "tap LimitTime",
         'wait-for "Inventory"', "tap BuyButton", 'wait-for "How many would you like?"', 'tap "Purchase"',
         'wait-for "Exchange Coins for Candy"'),
        "tap ExchangeButton", "node MessageContainer/DoneMark", ("myroom",), "/api/post_exchange_item_api.php"),
    "room-setting": Kind(
        (*ROOM, "server set myroom.charas.31.level 3", "server set myroom.charas.31.messages.393 2", *IN_ROOM,
         'wait-for "Touch him x 5"', "tap ClosetBotton", 'wait-for "Royal Attire"', "wait 1", 'tap "Winter Coat"',
         "wait 1", 'tap "Okay"', 'wait-for "Are you sure you would like"'),
        'tap "Yes"', 'no "Are you sure you would like"', ("myroom",), "/api/myroom_setting_api.php",
        settle=("wait 1", 'tap-until no node MessagePopup by "Retry"')),
    "notifications": Kind(
        (*MY_PAGE, 'tap "Notifications"', "wait-for node WholeNotification/ButtonGroup/ButtonOn", "wait 1"),
        "tap WholeNotification/ButtonGroup/ButtonOn", "node WholeNotification/ButtonGroup/ButtonOff",
        ("pushOff", "pushTitleOff"), "/api/push_regist_api.php"),
    "profile-icon": Kind(
        (*PROFILE, "tap IconRow/Select", 'wait-for "Change Profile Image"', "tap UnacquiredTab", "wait 1",
         "tap 000103/Price", 'wait-for "Get by exchanging 300 coins?"', "tap ExchangeButton", "wait 2"),
        "tap ExchangeContainer/ExchangeButton", '"Exchanged. Current Coins: 700 Coins"', ("icons", "profileImage"),
        "/api/post_exchange_item_api.php"),
    "profile": Kind(
        (*PROFILE, "scroll-to BirthdayInput/Year", "tap BirthdayInput/Year", 'type "1999"', "tap BirthdayInput/Month",
         'type "3"', "tap BirthdayInput/Day", 'type "7"', "tap NickRow/NickName", "erase 10", 'type "Wren"',
         "tap IntroRow/Introduction", 'type "I read by lantern light."', 'tap "Edit Profile"', "wait 1", 'tap "Save"', 'wait-for "Please confirm."'),
        "tap ButtonRegist", '"Done"', ("birthday", "nickname", "profileImage", "introduction"),
        "/api/profile_edit_api.php"),
    "transfer": Kind(
        (*MY_PAGE, 'scroll-to "Account Transfer"', 'tap "Account Transfer"',
         'wait-for "Choose how to transfer your data."', "tap ButtonPassword", 'wait-for "Register a password"',
         "tap register_input_id", 'type "robin@example.org"', "tap register_input_password", 'type "lantern42"',
         "tap register_input_password_confirm", 'type "lantern42"', "tap RegisterButton",
         'wait-for "Mail Address: \\nrobin@example.org"'),
        'tap "Yes"', '"Mail address & password successfully registered."', ("transfer.mail",),
        "/api/user_transfer_info_register_api.php"),
    "transfer-in": Kind(
        (f"include {JOURNEYS}/terms.steps", 'wait-for "Data transfer"', 'tap "Data transfer"',
         'wait-for "Choose how to transfer your data."', "tap ButtonPassword", 'wait-for "Transfer to here"',
         "tap transfer_input_id", 'type "robin@example.org"', "tap transfer_input_password", 'type "lantern42"',
         "tap SubmitButton", 'wait-for "Mail Address: robin@example.org"'),
        'tap "Yes"', '"Data transfer completed."', ("transfer.mail",), "/user_transfer_api.php",
        (*MY_PAGE, f"include {JOURNEYS}/personal/register-mail.steps",
         'wait-for "Mail address & password successfully registered."', 'tap "Yes"', "wait 1")),
    "album-save": Kind(
        ("server set stories.101.album true", f"include {JOURNEYS}/bookshelf/shelf.steps",
         "tap ConditionPanel/AlbumButton", "wait-for scene AlbumListScene", "wait 1", "tap TitleGrid/1/Button",
         "wait-for node AlbumGrid/101", "tap AlbumGrid/101/Button", "wait-for node AlbumPreviewPopup", "wait 1"),
        "tap AlbumPreviewPopup/PopupBackGround/SaveButton", '"Saved"', (), "/titles/*"),
    "bookshelf-keep": Kind(
        (f"include {JOURNEYS}/storypage/page.steps", 'tap "A Light Left"', 'wait-for "Add to"', "wait 1"),
        'tap "TBR List"', '"Remove from"', ("favouriteStories",), "/api/story_favorite_api.php"),
    "review": Kind(
        (f"include {JOURNEYS}/reviews/list.steps", "tap Header/ReviewButton", 'wait-for "Write Comment"',
         "tap ReviewTitle/Label", 'type "Lovely story"', "tap ReviewComment/ScrollPanel/Comment",
         'type "The phone call in the rain made my week."', "tap EditButton", 'wait-for "Post this comment?"'),
        "tap ReviewCheck/ButtonRegist", '"Done"', ("myReviews",), "/api/review_regist_api.php"),
}

# The start shows the page about birthdays at the second visit, may remind a buyer of the transfer, tells of a
# take-over that the app never heard the end of, and asks for the terms again once an account has been taken over.
CHECK = ('tap-until "Tap to start" by "Later"',
         "tap-until scene HomeScene by WebViewPopup/CloseButton TransferSelectionPopup/CloseButton ButtonPolicyCheck "
         'ButtonPrivacyPolicyCheck ButtonAgree "Tap to start"', "wait 2", "expect wallet")


def check(holds, complaint):
    if not holds:
        raise Failed(complaint)


class Failed(Exception):
    pass


def plain(value):
    """Without the moments at which things happened."""
    if isinstance(value, dict):
        return {key: plain(item) for key, item in value.items() if not MOMENTS.search(key) and key != "receipts"}
    if isinstance(value, list):
        return [plain(item) for item in value]
    return value


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class World:
    """A service that can be killed and started again on its port, and the app's data folder."""

    def __init__(self, root):
        self.root = root
        self.port = free_port()
        self.origin = f"http://127.0.0.1:{self.port}"
        self.service = None
        self.start_service()

    def start_service(self):
        command = [BIN / "amberwick-server", "--port", str(self.port), "--control", "--data-dir", self.root / "service"]
        for attempt in range(50):
            self.service = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            if self.service.stdout.readline().startswith("listening"):
                return
            self.service.wait()
            time.sleep(0.1)  # the port is not free again yet
        raise Failed("the service does not start again")

    def kill_service(self):
        self.service.kill()
        self.service.wait()

    def close(self):
        self.kill_service()

    def tell(self, line):
        opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        return opener.open(f"{self.origin}/control", line.encode(), timeout=30).read().decode()

    def get(self, key):
        return json.loads(self.tell(f"get {key}"))

    def state(self, keys):
        return {key: plain(self.get(key)) for key in keys}

    def accounts(self):
        return {call["params"]["uid"] for call in json.loads(self.tell("calls")) if call["key"] == "reader"}

    def fresh(self):
        """A new install on a service with no readers."""
        self.kill_service()
        for folder in ("service", "app"):
            shutil.rmtree(self.root / folder, ignore_errors=True)
        (self.root / "app").mkdir()
        self.start_service()
        self.tell("clock set 1799323200")

    def app(self, name, steps):
        script = self.root / f"{name}.journey"
        script.write_text("\n".join(steps) + "\n")
        command = [BIN / "amberwick-drive", "--service", self.origin, "--data-dir", self.root / "app", script]
        log = open(self.root / f"{name}.log", "wb")
        app = subprocess.Popen([str(word) for word in command], cwd=self.root, stdout=log, stderr=log,
                               env={**os.environ, "TMPDIR": str(self.root)})
        app.log = self.root / f"{name}.log"
        return app

    def marker(self, name):
        return self.root / name


def ledger_gap(world):
    """How far each currency's ledger is from its balances. `set` moves balances past the ledgers, so only a change
    of it tells of a payment that was half made."""
    gaps = {}
    for free, bought, ledger, given, paid in (("coins", "chargedCoins", "coinLedger", "free_point", "charge_point"),
                                              ("hearts", "chargedHearts", "heartLedger", "heart_number", "charge_heart")):
        entries = world.get(ledger) or []
        signs = [1 if entry.get("type") == 0 else -1 for entry in entries]
        gaps[free] = sum(sign * entry.get(given, 0) for sign, entry in zip(signs, entries)) - (world.get(free) or 0)
        gaps[bought] = sum(sign * entry.get(paid, 0) for sign, entry in zip(signs, entries)) - (world.get(bought) or 0)
    return gaps


def wait_for(path, app, most=600):
    end = time.monotonic() + most
    while not path.exists():
        if app.poll() is not None:
            raise Failed(f"the app ended before {path.name}:\n{tail(app.log)}")
        check(time.monotonic() < end, f"no {path.name} within {most} s")
        time.sleep(0.002)
    return time.monotonic()


def tail(log, lines=40):
    return "\n".join(log.read_text(errors="replace").splitlines()[-lines:])


def kill_on_events(process, watch, count, counts, kill, most=20):
    end = time.monotonic() + most
    with open(watch, "rb", buffering=0) as events:
        while process.poll() is None and count > 0 and time.monotonic() < end:
            if not select.select([events], [], [], 0.05)[0]:
                continue
            buffer = events.read(4096)
            while buffer:
                length = int.from_bytes(buffer[12:16], sys.byteorder)
                count -= counts(buffer[16:16 + length].rstrip(b"\0"))
                buffer = buffer[16 + length:]
    kill()


class Round:
    def __init__(self, world, name, kind):
        self.world, self.name, self.kind = world, name, kind
        self.keys = (*kind.changes, *OWNED, *LEDGERS)

    def steps(self, allowing):
        kind, open_, go, shut = self.kind, *(self.world.marker(f"{self.name}.{end}") for end in ("open", "go", "shut"))
        return (*kind.lead, *allowing,
                f'shell "touch {open_} && while [ ! -e {go} ]; do sleep 0.002; done"', kind.write,
                f'tap-until {kind.done} by "Retry"', *kind.settle, f'shell "touch {shut}"')

    def begin(self, allowing=()):
        self.world.fresh()
        for end in ("open", "go", "shut"):
            self.world.marker(f"{self.name}.{end}").unlink(missing_ok=True)
        self.elsewhere = set()
        if self.kind.elsewhere:
            other = self.world.app(f"{self.name}-elsewhere", self.kind.elsewhere)
            check(other.wait() == 0, f"{self.name}: the other device failed:\n{tail(other.log)}")
            self.elsewhere = self.world.accounts()
            shutil.rmtree(self.world.root / "app")
            (self.world.root / "app").mkdir()
            self.world.tell("forget-calls")
        self.app = self.world.app(self.name, self.steps(allowing))
        wait_for(self.world.marker(f"{self.name}.open"), self.app)
        self.uid = self.world.accounts()
        check(len(self.uid) == 1, f"{self.name}: no one account before the write: {self.uid}")
        self.before = self.world.state(self.keys)
        self.gaps = ledger_gap(self.world)
        self.world.tell("forget-calls")
        self.world.marker(f"{self.name}.go").touch()
        return time.monotonic()

    def finish(self, told=()):
        """Starts the app again and gives what the service holds. `told` are steps that must come first."""
        self.world.tell("forget-calls")
        checking = self.world.app(f"{self.name}-check", (*told, *CHECK))
        check(checking.wait() == 0, f"{self.name}: the app does not start again whole:\n{tail(checking.log)}")
        self.account = self.world.accounts()
        check(self.account in (self.uid, self.elsewhere), f"{self.name}: the account is not the reader's own")
        check(ledger_gap(self.world) == self.gaps, f"{self.name}: the ledgers no longer add up to the balances")
        return self.world.state(self.keys)


def is_picture(path):
    """A picture saved into the pictures folder, which is named by the time."""
    return "/Pictures/" in path


def files_of(folder):
    return {str(file.relative_to(folder)): file.read_bytes() for file in folder.rglob("*") if file.is_file()}


def check_files(world, name, known):
    """Every file is one that a whole run also leaves, and each that is JSON reads."""
    store = sqlite3.connect(world.root / "service/readers.db")
    try:
        check(store.execute("PRAGMA integrity_check").fetchone()[0] == "ok", f"{name}: the service's store is damaged")
    finally:
        store.close()
    for path, content in files_of(world.root / "app").items():
        check(path in known or any(re.fullmatch(pattern, path) for pattern in known),
              f"{name}: left {path}, which no whole run leaves")
        if path.endswith(".json"):
            try:
                json.loads(content)
            except ValueError:
                raise Failed(f"{name}: {path} is damaged")
        if is_picture(path):
            check(content in {whole for picture, whole in known.items() if whole is not None and is_picture(picture)},
                  f"{name}: {path} is not the whole picture")


def whole_run(world, kind_name):
    """The write made without a kill: how long it takes, what it changes, and the files it leaves."""
    round_ = Round(world, f"{kind_name}-whole", KINDS[kind_name])
    began = round_.begin()
    shut = wait_for(world.marker(f"{round_.name}.shut"), round_.app)
    check(round_.app.wait() == 0, f"{kind_name}: the write fails without a kill:\n{tail(round_.app.log)}")
    after = round_.finish()
    changed = {key for key in KINDS[kind_name].changes if after[key] != round_.before[key]}
    check(changed or kind_name in ("shop-coins", "album-save"), f"{kind_name}: the write changes nothing")
    known = {path: content for path, content in files_of(world.root / "app").items()}
    # Caches and logs are named by what they hold.
    for path in list(known):
        known[re.sub(r"[0-9a-f]{8,}", "[0-9a-f]+", re.escape(path))] = None
    return {"seconds": shut - began, "before": round_.before, "after": after, "files": known}


def kill_round(world, kind_name, number, whole, dice):
    kind = KINDS[kind_name]
    name = f"{kind_name}-{number}"
    service_side = number % 2 == 1
    how = (number // 2) % 3
    if how in (1, 2) and not kind.call:
        how = 0
    allowing = ('allow http *',) if service_side else ()
    round_ = Round(world, name, kind)
    held = HELD_ANSWER_SECONDS if how == 1 else ANSWER_SECONDS
    if how == 1 or (how == 2 and not service_side):
        # The write is made, and its answer held back: until the kill, or for a moment, so that the kill comes as the
        # app takes it in.
        allowing += (f"server fail {kind.call} late {held} times 1",)
    began = round_.begin(allowing)
    began_elsewhere = {key for key in round_.keys if round_.before[key] != whole["before"][key]}
    check(not began_elsewhere, f"{name}: the round did not begin where the whole run did: " +
          ", ".join(f"{key} {json.dumps(round_.before[key])} against {json.dumps(whole['before'][key])}"
                    for key in sorted(began_elsewhere)))

    if how == 1 or (how == 2 and not service_side):
        while not any(call["path"].startswith(kind.call.rstrip("*")) for call in json.loads(world.tell("calls"))):
            check(time.monotonic() - began < 60 and round_.app.poll() is None, f"{name}: the write was never called")
            time.sleep(0.002)
        # Soon, as the app gives up on a late answer after a while and asks again.
        time.sleep(dice.uniform(0, held * 0.3) if how == 1 else held + dice.uniform(0, 0.03))
    elif how == 2:
        libc = ctypes.CDLL(None)
        watch = libc.inotify_init1(0)
        libc.inotify_add_watch(watch, bytes(world.root / "service"), 0x2)  # IN_MODIFY
        kill_on_events(round_.app, watch, dice.randint(1, 2), lambda file: file.endswith(b"-wal"), lambda: None)
    else:
        time.sleep(dice.uniform(0, whole["seconds"]))

    # A kill that comes once the write is done and shown is no kill inside it.
    inside = round_.app.poll() is None and not world.marker(f"{name}.shut").exists()
    if service_side:
        calls = json.loads(world.tell("calls"))
        clock = world.tell("clock")
        world.kill_service()
        world.start_service()
        world.tell(f"clock set {clock}")
        code = round_.app.wait()
        check(code == 0, f"{name}: after the service's kill the app did not go on:\n{tail(round_.app.log)}")
        calls += json.loads(world.tell("calls"))
        retried = kind.call and any(call["path"].startswith(kind.call.rstrip("*")) and
                                    str(call["params"].get("retry_count", "0")) != "0" for call in calls)
    else:
        round_.app.kill()
        code = round_.app.wait()
        retried = False
        check(code in (0, -signal.SIGKILL), f"{name}: the app failed before its kill:\n{tail(round_.app.log)}")

    told = ()
    if kind.elsewhere and not service_side:
        # A take-over that the killed app never heard the end of is told of at its next start.
        world.tell("forget-calls")
        probe = world.app(f"{name}-probe", ("wait-for call /api/top_api.php", "wait 2"))
        check(probe.wait() == 0, f"{name}: the app does not start again:\n{tail(probe.log)}")
        unheard = world.accounts() == round_.uid and world.state(kind.changes) == {
            key: whole["after"][key] for key in kind.changes}
        told = ('wait-for "A data transfer to this device did not finish."', 'tap "Later"') if unheard else ()
    after = round_.finish(told)
    changes = {key: after[key] for key in kind.changes}
    made = {key: whole["after"][key] for key in kind.changes}
    kept = {key: round_.before[key] for key in kind.changes}
    went_on = code == 0
    if kind.elsewhere:
        # A take-over whose answer was lost is asked again, and lands; one that a killed app never heard of leaves it
        # on its own account, and can be made again.
        taken = round_.account == round_.elsewhere
        check(taken == (changes == made) or (not went_on and not taken and world.get("transfer.passwordHash")),
              f"{name}: the account is {'the one taken over' if taken else 'its own'}, the service's {json.dumps(changes)}")
    check(changes == made or (not went_on and changes == kept),
          f"{name}: the write is half made or made twice: {json.dumps(changes)}\n"
          f"whole: {json.dumps(made)}\nbefore: {json.dumps(kept)}")
    for key in OWNED + LEDGERS:
        check(after[key] in (round_.before[key], whole["after"][key]), f"{name}: {key} is {json.dumps(after[key])}")
    check_files(world, name, whole["files"])
    if not kind.changes:  # a file of the app's own: made once it is there
        changes = any(is_picture(path) for path in files_of(world.root / "app"))
        made = True
    if kind.elsewhere and changes == made and not taken:
        return "made, unheard by the app", inside
    return "not made" if changes != made else "made on a retry" if retried else "made", inside


def run(kinds, numbers, seed):
    """The rounds of `numbers`, in a world of their own, which is kept in the build folder's kills/ if one fails."""
    with tempfile.TemporaryDirectory(prefix="amberwick-kills-") as root:
        world = World(pathlib.Path(root))
        try:
            wholes = {}
            outcomes = []
            for number in numbers:
                kind = kinds[number % len(kinds)]
                if kind not in wholes:
                    wholes[kind] = whole_run(world, kind)
                # A kill that comes once the write is done is tried again at another moment.
                for attempt in range(MOST_ATTEMPTS):
                    dice = random.Random(f"{seed} {number} {attempt}")
                    outcome, inside = kill_round(world, kind, number // len(kinds), wholes[kind], dice)
                    if inside:
                        break
                outcomes.append((kind, outcome, inside, attempt))
            return outcomes, None
        except Failed as failure:
            kept = BIN.parent / "kills" / pathlib.Path(root).name
            shutil.rmtree(kept, ignore_errors=True)
            shutil.copytree(root, kept, ignore_dangling_symlinks=True)
            return outcomes, f"{failure}\n(its folder: {kept})"
        finally:
            world.close()


def main():
    words = sys.argv[2:]
    options = {word[2:].split("=")[0]: int(word.split("=")[1]) for word in words if word.startswith("--")}
    words = [word for word in words if not word.startswith("--")]
    kills = int(words.pop(0)) if words and words[0].isdigit() else 200
    kinds = words or list(KINDS)
    unknown = set(kinds) - set(KINDS)
    if unknown:
        sys.exit(f"no such kind: {', '.join(sorted(unknown))}; the kinds are {', '.join(KINDS)}")
    jobs, seed = options.get("jobs", 1), options.get("seed", 1)
    began = time.monotonic()
    # A job takes whole kinds, so that each measures its own whole runs once.
    shares = [[n for n in range(kills) if (n % len(kinds)) % jobs == job] for job in range(min(jobs, kills))]
    with concurrent.futures.ThreadPoolExecutor(len(shares)) as pool:
        results = list(pool.map(lambda numbers: run(kinds, numbers, seed), shares))
    failures = [failure for _, failure in results if failure]
    tally = {}
    for outcomes, _ in results:
        for kind, outcome, _, _ in outcomes:
            tally.setdefault(kind, {}).setdefault(outcome, 0)
            tally[kind][outcome] += 1
    for kind in kinds:
        print(f"{kind}: {', '.join(f'{count} {outcome}' for outcome, count in sorted(tally.get(kind, {}).items()))}")
    every = [(inside, attempt) for outcomes, _ in results for _, _, inside, attempt in outcomes]
    late = sum(attempt + (not inside) for inside, attempt in every)
    print(f"{sum(inside for inside, _ in every)} kills inside a write ({late} more came once it was done), "
          f"in {time.monotonic() - began:.0f} s", flush=True)
    if failures:
        sys.exit("FAILED: " + "\n\nFAILED: ".join(failures))
    return 0


if __name__ == "__main__":
    sys.exit(main())
