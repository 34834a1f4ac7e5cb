#!/usr/bin/env python3
"""The real Tumblor program as a native Wayland client, on weston's headless backend.

One run of the program on a compositor of its own (no display, no GPU), played with a pointer
and a keyboard that the weston-input module feeds into the compositor: coins dragged into the
slot and let go beside it, the lever, the menus by the pointer and by their access keys, the
Configuration, About and Manual windows, and the quit through the window's own close box. The
machine is read back from weston-screenshooter's pictures against the generated sprite sheet
and the Classic theme, the windows' places and sizes from weston's scene graph.

    wayland.py --program bin/tumblor --input-module tests/wayland/weston-input.so \\
               --sheet generated/art/sheet.rgba --theme bin/Gfx/Classic.Thm \\
               [--scale N] [--output-scale N] [--review PNG] TEST...
"""

import argparse
import configparser
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "play"))
from play import GLASS, LEVER, PILE, SLOT, START_WHEELS, check_wheels_on_stops  # noqa: E402
from wsession import WestonSession  # noqa: E402
from xsession import Machine, check, load_png, load_sheet, run_tests  # noqa: E402

# The client areas of the windows, and where Cancel and the Manual's Quit stand in them.
CONFIG_SIZE, ABOUT_SIZE, MANUAL_SIZE = (238, 147), (241, 139), (312, 237)
CONFIG_CANCEL = (171 + 30, 121 + 10)


class Game:
    def __init__(self, args):
        self.args = args
        self.sheet = load_sheet(args.sheet)
        self.machine = Machine(self.sheet, load_png(args.theme))
        self.session = WestonSession(args.program, args.input_module, self.sheet,
                                     scale=args.scale, output_scale=args.output_scale)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if exc[0] is not None:
            for what, text in (("program", self.session.program_log()),
                               ("weston", self.session.weston_log())):
                if text:
                    sys.stderr.write("%s output:\n%s\n" % (what, text[-4000:]))
        self.session.stop()
        return False

    def wait_counter(self, shown, what, seconds=10):
        return self.session.wait_for(lambda p: self.machine.counter(p) == shown, what, seconds)

    def rest(self):
        return self.session.wait_stable((0, 0, 320, 256), seconds=30, quiet=0.6)

    def alive(self, what):
        check(self.session.app.poll() is None,
              "the program ended %s (status %s)" % (what, self.session.app.poll()))


def test_play_menus_dialogs_and_quit_through_the_window(args):
    with Game(args) as g:
        m, s = g.machine, g.session
        s.start_program()
        pic = g.wait_counter("  20", "the starting 20 coins on the money counter")
        check(m.wheels(pic) == START_WHEELS, "wheels at start: %s" % m.wheels(pic))
        check(m.lamps(pic) == "d" * 10, "credit lamps at start: %s" % m.lamps(pic))

        # The window is the title bar, the menu bar and the machine, nothing wider.
        fx, fy, fw, fh = frame = s.window_named("Tumblor")
        ox, oy = s.find_origin()
        check(fw == 320 * s.scale and ox == fx and oy + 256 * s.scale == fy + fh,
              "the machine (at %d, %d) does not fill the window %s below its bars" % (ox, oy, frame))

        # No maximize: a double click on the title bar leaves the window where it was and as
        # large as it was.
        for _ in range(2):
            s.click(fx + fw // 2, fy + 8 * s.output_scale)
            time.sleep(0.05)
        time.sleep(0.5)
        g.alive("after a double click on its title bar")
        check(s.window_named("Tumblor") == frame,
              "a double click on the title bar changed the window: %s, was %s"
              % (s.window_named("Tumblor"), frame))

        # A drag on the title bar moves the window with the compositor, by as much as the pointer.
        width, height = s.size[0] * s.output_scale, s.size[1] * s.output_scale
        dx = 60 if fx + fw + 60 < width else -60
        dy = 40 if fy + fh + 40 < height else -40
        x, y = fx + fw // 2, fy + 8 * s.output_scale
        s.pointer(x, y)
        s.button(1, True)
        time.sleep(0.2)
        for i in range(1, 7):
            s.pointer(x + dx * i // 6, y + dy * i // 6)
            time.sleep(0.03)
        s.button(1, False)
        time.sleep(0.3)
        moved = s.window_named("Tumblor")
        check(moved == (fx + dx, fy + dy, fw, fh),
              "a drag on the title bar by %+d, %+d put the window at %s, from %s"
              % (dx, dy, moved, frame))
        s.frame, s.origin = moved, None
        check(s.find_origin() == (ox + dx, oy + dy), "the machine did not move with its window")
        fx, fy, fw, fh = frame = moved
        ox, oy = s.origin
        s.park()

        # Coins: one into the slot, five into the slot, one let go on the glass, one let go
        # outside the window. The compositor sends the letting go to the window wherever it is.
        s.drag(PILE, SLOT, button=1)
        pic = g.wait_counter("  19", "19 coins after one coin into the slot")
        check(m.lamps(pic) == "L" + "d" * 9, "lamps after one coin: %s" % m.lamps(pic))
        s.drag(PILE, SLOT, button=3)
        pic = g.wait_counter("  14", "14 coins after five more into the slot")
        s.drag(PILE, GLASS, button=1)
        time.sleep(1.0)
        outside = -40 if ox >= 60 * s.scale else 360
        s.drag(PILE, (outside, 120), button=1)
        pic = g.rest()
        check(m.counter(pic) == "  14" and m.lamps(pic) == "L" * 6 + "d" * 4,
              "coins let go beside the slot changed the machine: counter %r, lamps %s"
              % (m.counter(pic), m.lamps(pic)))

        # Game > Configuration with the pointer: the menu is a pop-up under its title.
        s.click(ox + 20 * s.output_scale, oy - 8 * s.output_scale)
        deadline = time.monotonic() + 10
        while s.popup() is None:
            check(time.monotonic() < deadline, "the Game menu did not open")
            time.sleep(0.1)
        px, py, pw, ph = s.popup()
        check(abs(px - fx) < 40 and 0 <= py - oy < 20,
              "the Game menu opened at %d, %d, not under its title" % (px, py))
        s.click(px + 40 * s.output_scale, py + 10 * s.output_scale)
        config = s.wait_window("Configuration")
        check(config[2] == CONFIG_SIZE[0] * s.output_scale and config[3] > CONFIG_SIZE[1],
              "the Configuration window is %s, not %s under a title bar" % (config, CONFIG_SIZE))
        if args.review:
            s.park()
            time.sleep(0.5)
            os.makedirs(os.path.dirname(os.path.abspath(args.review)), exist_ok=True)
            s.screenshot().save_png(args.review)
        bar = config[3] - CONFIG_SIZE[1] * s.output_scale
        s.click(config[0] + CONFIG_CANCEL[0] * s.output_scale,
                config[1] + bar + CONFIG_CANCEL[1] * s.output_scale)
        s.wait_window("Configuration", present=False)
        print("Configuration at %+d, %+d from the main window (the compositor's choice)"
              % (config[0] - fx, config[1] - fy))

        # Help > About by its access keys; Enter presses its Ok.
        s.park()
        s.keys("alt+h", "a")
        about = s.wait_window("About Tumblor")
        check(about[2] == ABOUT_SIZE[0] * s.output_scale and about[3] > ABOUT_SIZE[1],
              "the About window is %s" % (about,))
        s.keys("Return")
        s.wait_window("About Tumblor", present=False)

        # Help > Manual, then closed by its own title bar's close box (top right).
        s.keys("alt+h", "m")
        manual = s.wait_window("Tumblor Manual")
        check(manual[2] == MANUAL_SIZE[0] * s.output_scale and manual[3] > MANUAL_SIZE[1],
              "the Manual window is %s" % (manual,))
        s.click(manual[0] + manual[2] - 10, manual[1] + 10)
        s.wait_window("Tumblor Manual", present=False)
        g.alive("after the dialogs")

        # The machine plays on: a coin goes in and the lever spins the wheels with a credit
        # (last, since a jackpot would switch the menus off).
        s.drag(PILE, SLOT, button=1)
        pic = g.wait_counter("  13", "a coin into the slot after the dialogs")
        check(m.lamps(pic) == "L" * 7 + "d" * 3, "lamps after seven coins: %s" % m.lamps(pic))
        s.press(*LEVER)
        s.wait_for(lambda p: m.lamps(p) == "L" * 6 + "d" * 4, "the spin to take a credit", 30)
        check_wheels_on_stops(m, g.rest(), "after the spin")

        # The main window's close box quits, with the settings saved.
        frame = s.window_named("Tumblor")
        s.click(frame[0] + frame[2] - 10, frame[1] + 10)
        status = s.wait_end()
        check(status == 0, "the close box ended the program with status %d, not 0" % status)
        path = os.path.join(s.config_home, "Tumblor", "Tumblor.conf")
        check(os.path.isfile(path), "no settings file after the quit through the close box")
        ini = configparser.ConfigParser(interpolation=None)
        ini.optionxform = str
        ini.read(path)
        check(ini.get("PrgInfo", "Version", fallback=None) == "5.1",
              "the settings file has no [PrgInfo] Version=5.1")


def test_full_screen_on_weston(args):
    # F11: the compositor gives the window the whole output; the machine stands in the middle of
    # it at the largest whole scale of the whole output, on black, the menu bar out of sight, with
    # no title bar. Escape gives the window back with its title bar.
    with Game(args) as g:
        m, s = g.machine, g.session
        s.start_program()
        g.wait_counter("  20", "the starting 20 coins on the money counter")
        s.keys("F11")
        sw, sh = s.size
        deadline = time.monotonic() + 10
        while s.window_named("Tumblor") != (0, 0, sw, sh):
            check(time.monotonic() < deadline,
                  "F11: the window is %s, not the output" % (s.window_named("Tumblor"),))
            time.sleep(0.2)
        big = max(k for k in range(1, 9) if 320 * k <= sw and 256 * k <= sh)
        s.scale, s.origin = big, None
        pic = g.wait_counter("  20", "the machine at scale %d full screen" % big)
        check(m.wheels(pic) == START_WHEELS, "wheels full screen: %s" % m.wheels(pic))
        ox, oy = s.find_origin()
        check((ox, oy) == ((sw - 320 * big) // 2, (sh - 256 * big) // 2),
              "full screen: the machine starts at %d,%d" % (ox, oy))
        shot = s.screenshot()
        check(shot.pixel(ox // 2, sh - 1) == (0, 0, 0), "full screen: not black beside the machine")
        s.keys("escape")
        deadline = time.monotonic() + 10
        while True:
            place = s.window_named("Tumblor")
            if place and place[2] < sw:
                break
            check(time.monotonic() < deadline, "Escape did not leave full screen")
            time.sleep(0.2)
        check(place[3] > 256 * (place[2] // 320) + 21 * (place[2] // 320),
              "the window came back without its title bar: %s" % (place,))
        g.alive("after full screen")


TESTS = {
    "FullScreenOnWeston": test_full_screen_on_weston,
    "PlayMenusDialogsAndQuitThroughTheWindow": test_play_menus_dialogs_and_quit_through_the_window,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program")
    parser.add_argument("--input-module")
    parser.add_argument("--sheet")
    parser.add_argument("--theme")
    parser.add_argument("--scale", type=int, default=1, help="screen pixels per machine pixel")
    parser.add_argument("--output-scale", type=int, default=1, help="the output's own scale")
    parser.add_argument("--review", help="a PNG to keep of the desktop with a dialog open")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("tests", nargs="*")
    args = parser.parse_args()
    if args.list:
        print("\n".join(TESTS))
        return 0
    return run_tests(TESTS, args.tests or list(TESTS), args)


if __name__ == "__main__":
    sys.exit(main())
