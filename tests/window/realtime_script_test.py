#!/usr/bin/env python3
"""An app script without --fixed-dt runs in real time and lets the app sleep between its lines
as a window does: the walk of interstitial_realtime.script passes, and its resting end draws
next to nothing (a script that kept the app drawing would draw 60 frames a second)."""
import os
import re
import subprocess
import tempfile

from window_session import ASSETS, PLUMWICK, WindowTestError, run

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "interstitial_realtime.script")
RESTING = 20  # the script's last wait


def test():
    with tempfile.TemporaryDirectory() as data:
        done = subprocess.run([PLUMWICK, "--headless", "--window", "1152x720", "--data-dir", data, "--assets", ASSETS,
                               "--script", SCRIPT, "--log-level", "debug"], capture_output=True, text=True)
    log = done.stdout + done.stderr
    if done.returncode != 0:
        raise WindowTestError(f"the script failed (status {done.returncode}):\n{log[-3000:]}")
    drawn = re.search(r"Frames drawn: (\d+) in ([\d.]+) s", log)
    frames, seconds = int(drawn.group(1)), float(drawn.group(2))
    busy = seconds - RESTING + 4  # decoration plays 4 s after the last input
    print(f"{frames} frames in {seconds:.1f} s")
    if frames > 60 * busy + 30:
        raise WindowTestError(f"{frames} frames in {seconds:.1f} s: the app did not rest while the script waited")


if __name__ == "__main__":
    run(test)
