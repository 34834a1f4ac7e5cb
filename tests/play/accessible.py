#!/usr/bin/python3
"""The real Tumblor program read by assistive technology, from outside the process.

Run under its own D-Bus session (dbus-run-session): the desktop's accessibility bus
(at-spi2-core) is started, switched on as a screen reader switches it on, and the machine's
picture is found on it and read with pyatspi, the client library screen readers use, while the
game is played with keys under Xvfb and the screen is read back as in play.py.

    dbus-run-session -- accessible.py --program bin/tumblor --sheet generated/art/sheet.rgba \
            --theme bin/Gfx/Classic.Thm TEST...
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play  # noqa: E402
from play import Game, check  # noqa: E402

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

CLASSIC = ["grapes", "horseshoe", "cherries", "lemon", "black bar", "melon", "strawberry",
           "orange", "plum", "seven", "bell", "double red bar", "triple gold bar", "apple core",
           "clover"]


def switch_accessibility_on():
    """What a screen reader does when it starts: the bus's IsEnabled property set to true."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                    "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                   check=True, stdout=subprocess.DEVNULL, timeout=20)


class Reader:
    """The machine as assistive technology sees it, and the description changes announced."""

    def __init__(self):
        self.announced = []
        pyatspi.Registry.registerEventListener(
            self.on_event, "object:property-change:accessible-description")
        self.machine = None

    def on_event(self, event):
        if event.source is not None and event.source.name == "Tumblor":
            self.announced.append(event.source.description)

    def pump(self, seconds):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.pending():
                context.iteration(False)
            time.sleep(0.05)

    def find(self, seconds=20):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is None or app.name != "Tumblor":
                    continue
                found = pyatspi.findDescendant(
                    app, lambda a: a is not None and a.name == "Tumblor" and
                    a.getRole() == pyatspi.ROLE_IMAGE)
                if found is not None:
                    self.machine = found
                    return found
            self.pump(0.3)
        raise play.Failure("no image named Tumblor on the accessibility bus")

    def wait_for(self, condition, what, seconds=15):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            said = self.machine.description
            if condition(said):
                return said
            self.pump(0.2)
        raise play.Failure("%s: the machine says %r" % (what, self.machine.description))


def test_the_machine_read_through_the_accessibility_bus(args):
    switch_accessibility_on()
    reader = Reader()
    with Game(args) as g:
        m, s = g.machine, g.session
        pic = g.start()
        machine = reader.find()
        said = reader.wait_for(lambda d: d.startswith("Money 20 coins. Credits 0 of 10."),
                               "the starting money")
        states = machine.getState()
        check(states.contains(pyatspi.STATE_FOCUSABLE), "the machine cannot take the focus")

        s.keys("c")
        g.wait_counter("  19", "19 coins after C")
        said = reader.wait_for(lambda d: d.startswith("Money 19 coins. Credits 1 of 10."),
                               "one coin in")

        s.keys("space")
        time.sleep(1.0)
        pic = g.rest()
        said = reader.wait_for(lambda d: "Credits 0 of 10." in d and
                               ("last spin" in d or "Last win" in d), "the spin told")
        money = int(m.counter(pic).strip())
        check(said.startswith("Money %d coin" % money),
              "the screen shows %d coins, the machine says %r" % (money, said))
        line = [CLASSIC[m.symbol(pic, w, 1)] for w in range(3)]
        check("Pay line: %s." % ", ".join(line) in said,
              "the pay line shows %s, the machine says %r" % (line, said))
        check(re.search(r"Holds: wheel 1 [a-z ]+, wheel 2 [a-z ]+, wheel 3 [a-z ]+\.", said),
              "no holds in %r" % said)

        s.keys("h")
        said = reader.wait_for(lambda d: d.startswith("High-score list. 1, Comet, 150."),
                               "the list read out")
        s.keys("Escape")
        reader.wait_for(lambda d: d.startswith("Money"), "back to the wheels")
        reader.pump(1.0)
        check(any(a.startswith("Money 19 coins. Credits 1 of 10.") for a in reader.announced),
              "the coin was not announced: %r" % reader.announced)
        check(any(a.startswith("High-score list.") for a in reader.announced),
              "the list was not announced: %r" % reader.announced)
        g.quit()


TESTS = {"TheMachineReadThroughTheAccessibilityBus":
         test_the_machine_read_through_the_accessibility_bus}


if __name__ == "__main__":
    play.TESTS = TESTS
    sys.exit(play.main())
