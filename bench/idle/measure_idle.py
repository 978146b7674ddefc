#!/usr/bin/env python3
"""What an idle Plumwick Art costs, and how fast a headless run goes.

Idle: the app starts in a window on a virtual display (Xvfb), once with the default
(accelerated) renderer and once with SDL_RENDER_DRIVER=software, on a fresh data folder. It
is left alone for IDLE_AFTER seconds (the splash, the curtain and the home menu's decoration
come and go), then its CPU time (utime + stime from /proc/<pid>/stat) is read over the next
WINDOW seconds: the share of one core it used while nobody touched it.

Headless: `wait 60` on the home menu at --fixed-dt 0.02 (3000 simulated frames), timed from
launch to exit.

  bench/idle/measure_idle.py [--plumwick build/plumwick] [--assets build/assets] [--runs 3]

Needs Xvfb (Debian package xvfb).
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

IDLE_AFTER = 8.0
WINDOW = 10.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # fields[0] is the state (field 3); utime and stime are fields 14 and 15.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def start_display():
    # Xvfb picks a free display number itself and writes it to the pipe.
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return server, ":" + number


def idle_share(args, display, software):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("WAYLAND_DISPLAY", None)
    if software:
        env["SDL_RENDER_DRIVER"] = "software"
    with tempfile.TemporaryDirectory() as data:
        app = subprocess.Popen([args.plumwick, "--window", "540x960", "--data-dir", data, "--assets", args.assets,
                                "--log-level", "warn"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(IDLE_AFTER)
            if app.poll() is not None:
                sys.exit(f"plumwick ended early with status {app.returncode}")
            before = cpu_seconds(app.pid)
            time.sleep(WINDOW)
            after = cpu_seconds(app.pid)
        finally:
            app.terminate()
            app.wait()
    return 100.0 * (after - before) / WINDOW


def headless_wait(args):
    with tempfile.TemporaryDirectory() as data:
        script = os.path.join(data, "wait.script")
        with open(script, "w") as f:
            f.write("wait 60\n")
        start = time.monotonic()
        subprocess.run([args.plumwick, "--headless", "--window", "540x960", "--data-dir", os.path.join(data, "d"),
                        "--assets", args.assets, "--fixed-dt", "0.02", "--script", script, "--log-level", "warn"],
                       check=True, stdout=subprocess.DEVNULL)
        return time.monotonic() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--plumwick", default="build/plumwick")
    parser.add_argument("--assets", default="build/assets")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    server, display = start_display()
    try:
        for name, software in (("accelerated", False), ("software", True)):
            shares = [idle_share(args, display, software) for _ in range(args.runs)]
            print(f"idle home menu, {name} renderer: {statistics.median(shares):.1f}% of one core "
                  f"(median of {args.runs}: {', '.join(f'{s:.1f}' for s in shares)})")
    finally:
        server.terminate()
        server.wait()
    times = [headless_wait(args) for _ in range(args.runs)]
    print(f"headless wait 60 at --fixed-dt 0.02: {statistics.median(times):.2f} s "
          f"(median of {args.runs}: {', '.join(f'{t:.2f}' for t in times)})")


if __name__ == "__main__":
    main()
