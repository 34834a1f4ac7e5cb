#!/usr/bin/env python3
"""Whole games of the real Tumblor program under Xvfb played from the keyboard alone.

The machine is read back from screenshots as in play.py; no pointer is moved or pressed.

    keys.py --program bin/tumblor --sheet generated/art/sheet.rgba \
            --theme bin/Gfx/Classic.Thm TEST...
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play  # noqa: E402
from play import START_WHEELS, Game, check, check_wheels_on_stops  # noqa: E402


def list_shown(m, p):
    return m.shows(p, 83, 71, 137, 14, 0, 218)


def stats_shown(m, p):
    return all(m.shows(p, 87 + 69 * c, 86 + 10 * i, 33, 7, 33 * (6 * c + i), 30, source=m.theme)
               for c in range(2) for i in range(6))


def spin(g, key="space"):
    g.session.keys(key)
    time.sleep(1.0)  # the lever alone takes 870 ms
    return g.rest()


def test_a_whole_game_by_keys(args):
    with Game(args) as g:
        m, s = g.machine, g.session
        pic = g.start()
        check(m.lamps(pic) == "d" * 10, "credit lamps at start: %s" % m.lamps(pic))

        s.keys("c")
        pic = g.wait_counter("  19", "19 coins after C")
        check(m.lamps(pic) == "L" + "d" * 9, "lamps after C: %s" % m.lamps(pic))
        s.keys("shift+c")
        pic = g.wait_counter("  14", "14 coins after Shift+C")
        pic = g.rest()
        check(m.lamps(pic) == "L" * 6 + "d" * 4, "lamps after Shift+C: %s" % m.lamps(pic))

        # Space held down for two seconds (the display repeats it meanwhile) spins once.
        s.xdotool("windowfocus", "--sync", s.window)
        s.xdotool("keydown", "space")
        time.sleep(2.0)
        s.xdotool("keyup", "space")
        time.sleep(0.5)
        pic = g.rest()
        check(m.lamps(pic) == "L" * 5 + "d" * 5,
              "Space held down did not spin exactly once: lamps %s" % m.lamps(pic))
        check_wheels_on_stops(m, pic, "after the held Space")

        # Spin with Return until the hold buttons are free, then hold wheel 1 with the 1 key.
        for n in range(4):
            if m.hold_button(pic, 0) == "free":
                break
            pic = spin(g, "Return")
        check(m.hold_button(pic, 0) == "free", "hold button 0: %s" % m.hold_button(pic, 0))
        before = m.wheels(pic)
        s.keys("1")
        pic = s.wait_for(lambda p: m.hold_button(p, 0) == "held", "the held image on hold 0")
        s.keys("3")
        pic = s.wait_for(lambda p: m.hold_button(p, 2) == "held", "the held image on hold 2")
        s.keys("3")
        pic = s.wait_for(lambda p: m.hold_button(p, 2) == "free", "hold 2 let go again")
        pic = spin(g)
        after = check_wheels_on_stops(m, pic, "after the spin with wheel 0 held")
        check(after[0] == before[0], "the held wheel moved: %s, then %s" % (before[0], after[0]))
        wheels = m.wheels(pic)

        # The list with H, a row's statistics with its digit, Escape back to the wheels.
        s.keys("h")
        s.wait_for(lambda p: list_shown(m, p), "the high-score list after H")
        pic = g.rest()
        check(m.text_at(pic, 110, 86, "Comet", 0), "row 1 of the list does not read COMET")
        s.keys("2")
        pic = s.wait_for(lambda p: stats_shown(m, p), "row 2's statistics after 2")
        s.keys("Escape")
        pic = s.wait_for(lambda p: m.wheels(p) == wheels, "the wheels back after Escape")
        # Escape on the list closes it; S shows the own statistics and Backspace closes them.
        s.keys("h")
        s.wait_for(lambda p: list_shown(m, p), "the high-score list after H")
        g.rest()
        s.keys("Escape")
        s.wait_for(lambda p: m.wheels(p) == wheels, "the wheels back after Escape on the list")
        s.keys("s")
        s.wait_for(lambda p: stats_shown(m, p), "the own statistics after S")
        g.rest()
        s.keys("BackSpace")
        pic = s.wait_for(lambda p: m.wheels(p) == wheels, "the wheels back after Backspace")

        # F1 opens the manual; the machine keeps its keys once it has the focus again.
        s.keys("F1")
        deadline = time.monotonic() + 10
        while not s.find_windows("^Tumblor Manual$") and time.monotonic() < deadline:
            time.sleep(0.2)
        manual = s.find_windows("^Tumblor Manual$")
        check(manual, "F1 did not open the manual")
        s.xdotool("windowmove", manual[0], "1000", "740")  # off the machine, for the screenshots
        time.sleep(0.5)
        # M turns the sound effects off, kept at quit; C and Space still work after both.
        s.keys("m")
        lamps = m.lamps(pic).count("L")
        s.keys("c")
        time.sleep(0.5)
        pic = g.rest()
        check(m.lamps(pic).count("L") == lamps + 1,
              "C after F1 and M: %d credits, not %d" % (m.lamps(pic).count("L"), lamps + 1))
        pic = spin(g)
        check(m.lamps(pic).count("L") == lamps, "Space after F1 and M did not spin")
        g.quit()
        ini, path = g.settings()
        check(ini.get("GameCfg", "Sound", fallback=None) == "0",
              "%s: M did not turn the sound off (Sound=%r)"
              % (path, ini.get("GameCfg", "Sound", fallback=None)))


def row_samples(g, rank, seconds):
    """Row rank of the list, sampled from the screen as fast as screenshots go: 'dark' while
    its strip is all black, 'row' while it shows its text, '' once a panel wipes over it."""
    m, s = g.machine, g.session
    out = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pic = s.machine()
        strip = pic.rect(86, 78 + 8 * rank, 131, 7)
        if not any(strip):
            out.append("dark")
        elif m.text_at(pic, 92, 78 + 8 * rank, str(rank), 0):
            out.append("row")
        else:
            out.append("")
    return out


def test_reduce_flashing_from_the_view_menu(args):
    with Game(args) as g:
        m, s = g.machine, g.session
        g.start()
        s.keys("h")
        s.wait_for(lambda p: list_shown(m, p), "the high-score list after H")
        g.rest()
        s.keys("3")
        blinking = row_samples(g, 3, 1.0)
        check("dark" in blinking, "the pressed row did not blink: %s" % blinking)
        s.wait_for(lambda p: stats_shown(m, p), "row 3's statistics")
        s.keys("Escape")
        s.wait_for(lambda p: m.wheels(p) == START_WHEELS, "the wheels back")

        # View > Reduce Flashing by its access keys.
        s.keys("alt+v", "r")
        time.sleep(0.5)
        s.keys("h")
        s.wait_for(lambda p: list_shown(m, p), "the high-score list after H")
        g.rest()
        s.keys("3")
        steady = row_samples(g, 3, 1.0)
        check("dark" not in steady and "row" in steady,
              "with Reduce Flashing the pressed row still blinked: %s" % steady)
        s.wait_for(lambda p: stats_shown(m, p), "row 3's statistics")
        g.quit()
        ini, path = g.settings()
        check(ini.get("Options", "ReduceFlashing", fallback=None) == "1",
              "%s: ReduceFlashing is %r" % (path, ini.get("Options", "ReduceFlashing",
                                                          fallback=None)))
        print("row samples without the option: %s; with it: %s" % (blinking, steady))


TESTS = {"AWholeGameByKeys": test_a_whole_game_by_keys,
         "ReduceFlashingFromTheViewMenu": test_reduce_flashing_from_the_view_menu}


if __name__ == "__main__":
    play.TESTS = TESTS
    sys.exit(play.main())
