# SPDX-License-Identifier: MIT
"""Plays the three programs with the keyboard while the Orca screen reader listens, and checks
what Orca says. Everything runs privately and without sound: a virtual X display (Xvfb), a
D-Bus session bus and an accessibility bus of its own, openbox for the focus, speech-dispatcher
with espeak-ng writing to libao's null driver on a private socket, and Orca itself, started
through its Python entry point with an empty settings folder. What Orca speaks is taken from its
`speech` logger (the lines its debug output calls SPEECH OUTPUT).

    /usr/bin/python3 scripts/orca_listen.py BUILD_DIR [--only PROGRAM] [--transcript FILE]
    /usr/bin/python3 scripts/orca_listen.py BUILD_DIR --listen PROGRAM KEY...

The first form plays the games of tests below and exits non-zero when Orca did not say what a
sighted player sees, each once and in order. The second presses the keys (xdotool names; "wait"
pauses) and prints everything Orca said, to hear a window by hand.

Needs Debian's orca, speech-dispatcher, speech-dispatcher-espeak-ng, openbox, xvfb, xdotool,
dbus-daemon and at-spi2-core (scripts/orca-test.sh installs them)."""

import argparse
import gettext
import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

# Orca is a Python program: its entry point runs in a child of this script, set up here.
ORCA_RUNNER = r"""
import logging, sys
prefs, log_path = sys.argv[1], sys.argv[2]
handler = logging.FileHandler(log_path, encoding="utf-8")
handler.setFormatter(logging.Formatter("%(message)s"))
import os
if os.environ.get("ORCA_LISTEN_DEBUG"):  # Orca's own debug output, to see why it said what
    from orca import debug
    debug.debugLevel = debug.LEVEL_INFO
    debug.debugFile = open(os.environ["ORCA_LISTEN_DEBUG"], "w")
from orca import speech  # creates the "speech" logger
logging.getLogger("speech").addHandler(handler)
from orca import orca
manager = orca.getSettingsManager()
manager.activate(prefs, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""

# A listener beside Orca that writes down every object event the program sends, one a line:
# the event, the role and the name of its object. It counts what a change costs a screen reader.
EVENT_LISTENER = r"""
import sys, gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib
out = open(sys.argv[1], "w", buffering=1)
def heard(event):
    try:
        role, name = event.source.get_role_name(), event.source.get_name()
    except Exception:
        role, name = "?", "?"
    out.write("%s\t%s\t%s\n" % (event.type, role, name))
listener = Atspi.EventListener.new(heard)
for kind in ("object:", "focus:", "window:"):
    listener.register(kind)
Atspi.event_main()
"""

SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*)'( voice=\S+)?$")
NOTIFICATION = "notification "
# What Orca says of a control: its name, role and state in one utterance.
ROLES = ("push button", "radio button", "check box", "text", "frame")


def says(utterance, text):
    """Whether `utterance` says `text`: as a notification of its own ("notification A Hit!"),
    as the whole of it, or as a part of what Orca says of a control."""
    said = utterance[len(NOTIFICATION):] if utterance.startswith(NOTIFICATION) else utterance
    if said in (text, text + "."):
        return True
    described = any(role in text for role in ROLES) or any(role in said for role in ROLES)
    return described and not utterance.startswith(NOTIFICATION) and text in said
# Orca echoes the keys pressed; those lines carry the voice settings after the text.
KEY_ECHO = re.compile(r"^SPEECH OUTPUT: '(.*)' ACSS")


def orca_words(language):
    """Orca's own catalogue for `language` (English where it has none)."""
    return gettext.translation("orca", languages=[language] if language else [],
                               fallback=True)


class Desktop:
    """The private desktop: display, buses, window manager, speech server and Orca."""

    def __init__(self, keep_logs=None, language=None):
        self.work = tempfile.mkdtemp(prefix="orca-listen-")
        self.keep_logs = keep_logs
        self.processes = []
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                     "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "LANGUAGE"):
            self.env.pop(name, None)
        # The programs and Orca alike take their language from LANGUAGE (the locale stays
        # C.UTF-8, which every machine has); Orca then speaks its own words in it too.
        self.language = language
        if language:
            self.env["LANGUAGE"] = language
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="0", LANG="C.UTF-8",
                        LC_ALL="C.UTF-8", GTK_MODULES="")
        self.speech_log = os.path.join(self.work, "speech.log")
        self.read_at = 0

    def start(self, program, args, log_name, env=None, **kwargs):
        log = open(os.path.join(self.work, log_name + ".log"), "w")
        process = subprocess.Popen([program] + args, env=env or self.env, stdout=log,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                   start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def up(self):
        # The display: Xvfb picks a free number and writes it to a pipe.
        read_end, write_end = os.pipe()
        self.start("Xvfb", ["-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                            "-nolisten", "tcp", "-noreset"], "xvfb", pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number.decode().strip()

        # A session bus of our own; the accessibility bus is launched on it.
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], env=self.env, capture_output=True, text=True,
                             check=True).stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
        self.dbus_pid = int(bus[1])
        self.start("/usr/libexec/at-spi-bus-launcher", ["--launch-immediately"], "at-spi")
        self.start("openbox", ["--sm-disable"], "openbox")

        # Speech without sound: libao's null driver, on a socket nobody else uses.
        with open(os.path.join(self.env["HOME"], ".libao"), "w") as f:
            f.write("default_driver=null\n")
        config = os.path.join(self.work, "speechd")
        shutil.copytree("/etc/speech-dispatcher", config)
        with open(os.path.join(config, "speechd.conf"), "a") as f:
            f.write('\nAudioOutputMethod "libao"\nAddModule "espeak-ng" "sd_espeak-ng" '
                    '"espeak-ng.conf"\nDefaultModule espeak-ng\n')
        socket = os.path.join(self.work, "speechd.sock")
        self.start("speech-dispatcher", ["-s", "-t", "0", "-C", config, "-S", socket,
                                         "-L", self.work, "-P",
                                         os.path.join(self.work, "speechd.pid")], "speechd")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self.wait_for(lambda: os.path.exists(socket), 20, "speech-dispatcher")

        prefs = os.path.join(self.work, "orca")
        os.makedirs(prefs)
        self.orca = self.start("/usr/bin/python3", ["-c", ORCA_RUNNER, prefs, self.speech_log],
                               "orca")
        on = orca_words(self.language).gettext("Screen reader on.")
        self.wait_for(lambda: on in " ".join(self.spoken_lines()), 60, "Orca")
        self.events_log = os.path.join(self.work, "events.log")
        self.start("/usr/bin/python3", ["-c", EVENT_LISTENER, self.events_log], "events")
        time.sleep(1)
        self.mark()

    def wait_for(self, ready, seconds, what):
        deadline = time.monotonic() + seconds
        while not ready():
            if time.monotonic() > deadline:
                raise RuntimeError(what + " did not start; logs in " + self.work)
            time.sleep(0.1)

    def spoken_lines(self):
        try:
            with open(self.speech_log, encoding="utf-8") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def mark(self):
        self.read_at = len(self.spoken_lines())
        self.events_at = len(self.events())

    def events(self):
        """Every object event the listener wrote down, as (event, role, name)."""
        try:
            with open(self.events_log, encoding="utf-8") as f:
                return [tuple((line.rstrip("\n").split("\t") + ["", "", ""])[:3])
                        for line in f if line.strip()]
        except (AttributeError, FileNotFoundError):
            return []

    def events_since_mark(self):
        return self.events()[self.events_at:]

    def heard(self, with_keys=False):
        """What Orca said since the last mark, as utterances."""
        said = []
        for line in self.spoken_lines()[self.read_at:]:
            if KEY_ECHO.match(line):
                if with_keys:
                    said.append("[" + KEY_ECHO.match(line).group(1).strip() + "]")
                continue
            m = SPOKEN.match(line)
            if m:
                said.append(m.group(1))
        return said

    def settle(self, quiet=0.8, longest=8.0):
        """Waits until Orca has said nothing more for `quiet` seconds."""
        deadline = time.monotonic() + longest
        count = len(self.spoken_lines())
        still_since = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = len(self.spoken_lines())
            if now != count:
                count, still_since = now, time.monotonic()
            elif time.monotonic() - still_since >= quiet:
                return

    def key(self, *keys, delay=60):
        subprocess.run(["xdotool", "key", "--delay", str(delay)] + list(keys), env=self.env,
                       check=True)

    def down(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in self.processes:
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
        try:
            os.kill(self.dbus_pid, signal.SIGTERM)
        except (AttributeError, ProcessLookupError):
            pass
        if self.keep_logs:
            sockets = lambda folder, names: [  # noqa: E731
                n for n in names if stat.S_ISSOCK(os.lstat(os.path.join(folder, n)).st_mode)]
            shutil.copytree(self.work, self.keep_logs, dirs_exist_ok=True, ignore=sockets)
        shutil.rmtree(self.work, ignore_errors=True)


def launch(desktop, build, program):
    env = dict(desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    # The calculator's command is named apart from other calculators.
    command = "krovolisk-calculator" if program == "calculator" else program
    binary = os.path.join(build, program, command)
    process = desktop.start(binary, [], program, env=env)
    desktop.settle(quiet=1.5, longest=20)
    return process


class Player:
    """Plays a window by ear: presses keys, and keeps what Orca said after each."""

    def __init__(self, desktop, transcript):
        self.desktop = desktop
        self.transcript = transcript
        self.failures = []

    def note(self, what, heard):
        self.transcript.append((what, heard))

    def press(self, key, until=None, quiet=0.5, longest=6.0):
        """Presses `key` and returns what Orca said: once `until` (a text, or any of a tuple of
        texts) has been said and then nothing for `quiet` seconds, or after `longest` seconds."""
        d = self.desktop
        d.mark()
        d.key(key)
        deadline = time.monotonic() + longest
        if until is not None:
            wanted = until if isinstance(until, tuple) else (until,)
            while time.monotonic() < deadline and not any(
                    w in s for s in d.heard() for w in wanted):
                time.sleep(0.05)
        d.settle(quiet=quiet, longest=max(0.5, deadline - time.monotonic()))
        heard = d.heard()
        self.note(key, heard)
        return heard

    def expect(self, what, heard, said, absent=()):
        """Each text of `said` is heard once, in that order: a notification that says just it, or
        a part of what Orca says of a control (texts with "push button" and the like); no text of
        `absent` is heard. One utterance per news: no notification is heard twice."""
        position = 0
        for text in said:
            hits = [i for i, s in enumerate(heard) if says(s, text)]
            later = [i for i in hits if i >= position]
            if len(hits) != 1 or not later:
                self.failures.append("%s: expected %r once and in order, heard %r" %
                                     (what, text, heard))
                return False
            position = later[0]
        for text in absent:
            if any(says(s, text) for s in heard):
                self.failures.append("%s: did not expect %r, heard %r" % (what, text, heard))
                return False
        notes = [s for s in heard if s.startswith(NOTIFICATION)]
        if len(notes) != len(set(notes)):
            self.failures.append("%s: a notification said twice: %r" % (what, heard))
            return False
        return True

    def restart(self):
        """Quits the program with Ctrl+Q and starts it again; returns what Orca said as the new
        window opened."""
        self.press("ctrl+q", quiet=1.0)
        try:
            self.app.wait(10)
        except subprocess.TimeoutExpired:
            self.failures.append("Ctrl+Q did not end the program")
            self.app.terminate()
        self.desktop.mark()
        self.app = launch(self.desktop, self.build, self.program)
        opened = self.desktop.heard()
        self.note("(the window opens again)", opened)
        return opened

    def tab_to(self, name, role="push button", back=False, limit=160):
        """Tabs until the focus is on the control that Orca calls `name` and `role`; returns
        what was said there."""
        for _ in range(limit):
            heard = self.press("shift+Tab" if back else "Tab", until="", quiet=0.2, longest=3)
            named = any(re.match(re.escape(name) + r"[ .:]", said + " ") for said in heard)
            if named and role in " ".join(heard):
                return heard
        raise RuntimeError("no control called %r within %d Tab presses" % (name, limit))

    def arrow_to(self, target, position_of):
        """Moves with the arrow keys across a board to the cell called `target`;
        `position_of(name)` gives a cell's (row, column) or None for other names."""
        here = self.focused_cell(position_of)
        goal = position_of(target)
        for _ in range(40):
            if here == target:
                return
            (r, c), (gr, gc) = position_of(here), goal
            key = "Down" if gr > r else "Up" if gr < r else "Right" if gc > c else "Left"
            heard = self.press(key, until="", quiet=0.2, longest=3)
            name = self.cell_in(heard, position_of)
            if name is None or name == here:
                raise RuntimeError("%s from %s reached no other cell (heard %r)" %
                                   (key, here, heard))
            here = name
        raise RuntimeError("did not reach " + target)

    def cell_in(self, heard, position_of):
        """The cell Orca named, from "B2 hit push button" (a cell's name is its place, then
        what it holds)."""
        for s in heard:
            if " push button" not in s:
                continue
            words = s.split(" push button")[0].split(" ")
            for n in range(len(words), 0, -1):
                if position_of(" ".join(words[:n])) is not None:
                    return " ".join(words[:n])
        return None

    def focused_cell(self, position_of):
        for _, heard in reversed(self.transcript):
            name = self.cell_in(heard, position_of)
            if name is not None:
                return name
        return None


def naval_position(name):
    m = re.fullmatch(r"([A-J])(10|[1-9])", name)
    return (ord(m.group(1)) - ord("A"), int(m.group(2)) - 1) if m else None


def naval_name(cell):
    return "%s%d" % (chr(ord("A") + cell // 10), cell % 10 + 1)


# The fleet: ship name, orientation button, first cell, the cells it covers.
NAVAL_FLEET = [
    ("Supercarrier", "Vertical", 5, [5, 15, 25, 35, 45]),
    ("Krovolisk", "Horizontal", 90, [90, 91, 92, 93]),
    ("Cruiser", "Vertical", 29, [29, 39, 49]),
    ("Destroyer", "Horizontal", 62, [62, 63]),
    ("E-Boat", "Vertical", 77, [77, 87]),
    ("U-Boat", "Horizontal", 11, [11]),
    ("PT Boat", "Vertical", 0, [0]),
]
SHIP_LETTERS = {"Supercarrier": "S", "Krovolisk": "K", "Cruiser": "C", "Destroyer": "D",
                "E-Boat": "E", "U-Boat": "U", "PT Boat": "P"}
SUNK = {"Supercarrier": "Oops.", "Krovolisk": "lol, Russian pun", "Cruiser": "Oops.",
        "Destroyer": "Oops.", "E-Boat": "Oops.", "U-Boat": "It was already under water.",
        "PT Boat": "I guess."}


def quiet_at_edge(player, key, where):
    """At an edge of a board an arrow key moves nowhere: Orca names no other control."""
    heard = player.press(key, quiet=0.4, longest=1.5)
    if any(role in said for said in heard for role in ROLES):
        player.failures.append("%s at %s left the board: %r" % (key, where, heard))


def play_krovolisk(player, opened):
    p = player
    p.expect("the window opens", opened,
             ["In Soviet Russia, Battleship sink you!", "Prepare for epic guessing action!"])
    p.expect("speak title", p.press("Insert+KP_Enter", until="Game!"),
             ["Krovolisk! - Epic Soviet Guessing Game!"])
    # Before the first game a cell takes no press, and says so.
    p.tab_to("A1")
    p.expect("a cell before Start", p.press("space", until="unavailable"), ["unavailable"])
    p.tab_to("Start!")
    heard = p.press("space", until="Select ships to place.")
    p.expect("Start!", heard, ["Prepare for krovolisk battle!", "Select ships to place."])
    # A ship chosen, then chosen again: "selected" once, the messages each time.
    p.tab_to("Supercarrier", "radio button")
    heard = p.press("space", until="Choose angle and place.")
    p.expect("Supercarrier chosen", heard, ["Supercarrier Selected.", "Choose angle and place."])
    p.expect("Supercarrier chosen", heard, ["selected"])
    heard = p.press("space", until="Choose angle and place.")
    p.expect("Supercarrier chosen again", heard,
             ["Supercarrier Selected.", "Choose angle and place."], absent=["selected"])
    # A ship that would run past the end of its row: the field is wiped, and a box says so.
    p.tab_to("Horizontal", "radio button", back=True)
    p.expect("Horizontal chosen", p.press("space", until="selected"), ["selected"])
    p.tab_to("J10", back=True)
    p.arrow_to("A9", naval_position)
    heard = p.press("space", until="restart now.")
    p.expect("a refused placement", heard, ["Prepare for krovolisk battle!",
                                            "Select ships to place.",
                                            "Good job douche. The game will restart now."])
    p.press("Return", until="A9")
    for number, (ship, pick, first, cells) in enumerate(NAVAL_FLEET):
        p.tab_to(ship, "radio button", back=True)
        heard = p.press("space", until="Choose angle and place.")
        p.expect(ship + " chosen", heard, [ship + " Selected.", "Choose angle and place."])
        p.tab_to(pick, "radio button", back=True)
        p.press("space")
        p.tab_to("J10", back=True)
        p.arrow_to(naval_name(first), naval_position)
        heard = p.press("space", until=naval_name(cells[-1]))
        laid = [SHIP_LETTERS[ship], ship + " laid on " + ", ".join(naval_name(c) for c in cells)]
        if number == len(NAVAL_FLEET) - 1:
            laid += ["All ships placed.", "Prepare for guessing action!"]
        p.expect(ship + " laid", heard, laid, absent=["unavailable"])
    p.expect("the fleet laid", p.press("f", until="PT Boat on"),
             ["Laid: Supercarrier on A6 to E6, Krovolisk on J1 to J4, Cruiser on C10 to E10, "
              "Destroyer on G3 to G4, E-Boat on H8 to I8, U-Boat on B2, PT Boat on A1."])
    p.tab_to("Make With War", back=True)
    heard = p.press("space", until="Or something...")
    p.expect("Make With War", heard, ["Go get someone else to guess.", "Or something..."])
    p.tab_to("J10", back=True)
    quiet_at_edge(p, "Right", "J10")
    quiet_at_edge(p, "Down", "J10")
    ship_of = {c: ship for ship, _, _, cells in NAVAL_FLEET for c in cells}
    afloat = {ship: len(cells) for ship, _, _, cells in NAVAL_FLEET}
    misses = [1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14]
    hits = [5, 15, 25, 35, 45, 90, 91, 92, 93, 29, 39, 49, 62, 63, 77, 87, 11, 0]
    shots = 0
    for cell in misses + hits:
        p.arrow_to(naval_name(cell), naval_position)
        if cell == 9:  # A10, the top right corner: the fleet panel lies beyond it
            quiet_at_edge(p, "Right", "A10")
            quiet_at_edge(p, "Up", "A10")
        shots += 1
        if cell not in ship_of:
            heard = p.press("space", until="lol")
            p.expect("shot %d at %s" % (shots, naval_name(cell)), heard,
                     ["miss", "A Miss!", "lol"], absent=["unavailable"])
        else:
            ship = ship_of[cell]
            afloat[ship] -= 1
            if sum(afloat.values()) == 0:
                said = ["Game over!", "You did ok." if shots >= 30 else "You did well."]
            elif afloat[ship] == 0:
                said = [ship + " sunk!", SUNK[ship]]
            else:
                said = ["A Hit!", "Way to hit something."]
            heard = p.press("space", until=said[-1])
            p.expect("shot %d at %s" % (shots, naval_name(cell)), heard, ["hit"] + said,
                     absent=["unavailable"])
        if cell == 9:
            review_naval_field(p)
    # The game is over: every cell can still be visited and says what it holds.
    heard = p.press("Right", until="A2 ")
    p.expect("after the game", heard, ["A2 miss push button"], absent=["unavailable"])
    heard = p.press("Down", until="B2 ")
    p.expect("after the game", heard, ["B2 hit push button"], absent=["unavailable"])
    p.expect("a shot cell pressed", p.press("space", until="unavailable"), ["unavailable"])

    play_krovolisk_against_computer(p)


def review_naval_field(p):
    """The review keys and flat review after the misses along row A, the focus on A10."""
    p.expect("row", p.press("r", until="row A"),
             ["row A: 1 empty, 2 to 5 miss, 6 empty, 7 to 10 miss"])
    p.expect("column", p.press("c", until="column 10"), ["column 10: A miss, B to J empty"])
    p.expect("fleet", p.press("f", until="Sunk"),
             ["Afloat: Supercarrier 5 cells, Krovolisk 4 cells, Cruiser 3 cells, Destroyer 2 "
              "cells, E-Boat 2 cells, U-Boat 1 cell, PT Boat 1 cell. Sunk: none."])
    p.expect("last shot", p.press("l", until="Shots fired"),
             ["Last shot: A10, miss. Shots fired: 8."])
    # Flat review reads the row with every cell's mark. On a busy machine Orca sometimes lets
    # its review key through to the window as well, as the arrow it is on the keypad: on the
    # top row an Up arrow goes nowhere.
    p.press("KP_Subtract", until="flat review")
    heard = p.press("KP_Up", until="A10")
    line = " ".join(heard)
    if not all(cell in line for cell in ("A1 empty", "A2 miss", "A6 empty", "A10 miss")):
        p.failures.append("flat review of row A: %r" % heard)
    p.press("KP_Subtract", until="flat review")


def rating(shots):
    return ("You cheated!" if shots < 18 else "You did well." if shots < 30 else
            "You did ok." if shots < 60 else "You sucked!" if shots < 100 else None)


def play_krovolisk_against_computer(player):
    """A game against the computer by keys alone: its fleet is hidden, so the field is swept row
    by row until every ship is sunk; then the records after a restart, and the help."""
    p = player
    heard = p.press("ctrl+shift+n", until="Start guessing!")
    # The focus goes to the field's first cell, and is said there.
    p.expect("New game against the computer", heard,
             ["A1 empty push button", "Comrade Computer has hidden its fleet.",
              "No one else needed. Start guessing!"], absent=["laid on"])
    sweep = [r * 10 + (c if r % 2 == 0 else 9 - c) for r in range(10) for c in range(10)]
    quips = tuple(SUNK.values()) + ("lol", "Way to hit something.", "You did well.",
                                    "You did ok.", "You sucked!")
    shots = hits = 0
    over = False
    for cell in sweep:
        p.arrow_to(naval_name(cell), naval_position)
        shots += 1
        heard = p.press("space", until=quips)
        said = " | ".join(heard)
        what = "shot %d at %s against the computer" % (shots, naval_name(cell))
        if "A Miss!" in said:
            p.expect(what, heard, ["miss", "A Miss!", "lol"], absent=["unavailable"])
            continue
        hits += 1
        if "Game over!" in said:
            p.expect(what, heard, ["hit", "Game over!", rating(shots)], absent=["unavailable"])
            over = True
            break
        sunk = [ship for ship in SUNK if ship + " sunk!" in said]
        if sunk:
            p.expect(what, heard, ["hit", sunk[0] + " sunk!", SUNK[sunk[0]]],
                     absent=["unavailable"])
        else:
            p.expect(what, heard, ["hit", "A Hit!", "Way to hit something."],
                     absent=["unavailable"])
    if not over or hits != 18:
        p.failures.append("the computer's fleet: %d hits in %d shots, game over: %s" %
                          (hits, shots, over))
        return
    # The records, after a restart: read cell by cell in their table, Down by Down.
    p.restart()
    heard = p.press("alt+g", until="New game for two players")
    heard = p.press("r", until="document frame")
    p.expect("Records", heard, ["Records dialog"])
    read_cells(p, "the records", ["Opponent", "Games played to the end", "Fewest shots",
                                  "Average shots", "The computer", "1", str(shots),
                                  "%d.0" % shots])
    p.press("Escape", quiet=0.8)
    heard = p.press("F1", until="How to play")
    p.expect("Keys and rules", heard, ["Krovolisk: keys and rules dialog", "How to play"])
    p.press("Escape", quiet=0.8)


def play_zorbalune(player, opened):
    p = player
    p.expect("the window opens", opened, ["Push start to begin."])
    p.expect("speak title", p.press("Insert+KP_Enter", until="Zorbalune"), ["Zorbalune"])
    # No decorative letters before the first game.
    p.expect("the board before Start", p.press("b", until="begin"),
             ["top row: empty, empty, empty; middle row: empty, empty, empty; bottom row: "
              "empty, empty, empty. Push start to begin."])
    p.tab_to("Start")
    heard = p.press("space", until="X's Turn!")
    p.expect("Start", heard, ["X's Turn!"])
    p.tab_to("top left", back=True)
    quiet_at_edge(p, "Left", "top left")
    quiet_at_edge(p, "Up", "top left")
    # X top left, O middle left, X top centre, O centre, X top right: X wins.
    places = {"top left": (0, 0), "top centre": (0, 1), "top right": (0, 2),
              "middle left": (1, 0), "centre": (1, 1), "middle right": (1, 2),
              "bottom left": (2, 0), "bottom centre": (2, 1), "bottom right": (2, 2)}
    position = places.get
    moves = [("top left", "X", "O's Turn!"), ("middle left", "O", "X's Turn!"),
             ("top centre", "X", "O's Turn!"), ("centre", "O", "X's Turn!"),
             ("top right", "X", "X Wins!")]
    for place, mark, then in moves:
        p.arrow_to(place, position)
        heard = p.press("space", until=then)
        p.expect(mark + " at " + place, heard, [mark, then], absent=["unavailable"])
    quiet_at_edge(p, "Right", "top right")
    p.expect("the board after the win", p.press("b", until="Wins"),
             ["top row: X, X, X; middle row: O, O, empty; bottom row: empty, empty, empty. "
              "X Wins!"])
    p.expect("whose turn", p.press("t", until="Wins"), ["X Wins!"])
    heard = p.press("Left", until="top centre")
    p.expect("after the win", heard, ["top centre X push button"], absent=["unavailable"])

    # Against the computer: it answers every move of X at once.
    p.tab_to("New Game")
    heard = p.press("space", until="X's Turn!")
    p.expect("New Game", heard, ["X's Turn!"])
    p.tab_to("CPU", "check box", back=True)
    heard = p.press("space", quiet=0.5)
    p.expect("CPU ticked", heard, ["checked"])
    p.tab_to("bottom right", back=True)
    free = list(places)
    over = False
    while not over:
        place = free.pop(0)
        p.arrow_to(place, position)
        heard = p.press("space", until="!")
        said = " | ".join(heard)
        over = any(end in said for end in ("X Wins!", "O Wins!", "CAT!"))
        answer = re.search(r"O takes the ([a-z ]+)", said)
        if "X Wins!" in said or "CAT!" in said:
            p.expect("X at " + place, heard, ["X", "X Wins!" if "X Wins!" in said
                                              else "CAT!"], absent=["O takes"])
            continue
        if not answer:
            p.failures.append("X at %s: the computer's answer was not heard: %r" % (place, heard))
            return
        free.remove(answer.group(1))
        p.expect("X at %s, O at %s" % (place, answer.group(1)), heard,
                 ["X", "O takes the " + answer.group(1),
                  "O Wins!" if "O Wins!" in said else "X's Turn!"])
    results = {"stupid": result_of(said)}

    # The other opponents, chosen from the menu; the first move is taken back once.
    for letter, opponent in (("c", "careful"), ("p", "perfect")):
        heard = p.press("ctrl+n", until="X's Turn!")
        p.expect("New game", heard, ["X's Turn!"])
        if opponent == "careful":
            walk_zorbalune_menus(p)
        p.press("alt+g", until="New game")
        p.press("o", until="Stupid")
        p.press(letter, quiet=0.8)
        p.tab_to("bottom right", back=True)
        p.arrow_to("top left", position)
        heard = p.press("space", until="X's Turn!")
        p.expect("X at top left against the %s computer" % opponent, heard,
                 ["X", "O takes the centre", "X's Turn!"], absent=["unavailable"])
        heard = p.press("ctrl+z", until="Taken back")
        p.expect("undo", heard, ["Taken back: X at the top left, O at the centre."])
        results[opponent] = play_zorbalune_against_computer(p, list(places), position)

    # O to begin, the computer plays O: it opens the game, and the opponent can no longer be
    # chosen; the locked submenu says why.
    p.press("ctrl+n", until="Turn!")
    p.press("alt+g", until="New game")
    p.press("w", until="X")
    heard = p.press("o", until="O takes")
    if not any("O takes the" in said for said in heard):
        p.failures.append("O begins: the computer's opening was not heard: %r" % heard)
    p.press("alt+g", until="New game")
    p.press("Down", until="Undo")
    heard = p.press("Down", until="Opponent")
    p.expect("a locked submenu", heard,
             ["Opponent grayed", "Menu. Unavailable. The computer has opened this game."])
    p.press("Escape", quiet=0.5)
    p.press("Escape", quiet=0.5)

    # The records after a restart, cell by cell in their table: the column headings, then a row
    # for each computer, Down by Down.
    p.restart()
    p.press("alt+g", until="New game")
    heard = p.press("r", until="document frame")
    p.expect("Records", heard, ["Records dialog"])
    cells = ["Game", "Won", "Lost", "Drawn"]
    for opponent in ("stupid", "careful", "perfect"):
        cells += ["Against the %s computer" % opponent] + counts_of(results[opponent])
    read_cells(p, "the records", cells)
    # Reset asks first, and what the records then hold is read again.
    p.expect("Tab to Reset", p.press("Tab", until="Reset"), ["Reset push button"])
    heard = p.press("space", until="cannot be undone")
    p.expect("Reset", heard, ["alert Reset the records",
                              "Reset the records? The wins, losses and draws of every game played "
                              "to the end, against each computer and between two players, will "
                              "be forgotten. This cannot be undone."])
    p.expect("Tab to the question's Reset", p.press("Tab", until="Reset"), ["Reset push button"])
    heard = p.press("space", until="document frame")
    p.expect("the records reset", heard, ["Records read only document frame"])
    read_cells(p, "the records reset", ["Game", "Won", "Lost", "Drawn",
                                        "Against the stupid computer", "0", "0", "0"])
    p.press("Escape", quiet=0.8)


def read_cells(p, what, cells):
    """Presses Down once for each of `cells` and expects each to be heard in turn (None: any)."""
    for cell in cells:
        heard = p.press("Down", until="", quiet=0.4, longest=3)
        if cell is not None:
            p.expect("%s: the cell %r" % (what, cell), heard, [cell])


def counts_of(result):
    """The won, lost and drawn cells of a records row, from result_of's words (None: any)."""
    if result is None:
        return [None, None, None]
    return re.findall(r"\d+", result)


def walk_zorbalune_menus(p):
    """The Game menu by ear: each item with its shortcut, an item that cannot be chosen with
    why, a submenu called a menu, a radio item not checked, Escape out of the submenu, and Right
    and Left between the menus of the bar."""
    heard = p.press("alt+g", until="New game")
    p.expect("the Game menu", heard, ["New game Ctrl+N"])
    heard = p.press("Down", until="Undo")
    p.expect("Undo before a move", heard,
             ["Undo grayed Ctrl+Z", "Unavailable. There is no move to take back."])
    heard = p.press("Down", until="Opponent")
    p.expect("the Opponent submenu", heard, ["Opponent", "Menu."])
    heard = p.press("Right", until="Stupid")
    p.expect("into the submenu", heard, ["Stupid: the centre, then anywhere checked"])
    heard = p.press("Down", until="Careful")
    p.expect("a radio item", heard, ["Careful: wins and blocks", "Not checked."])
    heard = p.press("Escape", until="Opponent")
    p.expect("Escape out of the submenu", heard, ["Opponent", "Menu."])
    p.press("Up", until="Undo")
    heard = p.press("Right", until="Zoom in")
    p.expect("Right to the View menu", heard, ["View menu", "Zoom in <Control>+"])
    heard = p.press("Right", until="Keys and rules")
    p.expect("Right to the Help menu", heard, ["Help menu", "Keys and rules F1"])
    p.press("Left", until="Zoom in")
    heard = p.press("Left", until="New game")
    p.expect("Left to the Game menu", heard, ["Game menu", "New game Ctrl+N"])
    p.press("Escape", quiet=0.5)
    p.press("Escape", quiet=0.5)


def result_of(said):
    """How a game against the computer ended, as the records count it, from its last words."""
    return ("1 won, 0 lost, 0 drawn" if "X Wins!" in said else
            "0 won, 1 lost, 0 drawn" if "O Wins!" in said else
            "0 won, 0 lost, 1 drawn" if "CAT!" in said else None)


def play_zorbalune_against_computer(player, free, position):
    """Plays X in the first free place, in order, until the game ends; returns its result."""
    p = player
    said = ""
    while True:
        place = free.pop(0)
        p.arrow_to(place, position)
        heard = p.press("space", until="!")
        said = " | ".join(heard)
        if any(end in said for end in ("X Wins!", "CAT!")):
            p.expect("X at " + place, heard, ["X"], absent=["O takes", "unavailable"])
            return result_of(said)
        answer = re.search(r"O takes the ([a-z ]+)", said)
        if not answer:
            p.failures.append("X at %s: the computer's answer was not heard: %r" % (place, heard))
            return None
        free.remove(answer.group(1))
        p.expect("X at %s, O at %s" % (place, answer.group(1)), heard,
                 ["X", "O takes the " + answer.group(1),
                  "O Wins!" if "O Wins!" in said else "X's Turn!"], absent=["unavailable"])
        if "O Wins!" in said:
            return result_of(said)


def play_calculator(player, opened):
    p = player
    p.expect("the window opens", opened, ["Calculator", "Display"])
    p.expect("speak title", p.press("Insert+KP_Enter", until="Calculator"), ["Calculator"])
    p.tab_to("Seven")
    p.expect("Seven by Space", p.press("space", until="7"), ["7"])
    p.expect("+ typed", p.press("plus", until="7"), ["7"])
    p.tab_to("Two")
    p.expect("Two by Space", p.press("space", until="2"), ["2"])
    p.expect("= typed", p.press("equal", until="9"), ["9"])
    p.expect("= typed again", p.press("equal", until="11"), ["11"])
    # Where am I, on a key: the key, then the display.
    p.expect("where am I", p.press("KP_Enter", until="Display: 11"), ["Display: 11"])
    p.expect("the display reviewed", p.press("F2", until="Display"), ["Display: 11"])
    p.expect("Escape", p.press("Escape", until="0"), ["0"])
    p.tab_to("Reciprocal", back=True)
    p.expect("reciprocal of 0", p.press("space", until="ERROR"), ["0", "ERROR"])
    p.expect("Escape after the error", p.press("Escape", until="0"), ["0"], absent=["ERROR"])
    p.tab_to("Degrees or radians", back=True)
    p.expect("mode switched", p.press("space", until="radians"),
             ["Angle mode: radians"], absent=["0"])
    p.expect("the mode reviewed", p.press("F3", until="radians"), ["Angle mode: radians"])
    p.expect("mode switched back", p.press("space", until="degrees"),
             ["Angle mode: degrees"])
    # Typed into the display: each key that presses a calculator key says the display.
    p.tab_to("Display", "text", back=True)
    # The display shows 0, so the digit typed first starts a new number wherever the caret is.
    p.expect("1 typed", p.press("1", until="1"), ["1"])
    p.expect("2 typed", p.press("2", until="12"), ["12"])
    # A trailing point is named.
    p.expect("point typed", p.press("period", until="12 point"), ["12 point"])
    # After Enter Orca reads the new display itself; it is said once all the same.
    p.expect("Enter", p.press("Return", until="12"), ["12"])
    # Delete presses CE: Orca reads the new 0 itself, once, with no empty word before it.
    p.expect("Delete", p.press("Delete", until="0"), ["0"], absent=[""])
    # A digit typed over the selected display while a number is being typed, then that display
    # copied and pasted back.
    p.expect("4 typed", p.press("4", until="4"), ["4"])
    p.expect("5 typed", p.press("5", until="45"), ["45"])
    p.press("ctrl+a")
    p.expect("6 over the selection", p.press("6", until="6"), ["6"])
    p.press("ctrl+a")
    p.press("ctrl+c")
    p.expect("Escape", p.press("Escape", until="0"), ["0"])
    p.expect("a paste", p.press("ctrl+v", until="6"), ["6"])


    # The tape: Ctrl+T shows it; it is last in the Tab order, each line a list item read whole;
    # Enter puts the result of the line chosen into the display and presses no "="; keys typed
    # there press the calculator's keys, and a new line is spoken while the tape has the focus.
    p.expect("Ctrl+T", p.press("ctrl+t", until="Tape shown"), ["Tape shown, 3 lines"])
    p.expect("Shift+Tab into the tape", p.press("shift+Tab", until="ERROR"),
             ["Tape", "List with 3 items", "0 x⁻¹ = ERROR"])
    p.expect("Up", p.press("Up", until="9 + 2 = 11"), ["9 + 2 = 11"])
    p.expect("Up again", p.press("Up", until="7 + 2 = 9"), ["7 + 2 = 9"])
    p.expect("Enter on a line", p.press("Return", until="9"), ["9"],
             absent=[" = "])
    p.expect("+ typed in the tape", p.press("plus", until="9"), ["9"])
    p.expect("1 typed in the tape", p.press("1", until="1"), ["1"])
    p.expect("= typed in the tape", p.press("equal", until="10"),
             ["9 + 1 = 10", "10"])
    # Once a key has been typed there, Enter is "=" again, as anywhere in the window.
    p.expect("Enter after keys typed in the tape", p.press("Return", until="11"),
             ["10 + 1 = 11", "11"])
    # The tape's own menu, from the keyboard: its first item is heard.
    for key in ("Menu", "shift+F10"):
        heard = p.press(key, until="Copy line")
        if not any("Copy line" in s for s in heard) or any("frame" in s for s in heard):
            p.failures.append("%s in the tape: expected its menu alone, heard %r" % (key, heard))
        heard = p.press("Down", until="Copy all")
        if not any("Copy all" in s for s in heard):
            p.failures.append("Down in the tape's menu: expected Copy all, heard %r" % heard)
        p.press("Escape", quiet=0.8)
    p.expect("Ctrl+T hides it", p.press("ctrl+t", until="Tape hidden"), ["Tape hidden"])
    # Keeping the tape, from the View menu, says what it now does; the menu's items say their
    # shortcut and that they are not checked.
    p.expect("the View menu", p.press("alt+v", until="Tape"), ["Tape Ctrl+T", "Not checked."])
    p.expect("keep the tape", p.press("k", until="kept"), ["The tape is kept between sessions"])
    p.press("alt+v", until="Tape")
    p.expect("keep it no longer", p.press("k", until="kept"), ["The tape is no longer kept"])
    # The Edit menu's Paste is the display's own paste, said once; Help, Keys lists the keys.
    p.press("alt+e", until="Paste")
    p.expect("Edit, Paste", p.press("p", until="6"), ["6"])
    heard = p.press("F1", until="How it computes")
    p.expect("Help, Keys", heard, ["Keys of Krovolisk Calculator dialog", "How it computes"])
    p.press("Escape", quiet=0.8)
    p.tab_to("Display", "text", back=True)
    # Moving by character and by word in the display: each is answered at once (the word at the
    # end of the text froze the calculator for good), and the calculator goes on.
    p.expect("Escape", p.press("Escape", until="0"), ["0"])
    for key, shown in (("1", "1"), ("2", "12"), ("5", "125")):
        p.expect(key + " typed", p.press(key, until=shown), [shown])
    for key in ("Left", "Right", "ctrl+Left", "ctrl+Right"):
        if not p.press(key, quiet=0.5, longest=3):
            p.failures.append("%s in the display: nothing heard" % key)
    p.expect("+ after moving by word", p.press("plus", until="125"), ["125"])
    # Back in the display, it is read whole.
    p.press("Tab", until="push button")
    heard = p.press("shift+Tab", until="Display")
    if not any("125" in said for said in heard) or any(
            said.rstrip(".") in ("12", "12 selected") for said in heard):
        p.failures.append("the display read as the focus comes back: %r" % heard)
    chain_at_120_ms(p)


def chain_at_120_ms(p):
    """12.5 * 3 = typed at 120 ms a key: every display is heard in order, or where speech must
    skip, never one older than the last; and each change of the display is one change of the
    display, with no event of any other control (a digit used to tell every key)."""
    p.expect("Escape", p.press("Escape", until="0"), ["0"])
    d = p.desktop
    d.mark()
    d.key("1", "2", "period", "5", "asterisk", "3", "equal", delay=120)
    d.settle(quiet=1.0, longest=8)
    heard = d.heard()
    p.note("1 2 . 5 * 3 = at 120 ms", heard)
    displays = [s[len(NOTIFICATION):].rstrip(".") for s in heard if s.startswith(NOTIFICATION)]
    expected = ["1", "12", "12 point", "12.5", "12.5", "3", "37.5"]
    at = 0
    for display in displays:
        if display not in expected[at:]:
            p.failures.append("the chain at 120 ms: %r out of order in %r" % (display, displays))
            break
        at = expected.index(display, at)
    if not displays or displays[-1] != "37.5":
        p.failures.append("the chain at 120 ms: the result not heard last: %r" % displays)
    events = d.events_since_mark()
    changes = [e for e in events if e[0].startswith("object:text-changed:insert") and
               e[2] == "Display"]
    others = [e for e in events if e[2] != "Display" and e[1] != "notification"]
    p.note("(events of the chain)", ["%d changes of the display" % len(changes),
                                     "%d events of other controls" % len(others)])
    if len(changes) != 6 or others:
        p.failures.append("the chain at 120 ms: %d changes of the display for 6, and %r" %
                          (len(changes), others[:8]))


def hear_in(language):
    """Orca's words for a notification and for the roles of controls, in `language`: they are
    the accessibility bus's role names, from its catalogue (at-spi2-core)."""
    global NOTIFICATION, ROLES
    words = gettext.translation("at-spi2-core", languages=[language] if language else [],
                                fallback=True)
    NOTIFICATION = words.gettext("notification") + " "
    ROLES = tuple(words.gettext(role) for role in ("push button", "radio button", "check box",
                                                   "text", "frame"))
    return words


# The short session in German: Orca speaks its own words in German too ("Druckknopf" for a push
# button, "Benachrichtigung" for a notification, "Strg" in a shortcut), and the programs' words
# are those of po/de.po.
def play_krovolisk_in_german(player, opened):
    p = player
    p.expect("the window opens", opened,
             ["Krovolisk! - Episches Sowjet-Ratespiel! Rahmen", "KROVOLISK Druckknopf",
              "In Sowjetrussland Schiffe versenken Sie!", "Auf zur epischen Rate-Action!"])
    p.expect("speak title", p.press("Insert+KP_Enter", until="Ratespiel!"),
             ["Krovolisk! - Episches Sowjet-Ratespiel!"])
    # The Game menu ("Spiel", Alt+S): each item with its shortcut in Qt's German key names.
    heard = p.press("alt+s", until="Strg+N")
    p.expect("the Game menu", heard, ["Neues Spiel für zwei Spieler Strg+N"])
    heard = p.press("Down", until="Computer")
    p.expect("Down in the Game menu", heard,
             ["Neues Spiel gegen den Computer Umschalt+Strg+N"])
    heard = p.press("Return", until="Raten Sie los!")
    p.expect("New game against the computer", heard,
             ["A1 leer Druckknopf", "Genosse Computer hat seine Flotte versteckt.",
              "Kein Mitspieler nötig. Raten Sie los!"])
    # One shot at A1: the computer's fleet is hidden anywhere, so a miss, a hit or a sinking.
    heard = p.press("space", until=("lol", "getroffen.", "versenkt!"))
    said = " | ".join(heard)
    if "Daneben!" in said:
        reading = "daneben"
        p.expect("a shot at A1", heard, ["daneben", "Daneben!", "lol"], absent=["Treffer"])
    elif "Treffer!" in said:
        reading = "Treffer"
        p.expect("a shot at A1", heard, ["Treffer", "Treffer!",
                                         "Na also, Sie haben was getroffen."])
    else:
        reading = "Treffer"
        p.expect("a shot at A1", heard, ["Treffer"], absent=["daneben"])
        if "versenkt!" not in said:
            p.failures.append("a shot at A1: no result heard in German: %r" % heard)
    heard = p.press("l", until="Letzter Schuss")
    p.expect("the last shot reviewed", heard,
             ["Letzter Schuss: A1, %s. Abgegebene Schüsse: 1." % reading])
    heard = p.press("F1", until="So wird gespielt")
    p.expect("Keys and rules", heard, ["Krovolisk: Tasten und Regeln Dialog",
                                       "So wird gespielt"])
    heard = p.press("Escape", until="A1")
    p.expect("the help closed", heard, ["A1 %s Druckknopf" % reading])


def play_calculator_in_german(player, opened):
    p = player
    p.expect("the window opens", opened, ["Rechner Rahmen", "Anzeige Text",
                                          "Die verflixte Anzeige"], absent=["The friggin'"])
    p.expect("speak title", p.press("Insert+KP_Enter", until="Rechner"), ["Rechner"])
    p.expect("1 typed", p.press("1", until="1"), ["1"])
    p.expect("2 typed", p.press("2", until="12"), ["12"])
    p.expect("+ typed", p.press("plus", until="12"), ["12"])
    p.expect("3 typed", p.press("3", until="3"), ["3"])
    p.expect("= typed", p.press("equal", until="15"), ["15"])
    p.expect("the display reviewed", p.press("F2", until="Anzeige"), ["Anzeige: 15"])
    # A key by its German name, with what it does and the display.
    heard = p.tab_to("Sinus", "Druckknopf")
    p.expect("Tab to Sine", heard, ["Sinus Druckknopf", "Sinus (A sin). Anzeige: 15."])
    p.expect("Escape", p.press("Escape", until="0"), ["0"])
    p.tab_to("Sieben", "Druckknopf")
    p.expect("Seven by Space", p.press("space", until="7"), ["7"])


GERMAN_PLAYS = {"krovolisk": play_krovolisk_in_german, "calculator": play_calculator_in_german}


def listen(build, program, keys, keep_logs=None, language=None):
    desktop = Desktop(keep_logs, language)
    try:
        desktop.up()
        app = launch(desktop, build, program)
        print("-- the window opens:")
        for said in desktop.heard(with_keys=True):
            print("   " + said)
        for key in keys:
            desktop.mark()
            if key == "wait":
                time.sleep(1)
            else:
                desktop.key(key)
            desktop.settle(quiet=0.6)
            print("-- " + key + ":")
            for said in desktop.heard(with_keys=True):
                print("   " + said)
        app.terminate()
    finally:
        desktop.down()


PLAYS = {"krovolisk": play_krovolisk, "zorbalune": play_zorbalune,
         "calculator": play_calculator}


def play(build, programs, transcript_path, keep_logs=None, language=None):
    failures = []
    lines = []
    plays = GERMAN_PLAYS if language == "de" else PLAYS
    hear_in(language)
    for program in programs:
        desktop = Desktop(keep_logs and os.path.join(keep_logs, program), language)
        transcript = []
        player = Player(desktop, transcript)
        player.build, player.program = build, program
        try:
            desktop.up()
            player.app = launch(desktop, build, program)
            opened = desktop.heard()
            player.note("(the window opens)", opened)
            plays[program](player, opened)
            player.app.terminate()
        except Exception as error:  # a broken game is a failure, with what was heard so far
            player.failures.append("%s stopped: %s" % (program, error))
        finally:
            desktop.down()
        lines.append("## " + program)
        for what, heard in transcript:
            lines.append("%-24s %s" % (what, " | ".join(heard)))
        failures += [program + ": " + f for f in player.failures]
    text = "\n".join(lines) + "\n"
    if transcript_path:
        with open(transcript_path, "w", encoding="utf-8") as f:
            f.write(text)
    else:
        print(text)
    for failure in failures:
        print("FAIL " + failure)
    print("%d programs played, %d failures" % (len(programs), len(failures)))
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build")
    parser.add_argument("--listen", nargs="+", metavar=("PROGRAM", "KEY"))
    parser.add_argument("--only", choices=list(PLAYS))
    parser.add_argument("--transcript")
    parser.add_argument("--language", help="play the short session in this language (de)")
    parser.add_argument("--keep-logs", metavar="DIR", help="copy the private desktop's logs here")
    args = parser.parse_args()
    if args.listen:
        listen(args.build, args.listen[0], args.listen[1:], args.keep_logs, args.language)
        return 0
    if args.language not in (None, "de"):
        parser.error("the short session is written for German (--language de) alone")
    plays = GERMAN_PLAYS if args.language else PLAYS
    if args.only and args.only not in plays:
        parser.error("no session of %s in German" % args.only)
    programs = [args.only] if args.only else list(plays)
    return play(args.build, programs, args.transcript, args.keep_logs, args.language)


if __name__ == "__main__":
    sys.exit(main())
