#!/usr/bin/env python3
"""The picture of the machine for the README, taken from the real program under Xvfb.

Starts tumblor on a display of its own with an empty configuration folder, puts five coins into
the slot, pulls the lever, waits until everything has come to rest and saves the whole window
(menu bar and machine) as a PNG.

    screenshot.py --program bin/tumblor --out docs/screenshot.png [--scale 2]
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "play"))
from xsession import Failure, Session, check  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--scale", type=int, default=2)
    args = parser.parse_args()

    with Session(args.program, scale=args.scale) as s:
        try:
            s.start_program()
            # Start-up is over when the wipe has shown the machine and the counter stands still.
            s.wait_stable((0, 0, 320, 256), seconds=20, quiet=1.0)
            s.drag((306, 184), (236, 84), button=3)
            s.wait_stable((0, 0, 320, 256), seconds=20, quiet=1.0)
            s.press(274, 44)
            time.sleep(1.0)
            s.wait_stable((0, 0, 320, 256), seconds=30, quiet=1.5)
            shot = s.screenshot()
            lit = sum(1 for i in range(0, len(shot.rgb), 3) if sum(shot.rgb[i:i + 3]) > 60)
            check(lit > shot.width * shot.height // 4, "the window is (nearly) black")
            os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
            shot.save_png(args.out)
            s.keys("alt+g", "q")
            check(s.wait_end() == 0, "the program did not quit with status 0")
        except Failure as e:
            print("screenshot failed: %s\n%s" % (e, s.program_log()), file=sys.stderr)
            return 1
    print("%s: %d x %d" % (args.out, shot.width, shot.height))
    return 0


if __name__ == "__main__":
    sys.exit(main())
