#!/usr/bin/env python3
"""A colour locked behind a video: the rewarded card pays out 5 s of wall time after it opens,
with nobody touching anything meanwhile, and the colour is the child's."""
import time

from window_session import Layout, WindowSession, WindowTestError, run

OPTIONS = ["--scene", "Coloring", "--select", "full:2"]
WINDOW = (1152, 720)
LOCKED = "ColorsParent/Color 2"


def test():
    layout = Layout(OPTIONS, WINDOW, ["wait 2", ("snap", "coloring"), f"click {LOCKED}", "wait 1", ("snap", "video")])
    card = layout.centre("video", "HouseRewarded/Card", 0.1, 0.95)  # the card itself, below its text
    lock = layout.centre("coloring", f"{LOCKED}/Swatch/AdsLockedIcon")
    with WindowSession(OPTIONS, window=WINDOW, screen=(1280, 800)) as app:
        app.wait_looks(layout, "coloring", lock, 15, "the locked colour")
        time.sleep(1.5)  # the curtain
        app.tap(*layout.centre("coloring", LOCKED))
        opened = app.wait_looks(layout, "video", card, 5, "the video's card")
        closed = app.wait_unlike(layout, "video", card, 10, "the video's end")
        if not 4.5 <= closed - opened <= 6:
            raise WindowTestError(f"the video ran {closed - opened:.1f} s of wall time, not 5")
        # Unlocked, the colour is chosen too and may bounce: what counts is that its lock went.
        app.wait_unlike(layout, "coloring", lock, 2, "the colour unlocked")


if __name__ == "__main__":
    run(test)
