#!/usr/bin/env python3
"""bench-window: what the real program costs the machine it runs on, measured from outside.

The program runs under Xvfb on screens of 800 x 600, 1280 x 1024 and 3840 x 2160 (where it
chooses its own scale: 1, 3 and 7), with the sound on SDL's dummy driver. Its processor time is
the sum over all its threads of /proc/PID/task/*/schedstat, read at the start and the end of
each stretch measured:

  - a spin at Speed 50 and at Speed 500: a stretch inside the roll of the wheels (after the
    lever's 870 ms), the coins dropped and the lever pulled by xdotool as a player would;
  - idle: three seconds with nothing to do, after the start and again after the spins (each
    figure is also given without SDL's mixing thread, which runs while sounds play);
  - start-up: from exec to the window's first frame on the screen (the first lit pixel of the
    window, its menu bar, read with XGetImage every 2 ms), against bench-bare-window, a bare Qt
    window of the same size with a menu bar, started the same way in the same run.

  bench-window [--runs N] [--program PATH ...] [--bare PATH] [--screens 800x600,1280x1024,...]
               [--only-start]

--only-start measures the start-up alone (at the scale the program chooses for the screen).
--program may be given more than once (a build from before a change and one from after it):
each is measured on the same screens in the same run, their runs taking turns, and the figures
are printed side by side.

Prints min, median and max of every figure for every screen. Needs Xvfb and xdotool.
"""

import argparse
import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


# --- X, just enough to read a few pixels ----------------------------------------------------

class Pixels:
    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.c_void_p
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.dpy = self.x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)
        self.root = self.x.XDefaultRootWindow(self.dpy)

    def any_lit(self, x, y, w, h):
        """True when a pixel of the rectangle of the screen is not black."""
        image = self.x.XGetImage(self.dpy, self.root, x, y, w, h, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            return False
        # struct XImage { int width, height, xoffset, format; char *data; int byte_order,
        # bitmap_unit, bitmap_bit_order, bitmap_pad, depth, bytes_per_line, ... }
        data = ctypes.c_void_p.from_address(image + 16).value
        bpl = ctypes.c_int.from_address(image + 16 + 8 + 4 * 5).value
        raw = ctypes.string_at(data, bpl * h)
        self.x.XFree(data)
        self.x.XFree(image)
        for row in range(h):
            line = raw[row * bpl:row * bpl + 4 * w]
            for i in range(0, len(line), 4):
                if line[i] or line[i + 1] or line[i + 2]:
                    return True
        return False

    def close(self):
        self.x.XCloseDisplay(self.dpy)


# --- The program's processor time -----------------------------------------------------------

def cpu_ns(pid, without_sound=False):
    """Nanoseconds on a processor of all the program's threads (but SDL's mixing thread)."""
    total = 0
    tasks = "/proc/%d/task" % pid
    for tid in os.listdir(tasks):
        try:
            if without_sound:
                with open(os.path.join(tasks, tid, "comm")) as f:
                    if f.read().startswith("SDLAudio"):
                        continue
            with open(os.path.join(tasks, tid, "schedstat")) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that ended meanwhile
    return total


def measure(pid, seconds):
    """CPU / wall of the program over the next `seconds`: all threads, and all but the mixer."""
    c0, s0, t0 = cpu_ns(pid), cpu_ns(pid, True), time.monotonic_ns()
    time.sleep(seconds)
    c1, s1, t1 = cpu_ns(pid), cpu_ns(pid, True), time.monotonic_ns()
    return (c1 - c0) / (t1 - t0), (s1 - s0) / (t1 - t0)


def wait_idle(pid, quiet=1.0, longest=60):
    """Until the program (but SDL's mixing thread, which mixes on a moment after the last sound)
    has used next to no processor time for `quiet` seconds: the win show and the count-in are
    over too."""
    deadline = time.monotonic() + longest
    last, since = cpu_ns(pid, True), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = cpu_ns(pid, True)
        if now - last > 300_000:  # more than 0.3 ms in 0.1 s: still busy
            since = time.monotonic()
        elif time.monotonic() - since >= quiet:
            return
        last = now
    raise RuntimeError("the program never came to rest")


# --- A display and a program on it ----------------------------------------------------------

class Screen:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.work = tempfile.mkdtemp(prefix="tumblor-bench-")
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height),
             "-br", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("TUMBLOR_SCALE", None)
        self.env.update({"DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb",
                         "XDG_RUNTIME_DIR": runtime, "SDL_AUDIODRIVER": "dummy"})
        self.pixels = Pixels(self.display)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, timeout=20).stdout.decode()

    def start(self, argv, env=None, scale=1):
        """Starts a program; returns it and the seconds from exec to its first frame: the first
        lit pixel on a line from the middle of the screen up past the top of a window of the
        machine's size centred there (its menu bar is lit from the first frame on, while the
        machine itself shows black for its first 300 ms)."""
        reach = min(self.height // 2, 128 * scale + 60)
        t0 = time.monotonic()
        proc = subprocess.Popen(argv, env=env or self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        while not self.pixels.any_lit(self.width // 2, self.height // 2 - reach, 1, reach):
            if time.monotonic() - t0 > 30 or proc.poll() is not None:
                raise RuntimeError("%s showed nothing" % argv[0])
            time.sleep(0.002)
        return proc, time.monotonic() - t0

    def stop(self, proc):
        proc.kill()
        proc.wait()
        # The screen is black again before the next start.
        deadline = time.monotonic() + 5
        reach = self.height // 2
        while self.pixels.any_lit(self.width // 2, self.height // 2 - reach, 1, reach):
            if time.monotonic() > deadline:
                break
            time.sleep(0.01)

    def close(self):
        self.pixels.close()
        self.xvfb.terminate()
        self.xvfb.wait(10)
        shutil.rmtree(self.work, ignore_errors=True)


def game_env(screen, speed):
    config = os.path.join(screen.work, "config-%d" % speed)
    os.makedirs(os.path.join(config, "Tumblor"), exist_ok=True)
    with open(os.path.join(config, "Tumblor", "Tumblor.conf"), "w") as f:
        f.write("[GameCfg]\nName=Bench\nSound=1\nSpeed=%d\nTheme=1\nThmNr=4\n" % speed)
    env = dict(screen.env)
    env["XDG_CONFIG_HOME"] = config
    return env


class Machine:
    """Where the machine picture is on the screen, for xdotool."""

    def __init__(self, screen):
        self.screen = screen
        wid = screen.xdotool("search", "--sync", "--onlyvisible", "--name", "^Tumblor$").split()[0]
        geometry = screen.xdotool("getwindowgeometry", "--shell", wid)
        g = dict(line.split("=") for line in geometry.split())
        x, y, w, h = int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])
        self.scale = max(1, round(w / 320))
        self.ox = x + (w - 320 * self.scale) // 2
        self.oy = y + h - 256 * self.scale

    def at(self, mx, my):
        s = self.scale
        return str(self.ox + mx * s + s // 2), str(self.oy + my * s + s // 2)

    def press(self, mx, my, button=1):
        self.screen.xdotool("mousemove", *self.at(mx, my))
        time.sleep(0.05)
        self.screen.xdotool("mousedown", str(button))
        time.sleep(0.05)
        self.screen.xdotool("mouseup", str(button))

    def five_coins(self):
        self.screen.xdotool("mousemove", *self.at(300, 180))
        time.sleep(0.1)
        self.screen.xdotool("mousedown", "3")
        time.sleep(0.2)
        for i in range(1, 11):
            x = round(300 + (235 - 300) * i / 10)
            y = round(180 + (80 - 180) * i / 10)
            self.screen.xdotool("mousemove", *self.at(x, y))
            time.sleep(0.02)
        time.sleep(0.1)
        self.screen.xdotool("mouseup", "3")


def spins(screen, program, speed, count, stretch, results):
    proc, _ = screen.start([program], env=game_env(screen, speed))
    try:
        machine = Machine(screen)
        wait_idle(proc.pid)
        results.setdefault("scale", machine.scale)
        if speed == 50:
            for _ in range(count):
                whole, game = measure(proc.pid, 3.0)
                results.setdefault("idle", []).append(whole)
                results.setdefault("idle, no mixer", []).append(game)
        machine.five_coins()
        wait_idle(proc.pid)
        for _ in range(count):
            machine.press(270, 40)
            time.sleep(0.95)  # the lever goes down and up: 870 ms
            whole, game = measure(proc.pid, stretch)
            results.setdefault("speed %d" % speed, []).append(whole)
            results.setdefault("speed %d, no mixer" % speed, []).append(game)
            wait_idle(proc.pid)
        if speed == 50:
            whole, game = measure(proc.pid, 3.0)
            results.setdefault("idle after play", []).append(whole)
            results.setdefault("idle after play, no mixer", []).append(game)
    finally:
        screen.stop(proc)


def chosen_scale(screen, program):
    """The scale the program chooses for the screen: read off its window, once on the screen."""
    proc, _ = screen.start([program], env=game_env(screen, 50))
    try:
        return Machine(screen).scale
    finally:
        screen.stop(proc)


def startups(screen, program, bare, runs, results, scale):
    for _ in range(runs):
        proc, seconds = screen.start([program], env=game_env(screen, 50), scale=scale)
        results.setdefault("start game s", []).append(seconds)
        screen.stop(proc)
        env = dict(screen.env)
        env["TUMBLOR_SCALE"] = str(scale)
        proc, seconds = screen.start([bare], env=env, scale=scale)
        results.setdefault("start bare s", []).append(seconds)
        screen.stop(proc)
    results["start ratio"] = [g / b for g, b in zip(results["start game s"],
                                                    results["start bare s"])]


def print_results(size, programs, all_results):
    first = all_results[programs[0]]
    print("%s (scale %d)" % (size, first["scale"]))
    names = ("speed 50", "speed 50, no mixer", "speed 500", "speed 500, no mixer", "idle",
             "idle, no mixer", "idle after play", "idle after play, no mixer", "start game s",
             "start bare s", "start ratio")
    # Each program by the folder its build is in (the part of its path before "/build/").
    heads = [os.path.basename(p.split("/build/")[0]) if "/build/" in p else p
             for p in programs] if len(programs) > 1 else [""]
    print("  %-30s %s" % ("", "  ".join("%-30s" % ("%s: min / median / max" % h if h else
                                                   "min / median / max") for h in heads)))
    for name in names:
        if name not in first:
            continue
        label = name if name.startswith("start") else "cpu/wall " + name
        cells = []
        for p in programs:
            v = all_results[p].get(name)
            cells.append("%-30s" % ("%.4f / %.4f / %.4f (%d)" % (min(v), statistics.median(v),
                                                                  max(v), len(v)) if v else "-"))
        print("  %-30s %s" % (label, "  ".join(cells)))
    sys.stdout.flush()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--program", action="append")
    ap.add_argument("--bare", default=os.path.join(HERE, "bench-bare-window"))
    ap.add_argument("--screens", default="800x600,1280x1024,3840x2160")
    ap.add_argument("--only-start", action="store_true",
                    help="measure the start-up alone, against the bare window")
    args = ap.parse_args()
    programs = args.program or [os.path.join(HERE, "tumblor")]
    for size in args.screens.split(","):
        width, height = (int(v) for v in size.split("x"))
        screen = Screen(width, height)
        all_results = {p: {} for p in programs}
        try:
            for p in programs:
                if args.only_start:
                    all_results[p]["scale"] = chosen_scale(screen, p)
            if not args.only_start:
                # The programs take turns, one start each, so a busier moment of the machine
                # falls on both alike.
                for _ in range(args.runs):
                    for p in programs:
                        spins(screen, p, 50, 1, 0.6, all_results[p])
                for _ in range(max(1, args.runs // 2)):
                    for p in programs:
                        spins(screen, p, 500, 1, 3.0, all_results[p])
            for p in programs:
                startups(screen, p, args.bare, args.runs, all_results[p],
                         all_results[p]["scale"])
        finally:
            screen.close()
        print_results(size, programs, all_results)


if __name__ == "__main__":
    main()
