#!/usr/bin/env python3
"""The installed Tumblor: the files of `cmake --install`, the program started from its prefix
(and from the same prefix moved elsewhere), the desktop entry and metainfo checked by their
validators, and the Debian package made by CPack.

    install_test.py --build BUILD_DIR TEST...
    install_test.py --list

The package is installed system-wide (dpkg -i, then removed again) only when running as root
with CI=true; everywhere else its control data and contents are checked and its files are
unpacked into a scratch folder and started from there.
"""

import argparse
import configparser
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "play"))
from xsession import Failure, Session, check  # noqa: E402

DESKTOP_ID = "org.tumblor.Tumblor"
THEMES = ["Classic", "Gems", "Space", "Sweets"]
ICON_SIZES = [16, 32, 48, 64, 128, 256]


def run(*cmd, **kw):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **kw)
    return r.returncode, r.stdout


def install(build, prefix):
    code, out = run("cmake", "--install", build, "--prefix", prefix)
    check(code == 0, "cmake --install failed:\n" + out)


def desktop_entry(path):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(path)
    return entry["Desktop Entry"]


def check_tree(root, data, what):
    """The files a working installation needs, under root (a prefix or an unpacked package)."""
    program = os.path.join(root, "bin", "tumblor")
    check(os.path.isfile(program) and os.access(program, os.X_OK),
          "%s: no executable bin/tumblor" % what)
    share = os.path.join(root, "share")
    themes = sorted(os.path.basename(p)[:-4] for p in glob.glob(os.path.join(data, "Gfx", "*.Thm")))
    check(themes == THEMES, "%s: themes under share/tumblor/Gfx: %s" % (what, themes))
    for name in themes:
        with open(os.path.join(data, "Gfx", name + ".Thm"), "rb") as f:
            check(f.read(8) == b"\x89PNG\r\n\x1a\n", "%s: %s.Thm is no PNG picture" % (what, name))
    cues = glob.glob(os.path.join(data, "Sfx", "*.wav"))
    check(len(cues) == 22, "%s: %d sound cues under share/tumblor/Sfx, not 22" % (what, len(cues)))
    for cue in cues:
        with open(cue, "rb") as f:
            head = f.read(12)
        check(head[:4] == b"RIFF" and head[8:12] == b"WAVE", "%s: %s is no WAV file" % (what, cue))
    manual = os.path.join(data, "manual.txt")
    check(os.path.isfile(manual) and os.path.getsize(manual) > 0, "%s: no manual.txt" % what)

    desktop = os.path.join(share, "applications", DESKTOP_ID + ".desktop")
    check(os.path.isfile(desktop), "%s: no desktop entry %s" % (what, desktop))
    entry = desktop_entry(desktop)
    check(entry.get("Exec", "").split()[0] == "tumblor",
          "%s: the desktop entry starts %r, not tumblor" % (what, entry.get("Exec")))
    icon = entry.get("Icon", "")
    for size in ICON_SIZES:
        png = os.path.join(share, "icons", "hicolor", "%dx%d" % (size, size), "apps", icon + ".png")
        check(os.path.isfile(png), "%s: no %d px icon for Icon=%s at %s" % (what, size, icon, png))
        code, out = run("identify", "-format", "%w %h", png)
        check(code == 0 and out.split() == [str(size), str(size)],
              "%s: icon %s is %s, not %d x %d" % (what, png, out.strip(), size, size))
    metainfo = os.path.join(share, "metainfo", DESKTOP_ID + ".metainfo.xml")
    check(os.path.isfile(metainfo), "%s: no metainfo %s" % (what, metainfo))
    with open(metainfo) as f:
        text = f.read()
    check("<id>%s</id>" % DESKTOP_ID in text and DESKTOP_ID + ".desktop</launchable>" in text,
          "%s: the metainfo does not name the desktop entry %s" % (what, DESKTOP_ID))


def strace_works():
    if not shutil.which("strace"):
        return False
    code, _ = run("strace", "-f", "-o", os.devnull, "true")
    return code == 0


def play_once(program, data, work, with_manual=True):
    """Start the program under Xvfb with an empty configuration folder, open the Manual
    window, quit from the Game menu. Returns the files it opened (when strace can watch it)
    and the settings it wrote."""
    config = os.path.join(work, "config")
    shutil.rmtree(config, ignore_errors=True)
    os.makedirs(config)
    trace = os.path.join(work, "opened.log")
    watched = strace_works()
    launcher = os.path.join(work, "launch.sh")
    with open(launcher, "w") as f:
        if watched:
            f.write('#!/bin/sh\nexec strace -f -qq -e trace=open,openat -o "%s" "%s"\n'
                    % (trace, program))
        else:
            f.write('#!/bin/sh\nexec "%s"\n' % program)
    os.chmod(launcher, 0o755)
    with Session(launcher, config_home=config) as s:
        s.start_program()
        # The pay chart in the top left of the machine lights up once the machine is revealed.
        s.wait_for(lambda p: sum(p.rect(55, 10, 88, 47)) > 88 * 47 * 3 * 20,
                   "the pay chart drawn on the machine", seconds=20)
        if with_manual:
            s.keys("alt+h", "m")
            deadline = time.monotonic() + 10
            while not s.find_windows("Manual") and time.monotonic() < deadline:
                time.sleep(0.2)
            check(s.find_windows("Manual"), "Help > Manual opened no window")
        s.keys("alt+g", "q", window=s.window)
        status = s.wait_end(20)
        check(status == 0, "Quit Tumblor ended the program with status %d, not 0\n%s"
              % (status, s.program_log()))
        ini = configparser.ConfigParser(interpolation=None)
        ini.optionxform = str
        ini.read(os.path.join(config, "Tumblor", "Tumblor.conf"))
    opened = None
    if watched:
        opened = set()
        with open(trace, errors="replace") as f:
            for line in f:
                if '"' in line and "ENOENT" not in line and "= -1" not in line:
                    opened.add(os.path.normpath(line.split('"')[1]))
    return opened, ini


def check_finds_data(program, data, work, what):
    opened, ini = play_once(program, data, work)
    count = ini.get("GameCfg", "ThmNr", fallback=None)
    check(count == str(len(THEMES)),
          "%s: the program found %s theme files (GameCfg/ThmNr), not %d"
          % (what, count, len(THEMES)))
    if opened is None:
        print("  (strace cannot watch the program here; the files it reads are not listed)")
        return
    data = os.path.normpath(os.path.realpath(data))
    real = {os.path.normpath(os.path.realpath(p)) for p in opened if os.path.exists(p)}
    for name in THEMES:
        path = os.path.join(data, "Gfx", name + ".Thm")
        # The chosen theme is loaded; the others are only listed, so only Classic is opened.
        if name == "Classic":
            check(path in real, "%s: the program never read %s" % (what, path))
    cues = [p for p in real if p.startswith(os.path.join(data, "Sfx") + os.sep)]
    check(len(cues) == 22, "%s: the program read %d sound cues from %s/Sfx, not 22"
          % (what, len(cues), data))
    manual = os.path.join(data, "manual.txt")
    check(manual in real, "%s: the Manual window never read %s" % (what, manual))


# --- The tests ------------------------------------------------------------------------------

def test_layout(args, work):
    prefix = os.path.join(work, "prefix")
    install(args.build, prefix)
    check_tree(prefix, os.path.join(prefix, "share", "tumblor"), "cmake --install")


def test_desktop_entry_is_valid(args, work):
    prefix = os.path.join(work, "prefix")
    install(args.build, prefix)
    code, out = run("desktop-file-validate",
                    os.path.join(prefix, "share", "applications", DESKTOP_ID + ".desktop"))
    check(code == 0 and not out.strip(), "desktop-file-validate:\n" + out)


def test_metainfo_is_valid(args, work):
    prefix = os.path.join(work, "prefix")
    install(args.build, prefix)
    code, out = run("appstreamcli", "validate", "--no-net", "--pedantic",
                    os.path.join(prefix, "share", "metainfo", DESKTOP_ID + ".metainfo.xml"))
    check(code == 0, "appstreamcli validate:\n" + out)


def test_installed_program_finds_its_data(args, work):
    prefix = os.path.join(work, "prefix")
    install(args.build, prefix)
    data = os.path.join(prefix, "share", "tumblor")
    check_finds_data(os.path.join(prefix, "bin", "tumblor"), data, work, "installed")

    # The whole prefix moved to another folder still works: the data is found from the program.
    moved = os.path.join(work, "elsewhere", "games")
    os.makedirs(os.path.dirname(moved))
    shutil.move(prefix, moved)
    check_finds_data(os.path.join(moved, "bin", "tumblor"), os.path.join(moved, "share", "tumblor"),
                     work, "moved prefix")


def package(args, work):
    out_dir = os.path.join(work, "package")
    code, out = run("cpack", "-G", "DEB", "--config",
                    os.path.join(args.build, "CPackConfig.cmake"), "-B", out_dir)
    check(code == 0, "cpack -G DEB failed:\n" + out)
    debs = glob.glob(os.path.join(out_dir, "*.deb"))
    check(len(debs) == 1, "cpack made %s" % debs)
    return debs[0]


def test_debian_package(args, work):
    deb = package(args, work)
    code, info = run("dpkg-deb", "--info", deb)
    check(code == 0, "dpkg-deb --info:\n" + info)
    fields = {}
    for line in info.splitlines():
        key, sep, value = line.strip().partition(":")
        if sep and key and " " not in key:
            fields[key] = value.strip()
    check(fields.get("Package") == "tumblor", "Package: %r" % fields.get("Package"))
    check(fields.get("Section") == "games", "Section: %r, not games" % fields.get("Section"))
    check(fields.get("Version", "").startswith("5.1"), "Version: %r" % fields.get("Version"))
    depends = [d.strip().split()[0] for d in fields.get("Depends", "").split(",") if d.strip()]
    # Found by shlibdeps from the program's libraries: the C library, Qt's widgets, SDL_mixer, inih.
    for needed in ("libc6", "libqt6widgets6", "libsdl2-mixer-2.0-0", "libinih1"):
        check(any(d == needed or d.startswith(needed) for d in depends),
              "Depends lacks %s: %s" % (needed, fields.get("Depends")))

    code, contents = run("dpkg-deb", "--contents", deb)
    check(code == 0, "dpkg-deb --contents:\n" + contents)
    files = {line.split()[-1].lstrip(".") for line in contents.splitlines() if line.strip()}
    for path in ["/usr/bin/tumblor", "/usr/share/tumblor/manual.txt",
                 "/usr/share/tumblor/Gfx/Classic.Thm", "/usr/share/tumblor/Sfx/Coin.wav",
                 "/usr/share/applications/%s.desktop" % DESKTOP_ID,
                 "/usr/share/metainfo/%s.metainfo.xml" % DESKTOP_ID,
                 "/usr/share/icons/hicolor/48x48/apps/tumblor.png"]:
        check(path in files, "the package lacks %s" % path)

    # Its files, unpacked where they cannot disturb anything, are a working installation.
    unpacked = os.path.join(work, "unpacked")
    code, out = run("dpkg-deb", "-x", deb, unpacked)
    check(code == 0, "dpkg-deb -x:\n" + out)
    usr = os.path.join(unpacked, "usr")
    check_tree(usr, os.path.join(usr, "share", "tumblor"), "the package")
    check_finds_data(os.path.join(usr, "bin", "tumblor"), os.path.join(usr, "share", "tumblor"),
                     work, "the unpacked package")

    if os.environ.get("CI") == "true" and os.geteuid() == 0:
        code, out = run("dpkg", "-i", deb)
        check(code == 0, "dpkg -i failed:\n" + out)
        try:
            check_finds_data("/usr/bin/tumblor", "/usr/share/tumblor", work, "the installed package")
        finally:
            run("dpkg", "--purge", "tumblor")
    else:
        print("  (not installed system-wide: that happens only as root with CI=true)")


TESTS = {
    "Layout": test_layout,
    "DesktopEntryIsValid": test_desktop_entry_is_valid,
    "MetainfoIsValid": test_metainfo_is_valid,
    "InstalledProgramFindsItsData": test_installed_program_finds_its_data,
    "DebianPackage": test_debian_package,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("tests", nargs="*")
    args = parser.parse_args()
    if args.list:
        print("\n".join(TESTS))
        return 0
    failed = []
    for name in args.tests or list(TESTS):
        if name not in TESTS:
            print("no test named %s" % name, file=sys.stderr)
            return 2
        print("[ RUN  ] %s" % name, flush=True)
        work = tempfile.mkdtemp(prefix="tumblor-install-")
        try:
            TESTS[name](args, work)
            print("[  OK  ] %s" % name, flush=True)
        except Failure as e:
            print("[ FAIL ] %s: %s" % (name, e), flush=True)
            failed.append(name)
        except Exception:
            traceback.print_exc()
            print("[ FAIL ] %s" % name, flush=True)
            failed.append(name)
        finally:
            shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
