#!/usr/bin/env python3
"""Whole games of the real Tumblor program under Xvfb.

Each test starts its own display and program with an empty configuration folder, plays with
real X input (the pointer and keys through xdotool) and reads the machine back from
screenshots, comparing rectangles with the generated sprite sheet and the Classic theme
picture, and from the settings file written at quit.

    play.py --program bin/tumblor --sheet generated/art/sheet.rgba \
            --theme bin/Gfx/Classic.Thm TEST...
    play.py --list
"""

import argparse
import configparser
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import Failure, Machine, Session, SessionGuard, check, load_png, load_sheet, run_tests  # noqa: E402,F401

PILE = (306, 184)
SLOT = (236, 84)
LEVER = (274, 44)
GLASS = (150, 120)
FIRST_ROW = (150, 90)
HOLD = [(107 + 44 * w, 185) for w in range(3)]
WHEEL_WINDOW = (93, 75, 117, 90)

# The machine's reel strips, position 0 .. 19 of wheels 0, 1 and 2 (the published reels).
STRIPS = [
    [9, 3, 7, 3, 8, 5, 3, 2, 4, 7, 2, 7, 5, 9, 3, 7, 5, 2, 3, 6],
    [10, 2, 7, 2, 0, 8, 7, 3, 4, 2, 9, 7, 0, 8, 3, 2, 8, 11, 8, 2],
    [12, 8, 7, 5, 13, 7, 8, 0, 8, 4, 3, 13, 7, 3, 12, 13, 7, 0, 8, 3],
]
# Every run starts on stop 0: rows strip[19], strip[18], strip[17] from the top.
START_WHEELS = [[6, 3, 2], [2, 8, 11], [3, 8, 0]]
BUILT_IN_LIST = [("Comet", 150), ("Meteor", 140), ("Rocket", 130), ("Planet", 120),
                 ("Galaxy", 110), ("Nova", 100), ("Orbit", 90), ("Quasar", 80),
                 ("Nebula", 70), ("Pulsar", 60)]


class Game(SessionGuard):
    """A session with the machine's pictures at hand."""

    def __init__(self, args, config_home=None):
        self.sheet = load_sheet(args.sheet)
        self.machine = Machine(self.sheet, load_png(args.theme))
        self.session = Session(args.program, self.sheet, config_home=config_home)

    def start(self):
        """Start the program and wait until the starting money is counted in."""
        self.session.start_program()
        return self.wait_counter("  20", "the starting 20 coins on the money counter")

    def wait_counter(self, shown, what, seconds=10):
        return self.session.wait_for(lambda p: self.machine.counter(p) == shown, what, seconds)

    def rest(self):
        """Wait until the whole machine has stopped moving (wheels, counter, lamps)."""
        return self.session.wait_stable((0, 0, 320, 256), seconds=30, quiet=0.6)

    def pull_lever(self):
        self.session.press(*LEVER)
        time.sleep(1.0)  # the lever animation alone lasts 870 ms
        return self.rest()

    def quit(self):
        self.session.keys("alt+g", "q")
        status = self.session.wait_end()
        check(status == 0, "Quit Tumblor ended the program with status %d, not 0" % status)

    def settings(self):
        path = os.path.join(self.session.config_home, "Tumblor", "Tumblor.conf")
        check(os.path.isfile(path), "no settings file at %s after quit" % path)
        ini = configparser.ConfigParser(interpolation=None)
        ini.optionxform = str  # keys keep their case
        ini.read(path)
        return ini, path


def strip_window(wheel, column):
    """The stop at which a wheel shows these three symbols, or None."""
    strip = STRIPS[wheel]
    for stop in range(20):
        if column == [strip[(stop - r - 1) % 20] for r in range(3)]:
            return stop
    return None


def check_wheels_on_stops(m, pic, what):
    wheels = m.wheels(pic)
    for w in range(3):
        check(None not in wheels[w],
              "%s: wheel %d shows a cell that is no symbol of the theme: %s" % (what, w, wheels))
        check(strip_window(w, wheels[w]) is not None,
              "%s: wheel %d shows %s, which is no stop of its reel" % (what, w, wheels[w]))
    return wheels


# --- The tests ------------------------------------------------------------------------------

def test_coins_buy_credits_and_the_lever_spins(args):
    with Game(args) as g:
        m, s = g.machine, g.session
        pic = g.start()
        check(m.lamps(pic) == "d" * 10, "credit lamps at start: %s" % m.lamps(pic))
        check(m.wheels(pic) == START_WHEELS, "wheels at start: %s" % m.wheels(pic))

        # A coin let go over the glass falls to the floor: no credit, no money taken.
        s.drag(PILE, GLASS, button=1)
        time.sleep(1.5)
        pic = g.rest()
        check(m.counter(pic) == "  20" and m.lamps(pic) == "d" * 10,
              "a coin dropped beside the slot changed the machine: counter %r, lamps %s"
              % (m.counter(pic), m.lamps(pic)))

        s.drag(PILE, SLOT, button=1)
        pic = g.wait_counter("  19", "19 coins after one coin into the slot")
        check(m.lamps(pic) == "L" + "d" * 9, "lamps after one coin: %s" % m.lamps(pic))

        s.drag(PILE, SLOT, button=3)
        pic = g.wait_counter("  14", "14 coins after five more into the slot")
        pic = g.rest()
        check(m.lamps(pic) == "L" * 6 + "d" * 4, "lamps after six coins: %s" % m.lamps(pic))

        # Spin until the hold buttons are free (a marked win locks them for one spin).
        for spin in range(1, 5):
            pic = g.pull_lever()
            check_wheels_on_stops(m, pic, "after spin %d" % spin)
            lamps = m.lamps(pic)
            check(lamps == "L" * (6 - spin) + "d" * (4 + spin),
                  "lamps after spin %d: %s" % (spin, lamps))
            money = m.counter(pic).strip()
            check(money.isdigit() and int(money) >= 14,
                  "money counter after spin %d: %r" % (spin, m.counter(pic)))
            if m.hold_button(pic, 0) == "free":
                break
        check(m.hold_button(pic, 0) == "free",
              "hold button 0 after spin %d: %s" % (spin, m.hold_button(pic, 0)))

        before = m.wheels(pic)
        s.press(*HOLD[0])
        pic = s.wait_for(lambda p: m.hold_button(p, 0) == "held", "the held image on hold 0")
        check(m.hold_button(pic, 1) == "free", "hold 1 changed with hold 0")

        pic = g.pull_lever()
        after = check_wheels_on_stops(m, pic, "after the spin with wheel 0 held")
        check(after[0] == before[0],
              "the held wheel moved: %s before, %s after" % (before[0], after[0]))
        g.quit()


def test_high_scores_and_statistics_on_the_glass(args):
    with Game(args) as g:
        m, s = g.machine, g.session
        g.start()

        s.press(*GLASS, button=1)
        pic = s.wait_for(lambda p: m.shows(p, 83, 71, 137, 14, 0, 218), "the high-score panel")
        pic = g.rest()
        for rank, (name, score) in enumerate(BUILT_IN_LIST, start=1):
            y = 78 + 8 * rank
            check(m.text_at(pic, 110, y, name, 0), "row %d does not read %s" % (rank, name))
            text = str(score)
            check(m.text_at(pic, 216 - 7 * len(text), y, text, 0),
                  "row %d does not show the score %s" % (rank, text))
            number = str(rank)
            x = 92 if rank < 10 else 88
            check(m.text_at(pic, x, y, number, 0), "row %d has no rank number" % rank)

        # A row opens its game's statistics: the pay labels of the theme in two columns.
        s.press(*FIRST_ROW, button=1)

        def labels_shown(p):
            return all(m.shows(p, 87 + 69 * c, 86 + 10 * i, 33, 7, 33 * (6 * c + i), 30,
                               source=m.theme)
                       for c in range(2) for i in range(6))
        pic = s.wait_for(labels_shown, "the statistics panel with the theme's pay labels")
        check(m.shows(pic, 83, 71, 4, 98, 137, 218), "the statistics panel's frame is not shown")
        check(not m.shows(pic, 83, 71, 137, 14, 0, 218), "the high-score title is still shown")

        s.press(*GLASS, button=1)
        pic = s.wait_for(lambda p: m.wheels(p) == START_WHEELS, "the wheels back on the glass")
        # The machine plays on: a coin still goes in.
        s.drag(PILE, SLOT, button=1)
        g.wait_counter("  19", "a coin into the slot after the panels")
        g.quit()


def test_settings_and_the_name_survive_a_restart(args):
    config = tempfile.mkdtemp(prefix="tumblor-config-")
    try:
        first_and_second_run(args, config)
    finally:
        shutil.rmtree(config, ignore_errors=True)


def first_and_second_run(args, config):
    with Game(args, config_home=config) as g:
        s = g.session
        g.start()

        # Game > Configuration by its access keys; the dialog is a window of its own.
        s.keys("alt+g", "c")
        dialog = s.xdotool("search", "--sync", "--onlyvisible", "--name", "^Configuration$",
                           timeout=15).split()[0]
        time.sleep(0.5)

        def click(x, y):
            s.xdotool("mousemove", "--window", dialog, str(x), str(y))
            s.xdotool("click", "1")
            time.sleep(0.3)
        # The Speed page shows first: a click on the slider gives it the focus (and moves it a
        # step), End sends it to the fast end.
        click(7 + 22 + 10, 28 + 35 + 8)
        s.xdotool("key", "End")
        time.sleep(0.3)
        # A turn of the mouse wheel down over the tab strip selects the next tab: Name.
        s.xdotool("mousemove", "--window", dialog, "18", "17")
        s.xdotool("click", "5")
        time.sleep(0.3)
        click(7 + 37 + 20, 28 + 38 + 9)  # into the name box
        s.xdotool("key", "ctrl+a")
        s.xdotool("type", "--delay", "50", "Rosa")
        time.sleep(0.3)
        s.xdotool("key", "alt+o")
        deadline = time.monotonic() + 10
        while s.find_windows("^Configuration$") and time.monotonic() < deadline:
            time.sleep(0.2)
        check(not s.find_windows("^Configuration$"), "Ok did not close the Configuration dialog")
        g.quit()

        ini, path = g.settings()
        expected = {("GameCfg", "Name"): "Rosa", ("GameCfg", "Speed"): "0",
                    ("GameCfg", "Sound"): "1", ("GameCfg", "Theme"): "1",
                    ("GameCfg", "ThmNr"): "4",
                    ("PrgInfo", "Version"): "5.1", ("PrgInfo", "Date"): "00-02-20"}
        for rank, (name, score) in enumerate(BUILT_IN_LIST, start=1):
            section = "High-%02d" % rank
            expected[(section, "Name")] = name
            expected[(section, "Score")] = str(score)
            for key in ["ETime", "Played", "Wun"] + ["Stat-%02d" % k for k in range(12)]:
                expected[(section, key)] = "0"
        for (section, key), value in expected.items():
            got = ini.get(section, key, fallback=None)
            check(got == value, "%s: %s/%s is %r, not %r" % (path, section, key, got, value))

        # The player lowers the last entry of the list by hand: 20 coins now make the list.
        text = open(path).read()
        start = text.index("[High-10]")
        score_at = text.index("Score=60", start)
        with open(path, "w") as f:
            f.write(text[:score_at] + "Score=10" + text[score_at + len("Score=60"):])

    # A second run on the same settings folder.
    with Game(args, config_home=config) as g2:
        m, s = g2.machine, g2.session
        g2.start()
        s.press(*GLASS, button=1)
        pic = s.wait_for(lambda p: m.shows(p, 83, 71, 137, 14, 0, 218), "the high-score panel")
        pic = g2.rest()
        check(m.text_at(pic, 110, 158, "Rosa", 1),
              "row 10 does not show the stored name ROSA in the highlight colour")
        check(m.text_at(pic, 216 - 14, 158, "20", 1), "row 10 does not show the 20 coins")
        check(m.text_at(pic, 110, 86, "Comet", 0), "row 1 no longer reads COMET")
        s.press(*GLASS, button=3)  # another button closes the list
        s.wait_for(lambda p: m.wheels(p) == START_WHEELS, "the wheels back on the glass")
        g2.quit()
        ini, path = g2.settings()
        for key, value in [("Name", "Rosa"), ("Score", "20")]:
            got = ini.get("High-10", key, fallback=None)
            check(got == value, "after the second run High-10/%s is %r, not %r" % (key, got, value))
        check(ini.get("High-09", "Name", fallback=None) == "Nebula", "row 9 changed")
        check(ini.get("GameCfg", "Speed", fallback=None) == "0", "the speed was not kept")


def tips_shown(s):
    """The program's tip windows on the screen (X windows of the tooltip type)."""
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(s.app.pid), ""],
                       env=s.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=10)
    tips = []
    for w in r.stdout.decode().split():
        t = subprocess.run(["xprop", "-id", w, "_NET_WM_WINDOW_TYPE"], env=s.env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=10)
        if b"TOOLTIP" in t.stdout:
            tips.append(w)
    return tips


def wait_tips(s, shown, what, seconds=6):
    deadline = time.monotonic() + seconds
    while bool(tips_shown(s)) != shown and time.monotonic() < deadline:
        time.sleep(0.1)
    check(bool(tips_shown(s)) == shown, what)


def cells_showing(pic, theme, symbol):
    """Where a picture shows the theme's symbol cell pixel for pixel."""
    cell = [theme.rect(29 * symbol, r, 29, 1) for r in range(30)]
    found = []
    for y in range(pic.height - 29):
        row = pic.rect(0, y, pic.width, 1)
        i = row.find(cell[0])
        while i >= 0:
            if i % 3 == 0 and all(pic.rect(i // 3, y + r, 29, 1) == cell[r] for r in range(30)):
                found.append((i // 3, y))
            i = row.find(cell[0], i + 1)
    return found


def test_pay_table_and_tips_as_a_player_finds_them(args):
    with Game(args) as g:
        m, s = g.machine, g.session
        g.start()
        g.rest()
        check(not tips_shown(s), "a tip shows before the pointer came to the machine")
        # The pointer comes to rest on the coin pile: after the hover delay its tip shows, and
        # it goes when the pointer leaves.
        s.move_to(150, 240)
        time.sleep(0.3)
        s.move_to(*PILE)
        wait_tips(s, True, "no tip over the coin pile")
        s.move_to(150, 240)
        wait_tips(s, False, "the pile's tip stays after the pointer left")
        # A click on the pile shows its tip and puts no coin in.
        s.press(*PILE)
        wait_tips(s, True, "a click on the pile shows no tip")
        pic = g.rest()
        check(m.counter(pic) == "  20" and m.lamps(pic) == "d" * 10,
              "the click on the pile changed the money or the credits")

        # Help > Pay Table, from the keyboard as the menu shows it.
        s.keys("alt+h", "p")
        deadline = time.monotonic() + 10
        while not s.find_windows("^Tumblor Pay Table$") and time.monotonic() < deadline:
            time.sleep(0.2)
        ids = s.find_windows("^Tumblor Pay Table$")
        check(ids, "Help > Pay Table opened no window")
        time.sleep(0.5)
        shot = s.screenshot(window=ids[0])
        cherries = cells_showing(shot, m.theme, 2)
        check(len(cherries) >= 3,
              "the Pay Table window shows the theme's symbol 2 %d times, not on the two cherry "
              "lines" % len(cherries))
        # It is not modal: moved off the machine, a coin goes in while it is open.
        s.xdotool("windowmove", ids[0], "0", "600")
        time.sleep(0.3)
        s.drag(PILE, SLOT)
        g.wait_counter("  19", "the money counter at 19 after a coin with the window open")
        check(s.find_windows("^Tumblor Pay Table$"), "the coin closed the Pay Table window")
        s.keys("Escape", window=ids[0])
        deadline = time.monotonic() + 10
        while s.find_windows("^Tumblor Pay Table$") and time.monotonic() < deadline:
            time.sleep(0.2)
        check(not s.find_windows("^Tumblor Pay Table$"), "Escape did not close the Pay Table")
        g.quit()
# The Sound Fx page in the dialog's own pixels: the page starts at (7, 28); the sound box, the
# line over it where a missing device is told, and the volume slider under it.
SOUND_BOX = (7 + 49, 28 + 35, 129, 16)
NO_DEVICE_LINE = (7 + 49, 28 + 15, 160, 14)
VOLUME = (7 + 92, 28 + 54, 110, 24)


def open_sound_page(s):
    """Game > Configuration by its access keys, then the mouse wheel over the tab strip turns
    to the third tab, Sound Fx. The dialog's window id."""
    s.keys("alt+g", "c")
    dialog = s.xdotool("search", "--sync", "--onlyvisible", "--name", "^Configuration$",
                       timeout=15).split()[0]
    time.sleep(0.5)
    s.xdotool("mousemove", "--window", dialog, "18", "17")
    for _ in range(2):
        s.xdotool("click", "5")
        time.sleep(0.3)
    return dialog


def press_ok(s):
    s.xdotool("key", "alt+o")
    deadline = time.monotonic() + 10
    while s.find_windows("^Configuration$") and time.monotonic() < deadline:
        time.sleep(0.2)
    check(not s.find_windows("^Configuration$"), "Ok did not close the Configuration dialog")


def plain(pic, rect):
    """Whether a rectangle of a picture is one colour: nothing is written there."""
    x, y, w, h = rect
    pixels = pic.rect(x, y, w, h)
    return len(set(pixels[i:i + 3] for i in range(0, len(pixels), 3))) == 1


def volume_handle_right(pic):
    """The right edge of the volume slider's handle: the first column from the right end of the
    groove that differs from the groove there (the ticks under it left out)."""
    x, y, w, h = VOLUME
    def column(cx):
        return pic.rect(cx, y, 1, h - 8)
    groove = column(x + w - 12)
    for cx in range(x + w - 13, x, -1):
        if column(cx) != groove:
            return cx
    return None


def test_the_volume_is_kept_and_no_device_keeps_the_sound_switch(args):
    config = tempfile.mkdtemp(prefix="tumblor-config-")
    out = os.environ.get("TUMBLOR_PLAY_OUT")
    try:
        # First run, with a sound device: the slider is turned down to 30 by its keys.
        with Game(args, config_home=config) as g:
            s = g.session
            g.start()
            dialog = open_sound_page(s)
            x, y, w, h = VOLUME
            s.xdotool("mousemove", "--window", dialog, str(x + 4), str(y + h // 2))
            s.xdotool("click", "1")  # the focus, and a step towards the left end
            time.sleep(0.3)
            s.xdotool("key", "Home")
            for _ in range(3):
                s.xdotool("key", "Page_Up")
            time.sleep(0.3)
            first = s.screenshot(window=dialog)
            right = volume_handle_right(first)
            check(right is not None and right < VOLUME[0] + VOLUME[2] // 2,
                  "the volume slider's handle is not in the left half at 30: %s" % right)
            check(plain(first, NO_DEVICE_LINE), "with a sound device the tab tells of none")
            if out:
                first.save_png(os.path.join(out, "config-sound.png"))
            press_ok(s)
            g.quit()
            ini, path = g.settings()
            got = ini.get("Options", "Volume", fallback=None)
            check(got == "30", "%s: Options/Volume is %r after the slider went to 30" % (path, got))
            check(ini.get("GameCfg", "Sound", fallback=None) == "1", "sound went off")

        # Second run: the slider stands where it was left.
        with Game(args, config_home=config) as g:
            s = g.session
            g.start()
            dialog = open_sound_page(s)
            again = s.screenshot(window=dialog)
            check(volume_handle_right(again) == volume_handle_right(first),
                  "the volume slider does not stand at 30 after a restart: its handle ends at "
                  "%s, not %s" % (volume_handle_right(again), volume_handle_right(first)))
            press_ok(s)
            g.quit()
            ini, path = g.settings()
            got = ini.get("Options", "Volume", fallback=None)
            check(got == "30", "%s: Options/Volume is %r after Ok on the second run" % (path, got))

        # Third run, with no sound device: the tab says so, the box cannot be changed and Ok
        # keeps sound on for a later start.
        with Game(args, config_home=config) as g:
            s = g.session
            s.start_display()
            s.env["SDL_AUDIODRIVER"] = "no-such-driver"
            g.start()
            dialog = open_sound_page(s)
            none = s.screenshot(window=dialog)
            if out:
                none.save_png(os.path.join(out, "config-no-sound.png"))
            check(not plain(none, NO_DEVICE_LINE),
                  "with no sound device nothing is written over the sound box")
            x, y, w, h = SOUND_BOX
            s.xdotool("mousemove", "--window", dialog, str(x + 7), str(y + h // 2))
            s.xdotool("click", "1")  # the box is unavailable: the click changes nothing
            time.sleep(0.3)
            after = s.screenshot(window=dialog)
            check(after.rect(*SOUND_BOX) == none.rect(*SOUND_BOX), "the unavailable box changed")
            press_ok(s)
            g.quit()
            ini, path = g.settings()
            for section, key, value in [("GameCfg", "Sound", "1"), ("Options", "Volume", "30")]:
                got = ini.get(section, key, fallback=None)
                check(got == value, "%s: with no device Ok made %s/%s %r, not %r"
                      % (path, section, key, got, value))
    finally:
        shutil.rmtree(config, ignore_errors=True)


# The marks of the best holds beside hold button w (left, right) and their cells in the sheet.
def hint_places(w):
    return [(90 + 44 * w, 182, 411), (121 + 44 * w, 182, 416)]
HINT_OFF = 421  # the bare deck's cell


def hint_marks(m, pic):
    """The wheels whose two marks stand lit, as a set (bit w), or None when a place shows
    neither the marks nor the bare deck."""
    marks = 0
    for w in range(3):
        places = hint_places(w)
        if all(m.shows(pic, x, y, 5, 7, sx, 120) for x, y, sx in places):
            marks |= 1 << w
        elif not all(m.shows(pic, x, y, 5, 7, HINT_OFF, 120) for x, y, _ in places):
            return None
    return marks


def best_holds(args, pic, m):
    """What the strategy holds after a free spin to the stops the wheels show: a set of wheels,
    "jackpot", or None when the wheels show a window two stops share and the answers differ."""
    wheels = check_wheels_on_stops(m, pic, "before the hint is read")
    choices = [[stop for stop in range(20)
                if wheels[w] == [STRIPS[w][(stop - r - 1) % 20] for r in range(3)]]
               for w in range(3)]
    stops = ["%d,%d,%d" % (a, b, c) for a in choices[0] for b in choices[1] for c in choices[2]]
    out = subprocess.run([args.oracle] + stops, stdout=subprocess.PIPE, check=True,
                         timeout=60).stdout.decode().split()
    if "jackpot" in out:
        return "jackpot"
    answers = set(int(a) for a in out)
    return answers.pop() if len(answers) == 1 else None


def test_the_best_holds_hint_marks_the_buttons_and_goes_with_the_lever(args):
    config = tempfile.mkdtemp(prefix="tumblor-config-")
    os.makedirs(os.path.join(config, "Tumblor"))
    with open(os.path.join(config, "Tumblor", "Tumblor.conf"), "w") as f:
        f.write("[GameCfg]\nSpeed=0\n")  # fast wheels
    try:
        with Game(args, config_home=config) as g:
            m, s = g.machine, g.session
            g.start()
            s.drag(PILE, SLOT, button=3)
            g.wait_counter("  15", "15 coins after five into the slot")
            s.drag(PILE, SLOT, button=3)
            pic = g.wait_counter("  10", "10 coins after five more")

            def credits(p):
                return m.lamps(p).count("L")

            def spin():
                p = g.pull_lever()
                if credits(p) < 2:
                    s.drag(PILE, SLOT, button=3)
                    time.sleep(1.5)
                    p = g.rest()
                return p

            # Off, the deck beside the buttons stays bare whatever the strategy would hold.
            best = 0
            for _ in range(20):
                pic = spin()
                check(hint_marks(m, pic) == 0, "a mark stands with the hint off: %s"
                      % hint_marks(m, pic))
                best = best_holds(args, pic, m)
                if best not in (0, None, "jackpot"):
                    break
            check(best not in (0, None, "jackpot"),
                  "20 spins and the strategy never held: %s" % best)
            check(credits(pic) > 0, "no credit left to hold with")

            # On, by its menu item: the marks stand at the buttons of the best holds at once.
            s.keys("alt+v", "b")
            pic = s.wait_for(lambda p: hint_marks(m, p) == best,
                             "the marks at the best holds' buttons %s" % best)
            if os.environ.get("TUMBLOR_PLAY_OUT"):
                pic.save_png(os.path.join(os.environ["TUMBLOR_PLAY_OUT"], "hold-hint.png"))

            # The lever: the marks go with the press and stay away while the wheels turn.
            s.press(*LEVER)
            time.sleep(0.3)
            during = s.machine()
            check(hint_marks(m, during) == 0,
                  "the marks still stand while the wheels turn: %s" % hint_marks(m, during))
            time.sleep(0.8)
            pic = g.rest()

            # After each free spin the marks follow the strategy; a hold of a marked wheel takes
            # its marks away, and after the held spin nothing may be held.
            checked = 0
            for _ in range(12):
                expected = best_holds(args, pic, m)
                if expected == "jackpot":
                    break
                if expected is not None:
                    got = hint_marks(m, pic)
                    check(got == expected, "after a spin the marks stand at %s, not at %s"
                          % (got, expected))
                    checked += 1
                    if expected:
                        w = [k for k in range(3) if expected >> k & 1][0]
                        s.press(*HOLD[w])
                        pic = s.wait_for(lambda p: m.hold_button(p, w) == "held",
                                         "hold %d held" % w)
                        check(hint_marks(m, pic) == expected & ~(1 << w),
                              "holding wheel %d left the marks at %s" % (w, hint_marks(m, pic)))
                        pic = spin()
                        check(hint_marks(m, pic) == 0, "marks after a held spin: %s"
                              % hint_marks(m, pic))
                        break
                pic = spin()
            check(checked > 0, "no spin after the lever could be checked")
            g.quit()
            ini, path = g.settings()
            got = ini.get("Options", "HoldHint", fallback=None)
            check(got == "1", "%s: Options/HoldHint is %r, not 1" % (path, got))
    finally:
        shutil.rmtree(config, ignore_errors=True)


TESTS = {
    "CoinsBuyCreditsAndTheLeverSpins": test_coins_buy_credits_and_the_lever_spins,
    "HighScoresAndStatisticsOnTheGlass": test_high_scores_and_statistics_on_the_glass,
    "SettingsAndTheNameSurviveARestart": test_settings_and_the_name_survive_a_restart,
    "PayTableAndTipsAsAPlayerFindsThem": test_pay_table_and_tips_as_a_player_finds_them,
    "TheVolumeIsKeptAndNoDeviceKeepsTheSoundSwitch":
        test_the_volume_is_kept_and_no_device_keeps_the_sound_switch,
    "TheBestHoldsHintMarksTheButtonsAndGoesWithTheLever":
        test_the_best_holds_hint_marks_the_buttons_and_goes_with_the_lever,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program")
    parser.add_argument("--sheet")
    parser.add_argument("--theme")
    parser.add_argument("--oracle", help="hint-oracle: the best holds at given stops")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("tests", nargs="*")
    args = parser.parse_args()
    if args.list:
        print("\n".join(TESTS))
        return 0
    names = args.tests or list(TESTS)
    return run_tests(TESTS, names, args)


if __name__ == "__main__":
    sys.exit(main())
