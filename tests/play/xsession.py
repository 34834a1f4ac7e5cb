"""The real Tumblor program on a display of its own, driven from outside.

A Session starts Xvfb on the first free display, starts the program there with a configuration
folder of its own, and offers what a player has: the pointer and the keyboard (xdotool), and
eyes (screenshots taken with ImageMagick's import). Pictures are compared with the machine's
own sprite sheet and theme pictures, never with colours written down here.

Only the standard library, Xvfb, xdotool and ImageMagick are used.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

MACHINE_W, MACHINE_H = 320, 256
SHEET_W, SHEET_H = 474, 337

# The font's characters in glyph order; each glyph is 6 x 7, the space is the last one.
FONT_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00c5\u00c4\u00d6:0123456789 "


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# --- Pictures -------------------------------------------------------------------------------


def run_tests(tests, names, args):
    """Runs the named tests (all when none are named) one after the other, as the suite's lines
    "[ RUN  ]", "[  OK  ]" and "[ FAIL ]" report them; the status: 0 all passed, 1 one failed,
    2 no such test."""
    failed = []
    for name in names or list(tests):
        if name not in tests:
            print("no test named %s" % name, file=sys.stderr)
            return 2
        print("[ RUN  ] %s" % name, flush=True)
        started = time.monotonic()
        try:
            tests[name](args)
        except Failure as e:
            print("[ FAIL ] %s: %s" % (name, e), flush=True)
            failed.append(name)
            continue
        except Exception:
            traceback.print_exc()
            print("[ FAIL ] %s" % name, flush=True)
            failed.append(name)
            continue
        print("[  OK  ] %s (%.1f s)" % (name, time.monotonic() - started), flush=True)
    return 1 if failed else 0

class Picture:
    """Packed RGB pixels, three bytes each."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def rect(self, x, y, w, h):
        """The pixels of a rectangle, row after row, as bytes; None when it does not fit."""
        if x < 0 or y < 0 or x + w > self.width or y + h > self.height:
            return None
        rows = []
        for r in range(y, y + h):
            start = (r * self.width + x) * 3
            rows.append(self.rgb[start:start + 3 * w])
        return b"".join(rows)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def crop(self, x, y, w, h):
        return Picture(w, h, self.rect(x, y, w, h))

    def save_png(self, path):
        header = b"P6\n%d %d\n255\n" % (self.width, self.height)
        subprocess.run(["convert", "ppm:-", path], input=header + self.rgb, check=True)


def parse_ppm(data):
    """A binary PPM (P6, 8 bits) as a Picture."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    check(fields[0] == b"P6" and fields[3] == b"255", "screenshot is not an 8-bit PPM")
    w, h = int(fields[1]), int(fields[2])
    pos += 1
    return Picture(w, h, data[pos:pos + w * h * 3])


def load_png(path):
    out = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                         stdout=subprocess.PIPE).stdout
    return parse_ppm(out)


def load_sheet(path):
    """The generated sprite sheet: 474 x 337 little-endian 0x00RRGGBB words."""
    with open(path, "rb") as f:
        raw = f.read()
    check(len(raw) == SHEET_W * SHEET_H * 4, "sprite sheet %s has the wrong size" % path)
    rgb = bytearray(SHEET_W * SHEET_H * 3)
    rgb[0::3] = raw[2::4]
    rgb[1::3] = raw[1::4]
    rgb[2::3] = raw[0::4]
    return Picture(SHEET_W, SHEET_H, bytes(rgb))


def same(a, b, tolerance=2):
    """Two pixel runs agree (every channel within tolerance)."""
    if a is None or b is None or len(a) != len(b):
        return False
    if a == b:
        return True
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def agreement(a, b, tolerance=2):
    """Share of pixels of two runs that agree."""
    if a is None or b is None or len(a) != len(b) or not a:
        return 0.0
    n = len(a) // 3
    good = sum(1 for i in range(0, len(a), 3)
               if all(abs(a[i + c] - b[i + c]) <= tolerance for c in range(3)))
    return good / n


# --- The display and the program ------------------------------------------------------------

def end_process(proc, gently=False):
    """Ends a process the session started (gently: asked to end first, killed after 10 s)."""
    if not proc or proc.poll() is not None:
        return
    if not gently:
        proc.kill()
        proc.wait()
        return
    proc.terminate()
    try:
        proc.wait(10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


class SessionGuard:
    """A test's hold on its session: on leaving, the session ends, and a failure shows what the
    program wrote."""

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if exc[0] is not None:
            log = self.session.program_log()
            if log:
                sys.stderr.write("program output:\n" + log)
        self.session.stop()
        return False


class Session:
    """One Xvfb display with the program on it. Use as a context manager."""

    def __init__(self, program, sheet=None, config_home=None, scale=1, screen="1024x768"):
        self.program = program
        self.sheet = sheet
        self.work = tempfile.mkdtemp(prefix="tumblor-play-")
        self.config_home = config_home or os.path.join(self.work, "config")
        os.makedirs(self.config_home, exist_ok=True)
        self.scale = scale  # None: the program chooses (nothing forced from outside)
        self.screen = screen
        self.xvfb = None
        self.app = None
        self.window = None
        self.origin = None
        self.log_path = os.path.join(self.work, "program.log")
        self.env = None

    # Xvfb on the first free display number: it writes the number it took to our pipe.
    def start_display(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen + "x24",
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        check(number.strip().isdigit(), "Xvfb did not start")
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = dict(os.environ)
        env.pop("WAYLAND_DISPLAY", None)
        env.update({
            "DISPLAY": ":" + number.decode().strip(),
            "QT_QPA_PLATFORM": "xcb",
            "XDG_CONFIG_HOME": self.config_home,
            "XDG_RUNTIME_DIR": runtime,
            "SDL_AUDIODRIVER": "dummy",
        })
        if self.scale is not None:
            env["TUMBLOR_SCALE"] = str(self.scale)
        else:
            env.pop("TUMBLOR_SCALE", None)
        self.env = env

    def start_program(self, program=None):
        if self.env is None:
            self.start_display()
        log = open(self.log_path, "ab")
        self.app = subprocess.Popen([program or self.program], env=self.env, stdout=log,
                                    stderr=subprocess.STDOUT)
        log.close()
        out = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Tumblor$",
                           timeout=20)
        ids = out.split()
        check(ids, "no window named Tumblor appeared")
        self.window = ids[0]
        self.origin = None
        return self.window

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def stop(self):
        end_process(self.app)
        end_process(self.xvfb, gently=True)
        shutil.rmtree(self.work, ignore_errors=True)

    def program_log(self):
        try:
            with open(self.log_path, errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def wait_end(self, seconds=15):
        """The program's exit status once it has ended by itself."""
        try:
            status = self.app.wait(seconds)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within %d s" % seconds)
        self.window = None
        return status

    # --- input ---
    def xdotool(self, *args, timeout=10):
        r = subprocess.run(["xdotool", *args], env=self.env, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=timeout)
        check(r.returncode == 0, "xdotool %s failed: %s" % (" ".join(args), r.stderr.decode()))
        return r.stdout.decode()

    def find_windows(self, pattern):
        """Ids of the visible windows whose name matches, without waiting."""
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                           env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                           timeout=10)
        return r.stdout.decode().split()

    def window_point(self, x, y):
        """Window coordinates of a machine pixel (the centre of it at larger scales)."""
        ox, oy = self.find_origin()
        return ox + x * self.scale + self.scale // 2, oy + y * self.scale + self.scale // 2

    def move_to(self, x, y):
        wx, wy = self.window_point(x, y)
        self.xdotool("mousemove", "--window", self.window, str(wx), str(wy))

    def press(self, x, y, button=1):
        """A press and release of a mouse button over a machine pixel."""
        self.move_to(x, y)
        time.sleep(0.1)
        self.xdotool("mousedown", str(button))
        time.sleep(0.1)
        self.xdotool("mouseup", str(button))

    def drag(self, start, end, button=1, steps=12):
        """Press at start, move in steps to end, let go there."""
        self.move_to(*start)
        time.sleep(0.15)
        self.xdotool("mousedown", str(button))
        time.sleep(0.3)
        (x0, y0), (x1, y1) = start, end
        for i in range(1, steps + 1):
            self.move_to(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps))
            time.sleep(0.03)
        time.sleep(0.15)
        self.xdotool("mouseup", str(button))

    def keys(self, *names, window=None):
        self.xdotool("windowfocus", "--sync", window or self.window)
        for name in names:
            self.xdotool("key", name)
            time.sleep(0.3)

    # --- eyes ---
    def screenshot(self, window=None):
        r = subprocess.run(["import", "-window", window or self.window, "-depth", "8", "ppm:-"],
                           env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           timeout=20)
        check(r.returncode == 0, "no screenshot: %s" % r.stderr.decode())
        return parse_ppm(r.stdout)

    def machine(self):
        """A screenshot of the machine picture alone, in machine pixels."""
        shot = self.screenshot()
        ox, oy = self.find_origin(shot)
        s = self.scale
        if s == 1:
            return shot.crop(ox, oy, MACHINE_W, MACHINE_H)
        rgb = bytearray()
        for y in range(MACHINE_H):
            row = shot.rect(ox, oy + y * s, MACHINE_W * s, 1)
            for x in range(MACHINE_W):
                rgb += row[x * s * 3:x * s * 3 + 3]
        return Picture(MACHINE_W, MACHINE_H, bytes(rgb))

    def find_origin(self, shot=None):
        """Where the machine picture starts in the window. The window is the menu bar over the
        picture, so the picture fills its lower part; at scale 1 the place is confirmed by
        finding the coin slot at rest of the sprite sheet where the machine shows it."""
        if self.origin is not None:
            return self.origin
        shot = shot or self.screenshot()
        w, h = MACHINE_W * self.scale, MACHINE_H * self.scale
        check(shot.width >= w and shot.height >= h,
              "window %dx%d is smaller than the machine" % (shot.width, shot.height))
        guess = ((shot.width - w) // 2, shot.height - h)
        if self.scale != 1 or self.sheet is None:
            self.origin = guess
            return guess
        slot = self.sheet.rect(458, 53, 16, 15)
        places = [guess] + [(x, y) for y in range(shot.height - h + 1)
                            for x in range(shot.width - w + 1)]
        for ox, oy in places:
            if same(shot.rect(229 + ox, 77 + oy, 16, 15), slot):
                self.origin = (ox, oy)
                return self.origin
        return guess  # not shown yet (start-up wipe): look again next time

    def wait_for(self, condition, what, seconds=10, interval=0.2):
        """Poll the machine picture until condition(picture) holds; returns that picture."""
        deadline = time.monotonic() + seconds
        last = None
        while time.monotonic() < deadline:
            last = self.machine()
            if condition(last):
                return last
            time.sleep(interval)
        if last is not None:
            path = os.path.join(os.environ.get("TUMBLOR_PLAY_OUT") or tempfile.gettempdir(),
                                "tumblor-play-failed.png")
            try:
                last.save_png(path)
                what += " (last picture: %s)" % path
            except Exception:
                pass
        raise Failure("timed out waiting for " + what)

    def wait_stable(self, rect, seconds=15, quiet=0.5):
        """Wait until a rectangle of the machine has not changed for `quiet` seconds."""
        deadline = time.monotonic() + seconds
        last, since = None, time.monotonic()
        while time.monotonic() < deadline:
            pic = self.machine()
            now = pic.rect(*rect)
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return pic
            time.sleep(0.1)
        raise Failure("the picture at %s never came to rest" % (rect,))


# --- The machine as the player sees it ------------------------------------------------------

class Machine:
    """Reads the machine's picture with the sprite sheet and a theme picture at hand."""

    def __init__(self, sheet, theme):
        self.sheet, self.theme = sheet, theme

    def shows(self, pic, x, y, w, h, sx, sy, source=None):
        return same(pic.rect(x, y, w, h), (source or self.sheet).rect(sx, sy, w, h))

    def counter(self, pic):
        """The money counter's four cells as text, units last; a dark cell reads as a space,
        a cell matching no digit as '?'."""
        out = ""
        for i in range(4):
            cell = pic.rect(225 + 6 * i, 158, 5, 9)
            for d in range(11):
                if same(cell, self.sheet.rect(274 + 5 * d, 229, 5, 9)):
                    out += " " if d == 10 else str(d)
                    break
            else:
                out += "?"
        return out

    def lamps(self, pic):
        """The ten credit lamps, lamp 1 (x 214) first: 'L' lit, 'd' dark, '?' neither."""
        out = ""
        for k in range(1, 11):
            x = 220 - 6 * k
            if self.shows(pic, x, 67, 4, 3, 274, 293):
                out += "L"
            elif self.shows(pic, x, 67, 4, 3, 278, 293):
                out += "d"
            else:
                out += "?"
        return out

    def symbol(self, pic, wheel, row):
        """The theme symbol shown in a wheel cell, or None."""
        cell = pic.rect(93 + 44 * wheel, 75 + 30 * row, 29, 30)
        for s in range(15):
            if same(cell, self.theme.rect(29 * s, 0, 29, 30)):
                return s
        return None

    def wheels(self, pic):
        """[wheel][row] symbols of the nine cells."""
        return [[self.symbol(pic, w, r) for r in range(3)] for w in range(3)]

    def hold_button(self, pic, wheel):
        """'held', 'free', 'locked' or None."""
        for s, name in enumerate(("held", "free", "locked")):
            if self.shows(pic, 97 + 44 * wheel, 180, 21, 11, 274 + 21 * s, 218):
                return name
        return None

    def text_at(self, pic, x, y, text, colour):
        """Bitmap text drawn opaque: each character's glyph in its 7-pixel cell."""
        for i, ch in enumerate(text.upper()):
            g = FONT_CHARS.find(ch)
            if g < 0:
                return False
            if not self.shows(pic, x + 7 * i, y, 6, 7, 6 * g, 316 + 7 * colour):
                return False
        return True
