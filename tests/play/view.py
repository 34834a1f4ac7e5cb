#!/usr/bin/env python3
"""The View menu of the real Tumblor program under Xvfb: zoom, fit, full screen and everything
around the machine at its scale.

Each test starts its own display of a given size and the program with a configuration folder of
its own (nothing forced from outside: the program chooses its scale as for a player), presses the
View menu's keys with real X input and reads the machine back from screenshots at the scale the
window shows, comparing it with the generated sprite sheet and the Classic theme; the windows'
frames and places come from the X window geometry.

    view.py --program bin/tumblor --sheet generated/art/sheet.rgba \
            --theme bin/Gfx/Classic.Thm TEST...
"""

import argparse
import configparser
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import (MACHINE_H, MACHINE_W, Failure, Machine, Picture, Session, SessionGuard,  # noqa
                      check, load_png, load_sheet, run_tests, same)

START_WHEELS = [[6, 3, 2], [2, 8, 11], [3, 8, 0]]
SLOT_AT, SLOT_SHEET = (229, 77), (458, 53, 16, 15)  # the coin slot at rest


def geometry(session, window):
    """(x, y, width, height) of an X window, from xdotool."""
    out = session.xdotool("getwindowgeometry", "--shell", window)
    v = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(v["X"]), int(v["Y"]), int(v["WIDTH"]), int(v["HEIGHT"])


def root_shot(session):
    return session.screenshot("root")


def machine_at(shot, ox, oy, k):
    """The machine picture read from a screenshot at scale k from (ox, oy), one pixel of each
    k x k block; None when some block is not one colour (a picture not at that scale)."""
    rgb = bytearray()
    for y in range(MACHINE_H):
        rows = [shot.rect(ox, oy + y * k + dy, MACHINE_W * k, 1) for dy in range(k)]
        if any(r is None for r in rows):
            return None
        for x in range(MACHINE_W):
            px = rows[0][x * k * 3:x * k * 3 + 3]
            rgb += px
    return Picture(MACHINE_W, MACHINE_H, bytes(rgb))


def crisp(shot, ox, oy, k, area=(160, 60, 100, 60)):
    """Every machine pixel of an area is a k x k block of one colour (no smoothing)."""
    x0, y0, w, h = area
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            block = set()
            for dy in range(k):
                row = shot.rect(ox + x * k, oy + y * k + dy, k, 1)
                block.update(row[i:i + 3] for i in range(0, len(row), 3))
            if len(block) != 1:
                return False
    return True


class View(SessionGuard):
    """A session on a screen of a given size, with the machine's pictures at hand."""

    def __init__(self, args, screen, config_home=None, program=None):
        self.sheet = load_sheet(args.sheet)
        self.machine = Machine(self.sheet, load_png(args.theme))
        self.session = Session(program or args.program, self.sheet, config_home=config_home,
                               scale=None, screen=screen)
        self.screen = tuple(int(v) for v in screen.split("x"))
        self.slack = 0  # screen pixels the window may have beyond the picture

    def reads_the_machine(self, shot, ox, oy, k):
        pic = machine_at(shot, ox, oy, k)
        return (pic is not None and self.machine.counter(pic) == "  20"
                and self.machine.lamps(pic) == "dddddddddd"
                and self.machine.wheels(pic) == START_WHEELS
                and self.machine.shows(pic, *SLOT_AT, *SLOT_SHEET[2:], *SLOT_SHEET[:2]))

    def slot_at(self, shot, ox, oy, k):
        """The coin slot at rest, read at scale k from (ox, oy): a quick first look."""
        sx, sy, w, h = SLOT_SHEET
        for r in range(h):
            row = shot.rect(ox + SLOT_AT[0] * k, oy + (SLOT_AT[1] + r) * k, w * k, 1)
            if row is None:
                return False
            seen = b"".join(row[c * k * 3:c * k * 3 + 3] for c in range(w))
            if not same(seen, self.sheet.rect(sx, sy + r, w, 1)):
                return False
        return True

    def window(self):
        return geometry(self.session, self.session.window)

    def windowed(self, what, seconds=12):
        """Waits until the window shows the whole machine at the bottom of the window at some
        whole scale (its width / 320), crisp; returns (scale, x, y, width, height)."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            x, y, w, h = self.window()
            k = w // MACHINE_W
            # On a desktop at a fractional scale the window may end one screen pixel after the
            # picture (its size is whole pixels of the desktop's own measure).
            extra = w - MACHINE_W * k
            if k >= 1 and extra <= self.slack and h > MACHINE_H * k:
                shot = root_shot(self.session)
                for d in range(self.slack + 1):
                    oy = y + h - MACHINE_H * k - d
                    if self.reads_the_machine(shot, x, oy, k) and crisp(shot, x, oy, k):
                        return k, x, y, w, h
            time.sleep(0.3)
        raise Failure("the machine was not read back in its window: " + what)

    def full_screen(self, what, seconds=12):
        """Waits until the window fills the screen with the machine in the middle of it on black,
        the menu bar out of sight; returns the scale."""
        sw, sh = self.screen
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.window() == (0, 0, sw, sh):
                shot = root_shot(self.session)
                for k in range(min(sw // MACHINE_W, sh // MACHINE_H), 0, -1):
                    ox, oy = (sw - MACHINE_W * k) // 2, (sh - MACHINE_H * k) // 2
                    if not (self.slot_at(shot, ox, oy, k)
                            and self.reads_the_machine(shot, ox, oy, k)):
                        continue
                    check(crisp(shot, ox, oy, k), what + ": the machine is not crisp")
                    # Black around it: left and right of it, above and under it.
                    for bx, by in ((ox // 2, sh // 2), (sw - 1 - ox // 2, sh // 2),
                                   (sw // 2, sh - 1), (sw // 2, 0)):
                        inside = ox <= bx < ox + MACHINE_W * k and oy <= by < oy + MACHINE_H * k
                        if not inside:
                            check(shot.pixel(bx, by) == (0, 0, 0),
                                  "%s: not black at %d,%d" % (what, bx, by))
                    return k
            time.sleep(0.3)
        raise Failure("the machine was not read back full screen: " + what)

    def menu_bar_shown(self, shot):
        """The menu bar stands across the top of the screen (full screen): light where the
        screen's corner is otherwise black."""
        return all(sum(shot.pixel(x, 2)) > 300 for x in (2, self.screen[0] // 2,
                                                        self.screen[0] - 3))

    def key(self, name):
        self.session.keys(name)

    def settings(self):
        path = os.path.join(self.session.config_home, "Tumblor", "Tumblor.conf")
        c = configparser.ConfigParser(interpolation=None)
        c.optionxform = str
        c.read(path)
        return c

    def quit(self):
        self.session.keys("alt+g", "q")
        check(self.session.wait_end(20) == 0, "the quit did not end with status 0")


def nearest_inside(room, wanted, size):
    """The top-left corner nearest `wanted` at which a frame of `size` lies wholly in `room`."""
    rx, ry, rw, rh = room
    return (max(rx, min(wanted[0], rx + rw - size[0])), max(ry, min(wanted[1], ry + rh - size[1])))


def fits(k, menu_per_scale, screen):
    """A window at scale k (frame left out: Xvfb has no window manager) fits the screen."""
    sw, sh = screen
    return MACHINE_W * k <= sw and MACHINE_H * k + menu_per_scale * k <= sh


def zoom_fit_and_full_screen(args, screen):
    config = tempfile.mkdtemp(prefix="tumblor-view-")
    try:
        with View(args, screen, config_home=config) as v:
            v.session.start_program()
            # A first start: the largest whole scale whose window fits the screen.
            k0, x0, y0, w, h = v.windowed("at start")
            menu = (h - MACHINE_H * k0) / k0
            check(18 <= menu <= 24, "menu bar %d pixels high at scale %d" % (h - 256 * k0, k0))
            check(not fits(k0 + 1, menu, v.screen), "scale %d is not the largest" % k0)
            check(k0 >= 2, "the screen takes scale %d only" % k0)

            # One whole step each way, the top-left corner kept; no step beyond the largest.
            steps = [("ctrl+minus", k0 - 1), ("ctrl+plus", k0), ("ctrl+plus", k0),
                     ("ctrl+minus", k0 - 1), ("ctrl+equal", k0), ("ctrl+minus", k0 - 1),
                     ("ctrl+0", k0), ("ctrl+minus", k0 - 1)]
            for key, want in steps:
                v.key(key)
                time.sleep(0.5)
                k, x, y, _, _ = v.windowed("after " + key)
                check(k == want, "%s: scale %d, not %d" % (key, k, want))
                check((x, y) == (x0, y0), "%s moved the window to %d,%d" % (key, x, y))

            # Full screen: the largest whole scale of the whole screen, centred, on black, the
            # menu bar out of sight until the pointer rests at the screen's top edge.
            v.key("F11")
            big = v.full_screen("after F11")
            check(not fits(big + 1, 0, v.screen) or big == 64,
                  "full screen at scale %d is not the largest" % big)
            sw, sh = v.screen
            v.session.xdotool("mousemove", str(sw // 2), "0")
            time.sleep(0.6)
            check(v.menu_bar_shown(root_shot(v.session)), "no menu bar at the top edge")
            v.session.xdotool("mousemove", str(sw // 2), str(sh // 2))
            time.sleep(0.6)
            check(not v.menu_bar_shown(root_shot(v.session)), "the menu bar stays")
            # An access key brings it too, with its menu.
            v.key("alt+v")
            time.sleep(0.4)
            check(v.menu_bar_shown(root_shot(v.session)), "no menu bar after Alt+V")
            v.key("Escape")
            v.key("Escape")
            time.sleep(0.5)
            v.full_screen("after the View menu")
            v.key("Escape")
            k, x, y, _, _ = v.windowed("after Escape")
            check((k, x, y) == (k0 - 1, x0, y0), "Escape left full screen at scale %d" % k)
            v.key("F11")
            v.full_screen("after F11 again")
            v.quit()
            stored = v.settings()
            check(stored.get("Options", "Scale") == str(k0 - 1) and
                  stored.get("Options", "FullScreen") == "1",
                  "the store holds Scale=%s FullScreen=%s" % (
                      stored.get("Options", "Scale"), stored.get("Options", "FullScreen")))

            # Back after a restart: full screen, and the chosen scale once F11 leaves it.
            v.session.start_program()
            check(v.full_screen("after a restart") == big, "full screen at another scale")
            v.key("F11")
            k, _, _, _, _ = v.windowed("after F11 leaves full screen")
            check(k == k0 - 1, "the chosen scale %d came back as %d" % (k0 - 1, k))
            v.quit()
            v.session.start_program()
            check(v.windowed("after a second restart")[0] == k0 - 1, "the scale was not kept")
            v.quit()
            check(v.settings().get("Options", "FullScreen") == "0", "full screen not left")
    finally:
        shutil.rmtree(config, ignore_errors=True)


def test_zoom_fit_and_full_screen_at_1024x768(args):
    zoom_fit_and_full_screen(args, "1024x768")


def test_zoom_fit_and_full_screen_at_3840x2160(args):
    zoom_fit_and_full_screen(args, "3840x2160")


def test_crisp_at_desktop_scales(args):
    # A desktop at 125 %, 150 % and 200 %: the scale counts the screen's own pixels, so every
    # machine pixel stays a square of whole screen pixels at every step.
    for factor in ("1.25", "1.5", "2"):
        with View(args, "1920x1080") as v:
            v.session.start_display()
            v.session.env["QT_SCALE_FACTOR"] = factor
            v.slack = 1
            v.session.start_program()
            k, x, y, _, _ = v.windowed("at %s %%" % factor)
            check(k == 3, "at %s the window fits scale %d, not 3" % (factor, k))
            v.key("ctrl+minus")
            time.sleep(0.5)
            k, _, _, _, _ = v.windowed("at %s after ctrl+minus" % factor)
            check(k == 2, "at %s ctrl+minus gave scale %d" % (factor, k))


# --- Everything at the machine's scale ---

def menu_text_rows(shot, x, y, w, bar):
    """How many rows of the menu bar, from the first to the last, hold dark text pixels."""
    dark = [r for r in range(bar)
            if any(sum(shot.pixel(x + c, y + r)) < 200 for c in range(0, w // 2))]
    return dark[-1] - dark[0] + 1 if dark else 0


def program_folder_with_a_broken_theme(args, folder):
    """A copy of the program and its data, with a theme file first in the list that is no
    picture: the game tells the player so in a message box at start."""
    bin_dir = os.path.dirname(os.path.abspath(args.program))
    shutil.copy2(args.program, folder)
    for name in ("Gfx", "Sfx"):
        shutil.copytree(os.path.join(bin_dir, name), os.path.join(folder, name))
    if os.path.exists(os.path.join(bin_dir, "manual.txt")):
        shutil.copy2(os.path.join(bin_dir, "manual.txt"), folder)
    with open(os.path.join(folder, "Gfx", "Aaa.Thm"), "wb") as f:
        f.write(b"not a picture")
    return os.path.join(folder, os.path.basename(args.program))


def frames_at(args, scale, program):
    """Frames and places of the windows around the machine at a stored scale:
    {name: (dx, dy, width, height)} from the main window's frame, and the menu text's rows."""
    config = tempfile.mkdtemp(prefix="tumblor-view-")
    try:
        os.makedirs(os.path.join(config, "Tumblor"))
        with open(os.path.join(config, "Tumblor", "Tumblor.conf"), "w") as f:
            f.write("[Options]\nScale=%d\n" % scale)
        out = {}
        with View(args, "1280x1024", config_home=config, program=program) as v:
            s = v.session
            s.start_program()
            boxes = []
            deadline = time.monotonic() + 15
            while not boxes and time.monotonic() < deadline:
                boxes = s.find_windows("Tumblor")
                boxes = [b for b in boxes if b != s.window]
                time.sleep(0.3)
            check(boxes, "no message about the broken theme")
            x, y, w, h = v.window()
            check(w == MACHINE_W * scale, "the window is %d wide at scale %d" % (w, scale))

            def place(window):
                bx, by, bw, bh = geometry(s, window)
                return bx - x, by - y, bw, bh

            out["machine"] = (x, y)
            out["message"] = place(boxes[0])
            s.xdotool("windowfocus", "--sync", boxes[0])
            s.xdotool("key", "Return")
            time.sleep(1.0)
            shot = root_shot(s)
            out["menu text"] = menu_text_rows(shot, x, y, w, h - MACHINE_H * scale)
            for keys, name, close in (
                    (("alt+g", "c"), "^Configuration$", "alt+c"),
                    (("alt+h", "a"), "^About Tumblor$", "Return"),
                    (("alt+h", "m"), "^Tumblor Manual$", "alt+q")):
                s.keys(*keys)
                found = []
                deadline = time.monotonic() + 10
                while not found and time.monotonic() < deadline:
                    time.sleep(0.3)
                    found = s.find_windows(name)
                check(found, "no window " + name)
                time.sleep(0.5)
                out[name.strip("^$")] = place(found[0])
                s.xdotool("windowfocus", "--sync", found[0])
                s.xdotool("key", close)
                time.sleep(0.8)
            v.quit()
        return out
    finally:
        shutil.rmtree(config, ignore_errors=True)


def test_dialogs_menus_and_messages_at_the_machines_scale(args):
    folder = tempfile.mkdtemp(prefix="tumblor-view-program-")
    try:
        program = program_folder_with_a_broken_theme(args, folder)
        one = frames_at(args, 1, program)
        three = frames_at(args, 3, program)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    # The windows at 1x (client areas: Xvfb draws no frames) and their offsets from the machine.
    at1 = {"Configuration": (40, 80, 238, 147), "About Tumblor": (40, 86, 241, 139),
                 "Tumblor Manual": (86, 86, 312, 237)}
    for name, frame in at1.items():
        check(one[name] == frame, "%s at 1x: %s, not %s" % (name, one[name], frame))
    # At 3x on 1280 x 1024, at their offsets where they fit, else the least way from them
    # that keeps them on the screen (the machine's window stands in the middle of the screen).
    at3 = {"Configuration": (120, 240, 714, 441), "About Tumblor": (120, 260, 723, 417),
           "Tumblor Manual": (260, 260, 936, 711)}
    mx, my = three["machine"]
    for name, (dx, dy, w, h) in at3.items():
        x, y = nearest_inside((0, 0, 1280, 1024), (mx + dx, my + dy), (w, h))
        want = (x - mx, y - my, w, h)
        check(three[name] == want, "%s at 3x: %s, not %s" % (name, three[name], want))
    # The message box: its text wrapped at three times its 1x width (here at most the screen's),
    # as tall as that text, over the middle of the machine and wholly on the screen.
    _, _, w1, h1 = one["message"]
    dx, dy, w3, h3 = three["message"]
    check(w3 == min(3 * w1, 1280), "message %d wide at 3x, %d at 1x" % (w3, w1))
    check(h3 >= 3 * h1 * 0.9, "message %d high at 3x, %d at 1x" % (h3, h1))
    x, y = nearest_inside((0, 0, 1280, 1024), (mx + (960 - w3) // 2, my + dy), (w3, h3))
    check(abs(mx + dx - x) <= 2, "message box not over the machine's middle: %d" % dx)
    check(0 <= my + dy and my + dy + h3 <= 1024, "message box off the screen")
    check(three["menu text"] >= 3 * one["menu text"] > 0,
          "menu text %d rows at 3x, %d at 1x" % (three["menu text"], one["menu text"]))


# --- Every window on its screen ---

# The windows around the machine: the keys that open them, their captions, their 1x client size
# and offset from the machine in twips (None: the window lays itself out), and the keys that
# close them.
WINDOWS = (
    (("alt+g", "c"), "Configuration", (238, 147), (600, 1200), ("alt+c",)),
    (("alt+h", "a"), "About Tumblor", (241, 139), (600, 1300), ("Return",)),
    (("alt+h", "m"), "Tumblor Manual", (312, 237), (1300, 1300), ("Escape",)),
    (("alt+h", "p"), "Tumblor Pay Table", None, None, ("alt+c",)),
)
SCREENS = ("800x600", "1024x768", "1280x1024", "1920x1080", "3840x2160")


def wait_window(session, caption, present=True, seconds=10):
    """The id of the visible window with that caption (None once it is gone, when not
    `present`)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = session.find_windows("^%s$" % caption)
        if present and found:
            time.sleep(0.4)  # laid out and placed
            return found[0]
        if not present and not found:
            return None
        time.sleep(0.25)
    raise Failure("%s %s" % (caption, "did not open" if present else "did not close"))


def find_button(pic):
    """A push button in the lower half of a window's picture: a rectangle about four times as
    wide as it is high, standing by itself on the window's ground (the ground all round it), whose
    top and bottom rows are each of one tone set off from the ground (its frame or its face).
    Returns (x, y, width, height) or None."""
    ground = sum(pic.pixel(1, pic.height - 2))

    def plain(x, y):
        return 0 <= x < pic.width and 0 <= y < pic.height and \
            abs(sum(pic.pixel(x, y)) - ground) <= 60

    runs = {}
    for y in range(pic.height // 2, pic.height):
        row = [sum(pic.pixel(x, y)) for x in range(pic.width)]
        found, x = [], 0
        while x < pic.width:
            if abs(row[x] - ground) <= 60:
                x += 1
                continue
            start = x
            while x < pic.width and abs(row[x] - row[start]) <= 45 and abs(row[x] - ground) > 60:
                x += 1
            if x - start >= 40:
                found.append((start, x - start))
        runs[y] = found
    for y1 in sorted(runs):
        for x1, w1 in runs[y1]:
            for y2 in range(y1 + int(w1 / 4.6), min(pic.height, y1 + int(w1 / 2.9) + 1)):
                for x2, w2 in runs.get(y2, ()):
                    if abs(x2 - x1) > 3 + w1 // 25 or abs(w2 - w1) > 3 + w1 // 25:
                        continue
                    # By itself: the ground all round, beyond its rounded corners.
                    out = max(3, w1 // 12)
                    if all(plain(x1 - out, y) and plain(x1 + w1 + out - 1, y)
                           for y in range(y1, y2 + 1)) and \
                            all(plain(x, y1 - 3) and plain(x, y2 + 3) for x in range(x1, x1 + w1)):
                        return x1, y1, w1, y2 - y1 + 1
    return None


def shown_scale(base, k, screen):
    """The scale a window of `base` pixels at 1x comes at beside a machine at scale k: k, or
    the largest whole scale at which it fits the screen."""
    for s in range(k, 0, -1):
        if base[0] * s <= screen[0] and base[1] * s <= screen[1]:
            return s
    return 1


def every_window_on(args, program, screen):
    """Opens every window by its keys on a screen at the default Fit scale and checks it is
    wholly on the screen; returns the sizes and places seen."""
    seen = {}
    with View(args, screen, program=program) as v:
        s = v.session
        sw, sh = v.screen
        s.start_program()
        # The start tells of the theme file that is no picture, in a message box.
        boxes = []
        deadline = time.monotonic() + 20
        while not boxes and time.monotonic() < deadline:
            boxes = [b for b in s.find_windows("^Tumblor$") if b != s.window]
            time.sleep(0.3)
        check(boxes, screen + ": no message box at start")
        time.sleep(0.5)
        seen["message"] = geometry(s, boxes[0])
        s.xdotool("windowfocus", "--sync", boxes[0])
        s.xdotool("key", "Return")
        k, mx, my, mw, mh = v.windowed(screen + " at start")
        seen["machine"] = (mx, my, mw, mh, k)
        for keys, caption, base, twips, close in WINDOWS:
            s.keys(*keys)
            window = wait_window(s, caption)
            x, y, w, h = geometry(s, window)
            seen[caption] = (x, y, w, h)
            where = "%s on %s: %dx%d at %d,%d" % (caption, screen, w, h, x, y)
            check(x >= 0 and y >= 0 and x + w <= sw and y + h <= sh, where + ", off the screen")
            if base:
                # At its scale (the machine's where it fits) and at its offset where it fits
                # there, else the least way from it onto the screen.
                f = shown_scale(base, k, v.screen)
                check((w, h) == (base[0] * f, base[1] * f), where + ", not at scale %d" % f)
                wanted = (mx + twips[0] * k // 15, my + twips[1] * k // 15)
                check((x, y) == nearest_inside((0, 0, sw, sh), wanted, (w, h)),
                      where + ", not at its place %s" % (wanted,))
            shot = s.screenshot(window)
            if caption in ("Tumblor Manual", "Tumblor Pay Table"):
                button = find_button(shot)
                if button is None:
                    path = os.path.join(os.environ.get("TUMBLOR_PLAY_OUT") or tempfile.gettempdir(),
                                        "tumblor-window-%s-%s.png" % (screen, caption[8:]))
                    shot.save_png(path)
                    raise Failure(where + ": no button in its picture (%s)" % path)
                bx, by, bw, bh = button
                check(bx > 0 and bx + bw < w and by + bh < h, where + ": its button is cut")
                check(abs(bx + bw / 2 - w / 2) <= w / 10, where + ": no button in the middle")
                seen[caption + " button"] = button
            s.xdotool("windowfocus", "--sync", window)
            for key in close:
                s.xdotool("key", key)
            wait_window(s, caption, present=False)
        v.quit()
    return seen


def test_every_window_wholly_on_its_screen_at_fit(args):
    folder = tempfile.mkdtemp(prefix="tumblor-view-program-")
    try:
        program = program_folder_with_a_broken_theme(args, folder)
        for screen in SCREENS:
            seen = every_window_on(args, program, screen)
            sw, sh = (int(n) for n in screen.split("x"))
            x, y, w, h = seen["message"]
            check(x >= 0 and y >= 0 and x + w <= sw and y + h <= sh,
                  "the message box on %s: %dx%d at %d,%d" % (screen, w, h, x, y))
            print("%s, scale %d: %s" % (screen, seen["machine"][4], "; ".join(
                "%s %dx%d at %d,%d" % ((name,) + tuple(seen[name][2:4]) + tuple(seen[name][:2]))
                for name in ["message"] + [c for _, c, _, _, _ in WINDOWS])), flush=True)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


TESTS = {
    "ZoomFitAndFullScreenAt1024x768": test_zoom_fit_and_full_screen_at_1024x768,
    "ZoomFitAndFullScreenAt3840x2160": test_zoom_fit_and_full_screen_at_3840x2160,
    "CrispAtDesktopScales": test_crisp_at_desktop_scales,
    "DialogsMenusAndMessagesAtTheMachinesScale":
        test_dialogs_menus_and_messages_at_the_machines_scale,
    "EveryWindowWhollyOnItsScreenAtFit": test_every_window_wholly_on_its_screen_at_fit,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program")
    parser.add_argument("--sheet")
    parser.add_argument("--theme")
    parser.add_argument("tests", nargs="*")
    args = parser.parse_args()
    return run_tests(TESTS, args.tests or list(TESTS), args)


if __name__ == "__main__":
    sys.exit(main())
