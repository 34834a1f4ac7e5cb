"""The real Tumblor program on a Wayland compositor of its own, driven from outside.

A WestonSession starts weston with its headless backend (no display, no GPU: the pixman
renderer draws into memory) and the program on it as a native Wayland client. It offers what a
player has, as the X sessions of tests/play do: a pointer and a keyboard, fed into the
compositor by the weston-input module of this folder, so the program gets ordinary Wayland
input events; and eyes, screenshots of the whole output taken with weston-screenshooter
(allowed by weston's --debug). Pictures are compared with the machine's own sprite sheet and
theme pictures.

Coordinates: the compositor's global space is in logical pixels; a screenshot has output_scale
screen pixels for each. The machine is drawn at `scale` screen pixels per machine pixel.
"""

import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "play"))
from xsession import MACHINE_H, MACHINE_W, Failure, Picture, Session, check, end_process, load_png  # noqa: E402,F401

# Buttons numbered as X numbers them (1 left, 2 middle, 3 right), as Linux input codes.
BUTTONS = {1: 0x110, 2: 0x112, 3: 0x111}
# Key names as tests/play writes them, for the names of linux/input-event-codes.h.
KEY_ALIASES = {"alt": "LEFTALT", "ctrl": "LEFTCTRL", "shift": "LEFTSHIFT", "super": "LEFTMETA",
               "return": "ENTER", "escape": "ESC", "page_down": "PAGEDOWN", "page_up": "PAGEUP"}
# Solid colours (0xAARRGGBB): a desktop that is one colour, so the window is whatever is not.
DESKTOP = 0xFF203040

WESTON_INI = """\
[core]
idle-time=0

[shell]
background-color=0x%08x
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none

[keyboard]
keymap_layout=us
""" % DESKTOP


def key_codes():
    """KEY_* names to Linux input codes, read from the kernel's own header."""
    codes = {}
    for folder in ("/usr/include", "/usr/include/x86_64-linux-gnu"):
        path = os.path.join(folder, "linux", "input-event-codes.h")
        if os.path.isfile(path):
            with open(path) as f:
                for m in re.finditer(r"^#define\s+KEY_(\w+)\s+(\d+|0x[0-9a-fA-F]+)\s*$",
                                     f.read(), re.M):
                    codes[m.group(1)] = int(m.group(2), 0)
            break
    check(codes, "linux/input-event-codes.h not found: the key names cannot be read")
    return codes


class WestonSession(Session):
    """weston (headless) with the program on it. Use as a context manager."""

    def __init__(self, program, input_module, sheet=None, config_home=None, scale=1,
                 output_scale=1, size=(1024, 768)):
        super().__init__(program, sheet, config_home=config_home, scale=scale)
        self.input_module = os.path.abspath(input_module)  # weston looks up bare names itself
        self.output_scale = output_scale
        self.size = size
        self.weston = None
        self.input = None
        self.frame = None  # the main window with its title bar: x, y, width, height
        self.keys_by_name = key_codes()

    # --- the compositor and the program ---
    def start_display(self):
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        ini = os.path.join(self.work, "weston.ini")
        with open(ini, "w") as f:
            f.write(WESTON_INI)
        self.input_path = os.path.join(self.work, "input")
        env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"):
            env.pop(name, None)
        env.update({"XDG_RUNTIME_DIR": runtime, "TUMBLOR_WESTON_INPUT": self.input_path})
        log = open(os.path.join(self.work, "weston.log"), "wb")
        self.weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman",
             "--width=%d" % self.size[0], "--height=%d" % self.size[1],
             "--scale=%d" % self.output_scale, "--socket=tumblor", "--config=" + ini,
             "--debug", "--idle-time=0", "--modules=" + self.input_module],
            env=env, stdout=log, stderr=subprocess.STDOUT)
        log.close()
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline and self.weston.poll() is None:
            if os.path.exists(os.path.join(runtime, "tumblor")) and \
                    os.path.exists(self.input_path):
                break
            time.sleep(0.05)
        check(self.weston.poll() is None and os.path.exists(self.input_path),
              "weston did not start: %s" % self.weston_log())
        self.input = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.input.connect(self.input_path)
        self.input_reader = self.input.makefile("r")
        self.pointer(0, 0)
        env.pop("TUMBLOR_WESTON_INPUT")
        env.update({
            "WAYLAND_DISPLAY": "tumblor",
            "QT_QPA_PLATFORM": "wayland",
            "TUMBLOR_SCALE": str(self.scale),
            "XDG_CONFIG_HOME": self.config_home,
            "SDL_AUDIODRIVER": "dummy",
        })
        self.env = env
        # The desktop as it is before any window: the desktop-shell client paints it.
        deadline = time.monotonic() + 20
        while True:
            shot = self.screenshot()
            if shot.pixel(shot.width // 2, shot.height // 2) == self.desktop_rgb():
                break
            check(time.monotonic() < deadline, "weston's desktop never showed its colour")
            time.sleep(0.1)

    def start_program(self, program=None):
        if self.env is None:
            self.start_display()
        log = open(self.log_path, "ab")
        self.app = subprocess.Popen([program or self.program], env=self.env, stdout=log,
                                    stderr=subprocess.STDOUT)
        log.close()
        self.origin = None
        self.frame = None
        # The window is there once the machine shows its coin slot (after the start-up wipe).
        deadline = time.monotonic() + 20
        while self.origin is None:
            check(self.app.poll() is None, "the program ended at start: %s" % self.program_log())
            check(time.monotonic() < deadline, "no machine appeared on weston")
            time.sleep(0.1)
            if self.find_origin() is not None:
                self.frame = self.window_named("Tumblor")
        self.window = "wayland"
        return self.window

    def stop(self):
        if self.input:
            self.input.close()
            self.input = None
        end_process(self.app)
        end_process(self.weston, gently=True)
        shutil.rmtree(self.work, ignore_errors=True)

    def weston_log(self):
        try:
            with open(os.path.join(self.work, "weston.log"), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    # --- input ---
    def send(self, command):
        self.input.sendall((command + "\n").encode())
        reply = self.input_reader.readline().strip()
        check(reply == "ok", "weston-input: %r answered %r" % (command, reply))

    def pointer(self, x, y):
        """The pointer to a screen pixel of the screenshot."""
        self.send("move %.2f %.2f" % ((x + 0.5) / self.output_scale,
                                      (y + 0.5) / self.output_scale))

    def window_point(self, x, y):
        """Screen pixel of a machine pixel (the centre of it at larger scales)."""
        ox, oy = self.find_origin()
        return ox + x * self.scale + self.scale // 2, oy + y * self.scale + self.scale // 2

    def move_to(self, x, y):
        self.pointer(*self.window_point(x, y))

    def button(self, button, down):
        self.send("button %d %s" % (BUTTONS[button], "down" if down else "up"))

    def click(self, x, y, button=1):
        """A press and release at a screen pixel."""
        self.pointer(x, y)
        time.sleep(0.1)
        self.button(button, True)
        time.sleep(0.1)
        self.button(button, False)

    def press(self, x, y, button=1):
        """A press and release of a mouse button over a machine pixel."""
        self.click(*self.window_point(x, y), button=button)
        time.sleep(0.1)
        self.park()

    def drag(self, start, end, button=1, steps=12):
        """Press at start, move in steps to end, let go there."""
        self.move_to(*start)
        time.sleep(0.15)
        self.button(button, True)
        time.sleep(0.3)
        (x0, y0), (x1, y1) = start, end
        for i in range(1, steps + 1):
            self.move_to(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps))
            time.sleep(0.03)
        time.sleep(0.15)
        self.button(button, False)
        time.sleep(0.1)
        self.park()

    def park(self):
        """The pointer off the window, so that its picture covers nothing of it."""
        fx, fy, fw, fh = self.frame or (0, 0, 0, 0)
        w, h = self.size[0] * self.output_scale, self.size[1] * self.output_scale
        # The corner of the output farthest from the window's middle.
        x = 0 if fx + fw / 2 > w / 2 else w - 1
        y = 0 if fy + fh / 2 > h / 2 else h - 1
        self.pointer(x, y)

    def key_code(self, name):
        name = KEY_ALIASES.get(name.lower(), name)
        code = self.keys_by_name.get(name.upper())
        check(code is not None, "no key named %s" % name)
        return code

    def chord(self, chord):
        """One chord such as "alt+g": its keys down in order, then up in reverse."""
        codes = [self.key_code(k) for k in chord.split("+")]
        for c in codes:
            self.send("key %d down" % c)
            time.sleep(0.02)
        for c in reversed(codes):
            self.send("key %d up" % c)
            time.sleep(0.02)

    def keys(self, *names, window=None):
        for name in names:
            self.chord(name)
            time.sleep(0.3)

    def type_text(self, text):
        for ch in text:
            self.chord("shift+" + ch if ch.isupper() else ("space" if ch == " " else ch))
            time.sleep(0.05)

    # --- eyes ---
    def desktop_rgb(self):
        return ((DESKTOP >> 16) & 255, (DESKTOP >> 8) & 255, DESKTOP & 255)

    def screenshot(self, window=None):
        """The whole output as the compositor shows it (the pointer's picture included)."""
        folder = tempfile.mkdtemp(prefix="shot-", dir=self.work)
        try:
            r = subprocess.run(["weston-screenshooter"], cwd=folder, env=self.env,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=20)
            files = [f for f in os.listdir(folder) if f.endswith(".png")]
            check(r.returncode == 0 and len(files) == 1,
                  "weston-screenshooter took no picture: %s" % r.stdout.decode(errors="replace"))
            return load_png(os.path.join(folder, files[0]))
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def windows(self):
        """The top-level windows as weston's scene graph lists them, topmost first: a list of
        (caption, x, y, width, height) in screen pixels (weston-debug, allowed by --debug)."""
        r = subprocess.run(["weston-debug", "scene-graph"], env=self.env, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=20)
        check(r.returncode == 0, "weston-debug failed: %s" % r.stderr.decode(errors="replace"))
        found = []
        role = caption = None
        for line in r.stdout.decode(errors="replace").splitlines():
            view = re.search(r"View \d+ \(role (xdg_toplevel|xdg_popup)\b", line)
            if view:
                role = view.group(1)
                named = re.search(r"top-level window '(.*)' of ", line)
                caption = named.group(1) if named else None
                continue
            place = re.search(r"position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", line)
            if role and place:
                x0, y0, x1, y1 = (int(v) * self.output_scale for v in place.groups())
                found.append((caption if role == "xdg_toplevel" else None, x0, y0, x1 - x0,
                              y1 - y0))
                role = None
            if line.lstrip().startswith("View "):
                role = None
        return found

    def window_named(self, caption):
        """x, y, width, height of the topmost window with that caption, or None."""
        for name, x, y, w, h in self.windows():
            if name == caption:
                return (x, y, w, h)
        return None

    def popup(self):
        """x, y, width, height of the topmost pop-up (an open menu), or None."""
        for name, x, y, w, h in self.windows():
            if name is None:
                return (x, y, w, h)
        return None

    def wait_window(self, caption, present=True, seconds=10):
        deadline = time.monotonic() + seconds
        while True:
            place = self.window_named(caption)
            if (place is not None) == present:
                return place
            check(time.monotonic() < deadline, "the window %r %s" % (
                caption, "never came" if present else "did not go"))
            time.sleep(0.1)

    def find_origin(self, shot=None):
        """Where the machine picture starts in the screenshot: found by the coin slot at rest of
        the sprite sheet, at the machine's scale."""
        if self.origin is not None:
            return self.origin
        shot = shot or self.screenshot()
        check(self.sheet is not None, "the sprite sheet is needed to find the machine")
        s = self.scale
        slot = self.sheet.crop(458, 53, 16, 15)
        rows = []
        for y in range(slot.height):
            row = b"".join(slot.rgb[(y * 16 + x) * 3:(y * 16 + x) * 3 + 3] * s for x in range(16))
            rows += [row] * s
        first = rows[0]
        start = 0
        while True:
            i = shot.rgb.find(first, start)
            if i < 0:
                return None  # not shown yet (the start-up wipe): look again next time
            start = i + 1
            if i % 3:
                continue
            x, y = (i // 3) % shot.width, (i // 3) // shot.width
            if x + 16 * s > shot.width:
                continue
            if all(shot.rect(x, y + r, 16 * s, 1) == rows[r] for r in range(len(rows))):
                self.origin = (x - 229 * s, y - 77 * s)
                return self.origin

    def machine(self):
        """A screenshot of the machine picture alone, in machine pixels."""
        shot = self.screenshot()
        origin = self.find_origin(shot)
        check(origin is not None, "the machine is not on the screen")
        ox, oy = origin
        s = self.scale
        rgb = bytearray()
        for y in range(MACHINE_H):
            row = shot.rect(ox, oy + y * s, MACHINE_W * s, 1)
            check(row is not None, "the machine does not fit on the screen")
            if s == 1:
                rgb += row
            else:
                for x in range(MACHINE_W):
                    rgb += row[x * s * 3:x * s * 3 + 3]
        return Picture(MACHINE_W, MACHINE_H, bytes(rgb))
