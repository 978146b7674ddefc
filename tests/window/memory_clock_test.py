#!/usr/bin/env python3
"""The memory game's clock follows the wall clock when nobody touches the board (but for one
arrow key at the start): it loses 10 s (+-0.5) in 10 s, and the game costs under 3% of a core
meanwhile.

The clock is read off the screen: the green of its bar shrinks at a rate the headless run at a
fixed step gives in pixels a second of game time; the window's rate over 10 s of wall time,
fitted over many readings, must be the same."""
import time

from window_session import Layout, WindowSession, WindowTestError, run

OPTIONS = ["--scene", "MemoryGame"]
WINDOW = (720, 1280)
SPAN = 10.0
CALIBRATION = 20.0


def green_end(row, x0):
    greens = [x0 + i for i, (r, g, b) in enumerate(row) if g > r + 60 and g > b + 30]
    return max(greens) if greens else None


def test():
    layout = Layout(OPTIONS, WINDOW, ["wait 3", ("snap", "early"), f"wait {CALIBRATION}", ("snap", "later")])
    x, y, w, h = layout.rect("early", "TimerIcon/Bar")
    y = int(y + h * 0.2)  # above the seconds' digits
    ends = [green_end([layout.pixel(snap, i, y) for i in range(x, x + w)], x) for snap in ("early", "later")]
    if None in ends or ends[0] <= ends[1]:
        raise WindowTestError(f"the headless clock did not run: bar ends {ends}")
    pixels_a_second = (ends[0] - ends[1]) / CALIBRATION
    with WindowSession(OPTIONS, window=WINDOW, screen=(800, 1400)) as app:
        app.wait_for(lambda: green_end(app.row(y, x, x + w), x), 15, "the clock's bar")
        app.key("Right")  # the keyboard's frame on a card, which once kept the board drawing
        time.sleep(5)  # the board dealt, the decoration of the start and the key played
        readings, cpu, start = [], app.cpu_seconds(), time.monotonic()
        while time.monotonic() - start < SPAN:
            readings.append((time.monotonic() - start, green_end(app.row(y, x, x + w), x)))
            time.sleep(0.25)
        share = 100 * (app.cpu_seconds() - cpu) / (time.monotonic() - start)
    n = len(readings)
    mean_t = sum(t for t, _ in readings) / n
    mean_x = sum(e for _, e in readings) / n
    slope = sum((t - mean_t) * (e - mean_x) for t, e in readings) / sum((t - mean_t) ** 2 for t, _ in readings)
    lost = -slope / pixels_a_second * SPAN
    print(f"the clock lost {lost:.2f} s in {SPAN:.0f} s of wall time; {share:.1f}% of a core")
    if abs(lost - SPAN) > 0.5:
        raise WindowTestError(f"the clock lost {lost:.2f} s in {SPAN:.0f} s of wall time")
    if share >= 3:
        raise WindowTestError(f"the running clock cost {share:.1f}% of a core")


if __name__ == "__main__":
    run(test)
