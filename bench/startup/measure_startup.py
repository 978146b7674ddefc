#!/usr/bin/env python3
"""Start-up time and memory of Plumwick Art, in a window under Xvfb.

Each run starts a window on a virtual display, with dummy audio and a fresh first-run data
folder (--data-dir), and is timed from launch until the home menu takes input (its "Home
menu ready" log line), with the breakdown read from its debug log: engine start (to "Scene
loaded: Splash"), splash and catalog ("Catalog: ..."), the held-back home scene with the
fixed 0.5 s wait (to "Scene loaded: New"), home build and the 0.35 s curtain.

Resident memory is read from /proc at that moment (VmRSS) and as the peak (VmHWM).

  bench/startup/measure_startup.py [--plumwick build/plumwick] [--assets build/assets] [--runs 5]

Needs Xvfb: apt-get install xvfb
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--plumwick", default=os.path.join(root, "build", "plumwick"))
    parser.add_argument("--assets", default=None)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    assets = args.assets or os.path.join(os.path.dirname(os.path.abspath(args.plumwick)), "assets")
    if not shutil.which("Xvfb"):
        sys.exit("measure_startup: Xvfb is missing (apt-get install xvfb)")

    server, display = start_display()
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    ours = []
    try:
        for _ in range(args.runs):
            ours.append(run_plumwick(args.plumwick, assets, env))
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


if __name__ == "__main__":
    main()
