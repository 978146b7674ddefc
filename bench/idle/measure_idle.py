#!/usr/bin/env python3
"""What an idle Plumwick Art costs, and how fast a headless run goes.

Idle: the app starts in a window on a virtual display (Xvfb), on a fresh data folder, once with
the default renderer (software where OpenGL is rasterised on the CPU, as under Xvfb), once with
SDL_RENDER_DRIVER=software and once with SDL_RENDER_DRIVER=opengl. It is left alone for
IDLE_AFTER seconds (the splash, the curtain and the home menu's decoration come and go), then
its CPU time (utime + stime from /proc/<pid>/stat) is read over the next
WINDOW seconds: the share of one core it used while nobody touched it.

Headless: `wait 60` on the home menu at --fixed-dt 0.02 (3000 simulated frames), timed from
launch to exit.

  bench/idle/measure_idle.py [--plumwick build/plumwick] [--assets build/assets] [--runs 3]
                             [--scene NAME [--select KIND:ID]]   (another screen than the home menu)

Needs Xvfb (Debian package xvfb).
"""
import argparse
import os
import re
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


def idle_share(args, display, driver):
    """CPU share over the idle window, and the "Frames drawn: N in T s" line of the whole run
    (the frames of the start and the decoration, then none)."""
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("WAYLAND_DISPLAY", None)
    if driver:
        env["SDL_RENDER_DRIVER"] = driver
    with tempfile.TemporaryDirectory() as data, tempfile.TemporaryFile("w+") as log:
        command = [args.plumwick, "--window", "540x960", "--data-dir", data, "--assets", args.assets, "--log-level", "debug"]
        if args.scene:
            command += ["--scene", args.scene] + (["--select", args.select] if args.select else [])
        app = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=log)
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
        log.seek(0)
        drawn = re.search(r"Frames drawn: \d+ in [\d.]+ s", log.read())
    return 100.0 * (after - before) / WINDOW, drawn.group(0) if drawn else "no frame count"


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
    parser.add_argument("--scene", default="")
    parser.add_argument("--select", default="")
    args = parser.parse_args()
    server, display = start_display()
    try:
        for name, driver in (("default", ""), ("software", "software"), ("opengl", "opengl")):
            runs = [idle_share(args, display, driver) for _ in range(args.runs)]
            shares = [share for share, _ in runs]
            print(f"idle {args.scene or 'home menu'}, {name} renderer: {statistics.median(shares):.1f}% of one core "
                  f"(median of {args.runs}: {', '.join(f'{s:.1f}' for s in shares)}); {runs[-1][1]}")
    finally:
        server.terminate()
        server.wait()
    times = [headless_wait(args) for _ in range(args.runs)]
    print(f"headless wait 60 at --fixed-dt 0.02: {statistics.median(times):.2f} s "
          f"(median of {args.runs}: {', '.join(f'{t:.2f}' for t in times)})")


if __name__ == "__main__":
    main()
