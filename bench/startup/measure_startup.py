#!/usr/bin/env python3
"""Start-up time and memory of Plumwick Art next to Tux Paint, in windows under Xvfb.

Both programs start the same way: a window on the same virtual display, dummy audio, a
fresh first-run data folder (Plumwick: --data-dir; Tux Paint: a fresh HOME). Each run is
timed from launch:

  Plumwick   until the home menu takes input (its "Home menu ready" log line), with the
             breakdown read from its debug log: engine start (to "Scene loaded: Splash"),
             splash and catalog ("Catalog: ..."), the held-back home scene with the fixed
             0.5 s wait (to "Scene loaded: New"), home build and the 0.35 s curtain.
  Tux Paint  until its main screen is drawn: the first screen capture equal to the screen
             it settles on (unchanged for SETTLE seconds).

Resident memory is read from /proc at that moment (VmRSS) and as the peak (VmHWM).

  bench/startup/measure_startup.py [--plumwick build/plumwick] [--assets build/assets] [--runs 5]

Needs Xvfb and xwd (x11-apps); Tux Paint (Debian package tuxpaint) is a benchmark-only tool:
  apt-get install xvfb x11-apps tuxpaint
"""
import argparse
import hashlib
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SETTLE = 4.0
LIMIT = 40.0


def memory_kib(pid):
    values = {}
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                key, _, rest = line.partition(":")
                if key in ("VmRSS", "VmHWM"):
                    values[key] = int(rest.split()[0])
    except OSError:
        pass
    return values.get("VmRSS", 0), values.get("VmHWM", 0)


def start_display():
    for number in range(90, 120):
        if os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        display = f":{number}"
        server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return server, display
            time.sleep(0.1)
        server.kill()
    sys.exit("measure_startup: could not start Xvfb")


def run_plumwick(binary, assets, env):
    data = tempfile.mkdtemp(prefix="plumwick-startup-")
    marks, memory = {}, {}
    start = time.monotonic()
    process = subprocess.Popen([binary, "--assets", assets, "--data-dir", data, "--log-level", "debug"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, env=env)
    try:
        for line in process.stderr:
            now = time.monotonic() - start
            for key, text in (("splash", "Scene loaded: Splash"), ("catalog", "Catalog: "),
                              ("home", "Scene loaded: New"), ("ready", "Home menu ready")):
                if text in line and key not in marks:
                    marks[key] = now
            if "ready" in marks:
                memory["rss"], memory["hwm"] = memory_kib(process.pid)
                break
            if now > LIMIT:
                break
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(data, ignore_errors=True)
    if "ready" not in marks:
        sys.exit("measure_startup: Plumwick never logged 'Home menu ready'")
    return marks, memory


def capture(display):
    shot = subprocess.run(["xwd", "-root", "-silent", "-display", display], capture_output=True)
    return hashlib.md5(shot.stdout).hexdigest()


def run_tuxpaint(display, env):
    home = tempfile.mkdtemp(prefix="tuxpaint-startup-")
    blank = capture(display)
    samples = []  # (seconds since launch, screen hash, rss, hwm)
    start = time.monotonic()
    process = subprocess.Popen(["tuxpaint", "--windowed"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=dict(env, HOME=home))
    try:
        while time.monotonic() - start < LIMIT:
            shot = capture(display)
            now = time.monotonic() - start
            samples.append((now, shot) + memory_kib(process.pid))
            if shot != blank and now - next(t for t, h, *_ in samples if h == shot) >= SETTLE:
                break
            time.sleep(0.02)
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(home, ignore_errors=True)
    final = samples[-1][1]
    first = next(s for s in samples if s[1] == final)
    return first[0], {"rss": first[2], "hwm": max(s[3] for s in samples if s[0] <= first[0] + 0.001)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--plumwick", default=os.path.join(root, "build", "plumwick"))
    parser.add_argument("--assets", default=None)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    assets = args.assets or os.path.join(os.path.dirname(os.path.abspath(args.plumwick)), "assets")
    for tool in ("Xvfb", "xwd"):
        if not shutil.which(tool):
            sys.exit(f"measure_startup: {tool} is missing (apt-get install xvfb x11-apps)")
    have_tux = shutil.which("tuxpaint") is not None
    if not have_tux:
        print("Tux Paint is not installed (apt-get install tuxpaint): measuring Plumwick alone")

    server, display = start_display()
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    ours, theirs = [], []
    try:
        for _ in range(args.runs):
            ours.append(run_plumwick(args.plumwick, assets, env))
            if have_tux:
                theirs.append(run_tuxpaint(display, env))
    finally:
        server.kill()
        server.wait()

    med = statistics.median
    ready = med(m["ready"] for m, _ in ours)
    rss = med(mem["rss"] for _, mem in ours) / 1024
    hwm = med(mem["hwm"] for _, mem in ours) / 1024
    print(f"Plumwick, {args.runs} runs (medians):")
    print(f"  engine start and splash build   {med(m['splash'] for m, _ in ours):6.3f} s")
    print(f"  splash frames and catalog load  {med(m['catalog'] - m['splash'] for m, _ in ours):6.3f} s")
    print(f"  home scene ready + 0.5 s wait   {med(m['home'] - m['catalog'] for m, _ in ours):6.3f} s")
    print(f"  home build + 0.35 s curtain     {med(m['ready'] - m['home'] for m, _ in ours):6.3f} s")
    runs = ", ".join(f"{m['ready']:.3f}" for m, _ in ours)
    print(f"  launch to home menu input       {ready:6.3f} s   (runs: {runs})")
    print(f"  resident memory then            {rss:6.1f} MiB (peak {hwm:.1f} MiB)")
    if theirs:
        tux = med(t for t, _ in theirs)
        tux_rss = med(mem["rss"] for _, mem in theirs) / 1024
        tux_hwm = med(mem["hwm"] for _, mem in theirs) / 1024
        print(f"Tux Paint, {args.runs} runs (medians):")
        tux_runs = ", ".join(f"{t:.3f}" for t, _ in theirs)
        print(f"  launch to main screen drawn     {tux:6.3f} s   (runs: {tux_runs})")
        print(f"  resident memory then            {tux_rss:6.1f} MiB (peak {tux_hwm:.1f} MiB)")
        print(f"Ratios: time {ready / tux:.2f}x (goal <= 0.2x), memory {rss / tux_rss:.2f}x (goal <= 0.5x)")


if __name__ == "__main__":
    main()
