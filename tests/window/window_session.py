"""The app in a real window, in real time, as a child meets it.

Each session starts its own X server (Xvfb, so no display of the machine is needed) and the app
in a window on it, with the default options but those a test names, without --fixed-dt and
without a script: nothing but the child's input moves it. Input goes in through XTest
(xdotool), as a mouse and keyboard send it; what the app shows is read from the X server's own
pixels (xwd), its files and /proc.

Where things are and how they look comes from a Layout: the same start headless at a fixed step
and the same size, tapped by object names, with a dump (screen rectangles) and a screenshot at
each step. The window must then show what the headless run showed, in wall time.
"""
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

PLUMWICK = os.environ.get("PLUMWICK", "build/plumwick")
ASSETS = os.environ.get("PLUMWICK_ASSETS", "build/assets")
TOLERANCE = 40  # per channel: the window's renderer may round blends differently


class WindowTestError(AssertionError):
    pass


def close_to(a, b, tolerance=TOLERANCE):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # After the name: state is field 3, utime and stime are fields 14 and 15.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def _prepare_data(folder, settings):
    """A data folder whose settings store holds `settings` (integers) from the start; a store
    that has been run once ("NewUpdate") keeps them through the first-run reset."""
    os.makedirs(folder, exist_ok=True)
    if settings:
        store = {"NewUpdate": {"t": "i", "v": 0}} | {key: {"t": "i", "v": value} for key, value in settings.items()}
        with open(os.path.join(folder, "settings.json"), "w") as f:
            json.dump(store, f)


def _matches(path, name):
    # As in app scripts: each name a descendant (at any depth) of the one before, the last the
    # object itself ("ScrollRectImage/Image 0/playButton").
    names, wanted = path.split("/"), name.split("/")
    if names[-1] != wanted[-1]:
        return False
    at = 0
    for part in wanted[:-1]:
        while at < len(names) - 1 and names[at] != part:
            at += 1
        if at == len(names) - 1:
            return False
        at += 1
    return True


class Layout:
    """A headless run at a fixed step: `steps` are app script lines, and each ("snap", NAME)
    among them keeps the object tree and the screen of that moment under NAME."""

    def __init__(self, options, window, steps, settings=None):
        self.dir = tempfile.mkdtemp(prefix="plumwick-layout-")
        _prepare_data(os.path.join(self.dir, "data"), settings)
        lines = []
        for step in steps:
            if isinstance(step, tuple):
                name = os.path.join(self.dir, step[1])
                lines += [f"dump {name}.json", f"screenshot {name}.png"]
            else:
                lines.append(step)
        script = os.path.join(self.dir, "layout.script")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        run = subprocess.run([PLUMWICK, "--headless", "--fixed-dt", "0.02", "--window", f"{window[0]}x{window[1]}",
                              "--data-dir", os.path.join(self.dir, "data"), "--assets", ASSETS, "--script", script,
                              "--log-level", "warn"] + options, capture_output=True, text=True)
        if run.returncode != 0:
            shutil.rmtree(self.dir, ignore_errors=True)
            raise WindowTestError(f"the headless layout run failed:\n{run.stdout}{run.stderr}")
        self.trees, self.shots = {}, {}
        for step in steps:
            if isinstance(step, tuple):
                name = os.path.join(self.dir, step[1])
                with open(name + ".json") as f:
                    self.trees[step[1]] = json.load(f)
                self.shots[step[1]] = read_png(name + ".png")
        shutil.rmtree(self.dir, ignore_errors=True)

    def rect(self, snap, name):
        for entry in self.trees[snap]["objects"]:
            if entry["active"] and entry["rect"] and _matches(entry["path"], name):
                return entry["rect"]
        raise WindowTestError(f"no active {name} at '{snap}' in the headless run")

    def centre(self, snap, name, fx=0.5, fy=0.5):
        x, y, w, h = self.rect(snap, name)
        return int(x + w * fx), int(y + h * fy)

    def pixel(self, snap, x, y):
        width, _, rows = self.shots[snap]
        at = (y * width + x) * 4
        return tuple(rows[at:at + 3])


class WindowSession:
    def __init__(self, options, window=(540, 960), screen=(1280, 1024), settings=None):
        self.dir = tempfile.mkdtemp(prefix="plumwick-window-")
        self.data = os.path.join(self.dir, "data")
        _prepare_data(self.data, settings)
        self.server = None
        self.app = None
        try:
            self._start_display(screen)
            command = [PLUMWICK, "--window", f"{window[0]}x{window[1]}", "--data-dir", self.data, "--assets", ASSETS,
                       "--log-level", "info"] + options
            env = dict(os.environ, DISPLAY=self.display, SDL_AUDIODRIVER="dummy")
            env.pop("WAYLAND_DISPLAY", None)
            self.log = open(os.path.join(self.dir, "app.log"), "w+")
            self.app = subprocess.Popen(command, env=env, stdout=self.log, stderr=subprocess.STDOUT)
            self.window = self._find_window()
        except BaseException:
            self.close()
            raise

    def _start_display(self, screen):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{screen[0]}x{screen[1]}x24",
                                        "-nolisten", "tcp"], pass_fds=(write,),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise WindowTestError("Xvfb did not start")
        self.display = ":" + number

    def _x(self, *args, check=True):
        run = subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.display), capture_output=True,
                             text=True)
        if check and run.returncode != 0:
            raise WindowTestError(f"xdotool {' '.join(args)}: {run.stderr.strip()}")
        return run.stdout.strip()

    def _find_window(self):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            self._alive()
            found = self._x("search", "--onlyvisible", "--pid", str(self.app.pid), check=False).split()
            if found:
                return found[-1]
            time.sleep(0.1)
        raise WindowTestError("the app opened no window within 20 s")

    def _alive(self):
        if self.app.poll() is not None:
            raise WindowTestError(f"the app ended with status {self.app.returncode}:\n{self.app_log()}")

    def app_log(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def close(self):
        if self.app and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(10)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait()
        if self.server:
            self.server.terminate()
            self.server.wait()
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # --- what the app shows ------------------------------------------------------------------

    def pixel(self, x, y):
        """The X server's pixel at window coordinates (x, y), as (r, g, b)."""
        return self.row(y, x, x + 1)[0]

    def row(self, y, x0, x1):
        """The X server's pixels of window row y from x0 up to x1."""
        self._alive()
        geometry = self._x("getwindowgeometry", "--shell", self.window)
        origin = dict(line.split("=") for line in geometry.splitlines())
        shot = subprocess.run(["xwd", "-root", "-silent"], env=dict(os.environ, DISPLAY=self.display),
                              capture_output=True, check=True).stdout
        ox, oy = int(origin["X"]), int(origin["Y"])
        return [xwd_pixel(shot, ox + x, oy + y) for x in range(x0, x1)]

    def wait_for(self, what, timeout, describe, every=0.05):
        """Polls `what` until it gives something truthy; returns that and the wall time it was
        first seen."""
        deadline = time.monotonic() + timeout
        while True:
            got = what()
            if got:
                return got, time.monotonic()
            if time.monotonic() > deadline:
                raise WindowTestError(f"{describe}: not within {timeout} s")
            time.sleep(every)

    def wait_looks(self, layout, snap, point, timeout, describe):
        """Waits until the window shows at `point` what the headless run showed at `snap`."""
        want = layout.pixel(snap, *point)
        return self.wait_for(lambda: close_to(self.pixel(*point), want), timeout,
                             f"{describe} (pixel {point} as {want})")[1]

    def wait_unlike(self, layout, snap, point, timeout, describe):
        """Waits until the window shows at `point` something else than the headless run showed
        at `snap`."""
        was = layout.pixel(snap, *point)
        return self.wait_for(lambda: not close_to(self.pixel(*point), was), timeout,
                             f"{describe} (pixel {point} no longer {was})")[1]

    def settings(self):
        try:
            with open(os.path.join(self.data, "settings.json")) as f:
                return json.load(f)
        except (FileNotFoundError, json.JSONDecodeError):
            return {}

    # --- input, as a mouse and a keyboard send it --------------------------------------------

    def tap(self, x, y):
        self._x("mousemove", "--window", self.window, str(int(x)), str(int(y)))
        time.sleep(0.05)
        self._x("click", "1")

    def key(self, name):
        self._x("windowfocus", "--sync", self.window)
        self._x("key", name)

    def cpu_seconds(self):
        self._alive()
        return cpu_seconds(self.app.pid)

    def cpu_share(self, seconds):
        """Share of one core the app used over the next `seconds` of wall time, in percent."""
        before, start = self.cpu_seconds(), time.monotonic()
        time.sleep(seconds)
        return 100.0 * (self.cpu_seconds() - before) / (time.monotonic() - start)


def xwd_pixel(data, x, y):
    """One pixel of an XWD screen dump (ZPixmap, 24 or 32 bits a pixel, true colour)."""
    fields = struct.unpack(">25I", data[:100])
    header_size, byte_order, bits_per_pixel, bytes_per_line = fields[0], fields[7], fields[11], fields[12]
    width, height, ncolors = fields[4], fields[5], fields[19]
    if not (0 <= x < width and 0 <= y < height):
        raise WindowTestError(f"pixel {x},{y} is off the screen")
    step = bits_per_pixel // 8
    at = header_size + ncolors * 12 + y * bytes_per_line + x * step
    value = int.from_bytes(data[at:at + step], "little" if byte_order == 0 else "big")

    def channel(mask):
        return (value & mask) >> ((mask & -mask).bit_length() - 1)

    return channel(fields[14]), channel(fields[15]), channel(fields[16])


def read_png(path):
    """(width, height, RGBA bytes) of an 8-bit RGBA PNG, as the app's screenshots are."""
    with open(path, "rb") as f:
        data = f.read()
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if (depth, colour) != (8, 6):
                raise WindowTestError(f"{path}: not 8-bit RGBA")
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw, stride, out = zlib.decompress(idat), width * 4, bytearray()
    previous = bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        out += line
        previous = line
    return width, height, bytes(out)


def run(test):
    """Runs one test; status 0 when it passes, 1 with the reason when it fails."""
    try:
        test()
    except WindowTestError as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
    print("passed")
