#!/usr/bin/env python3
"""A picture opened from the list with our house ads on, once the first minutes of play have
passed: the interstitial that comes with it counts down in wall time, its close button shows
within 4 s, Escape closes it, and a tap then paints the picture. The first start greets with
no card."""
import time

from window_session import Layout, WindowSession, WindowTestError, run

OPTIONS = ["--scene", "New"]
WINDOW = (1152, 720)
FIRST_MINUTES = 121  # of play after a start, before the first interstitial


def test():
    layout = Layout(OPTIONS, WINDOW, [
        "wait 2", "expect-object HouseAppOpen inactive", f"wait {FIRST_MINUTES}", ("snap", "home"),
        "click FullColoring", "wait 1.5", ("snap", "list"),
        "click ScrollRectImage/Image 0/playButton", "wait 1.5", ("snap", "counting"),
        "wait 3", ("snap", "closable"), "key Escape", "wait 1", ("snap", "coloring")])
    close = layout.centre("closable", "HouseInterstitial/Card/CloseAd/Face", 0.5, 0.15)
    with WindowSession(OPTIONS, window=WINDOW, screen=(1280, 800)) as app:
        app.wait_looks(layout, "home", layout.centre("home", "FullColoring"), 15, "the home menu")
        time.sleep(FIRST_MINUTES)
        app.tap(*layout.centre("home", "FullColoring"))
        time.sleep(1.5)
        app.tap(*layout.centre("list", "ScrollRectImage/Image 0/playButton"))
        opened = app.wait_looks(layout, "counting", close, 8, "the card counting down")
        closable = app.wait_looks(layout, "closable", close, 6, "the close button")
        if not 2 <= closable - opened <= 4:
            raise WindowTestError(f"the close button showed {closable - opened:.1f} s after the card, not 2 to 4 s")
        app.key("Escape")
        app.wait_unlike(layout, "closable", close, 2, "the card closed by Escape")
        x, y, w, h = layout.rect("coloring", "RenderMesh")
        spot = (int(x + w * 0.5), int(y + h * 0.62))  # the cat's chest
        before = app.pixel(*spot)
        app.tap(*spot)
        app.wait_for(lambda: app.pixel(*spot) != before, 3, f"the tap at {spot} painting")


if __name__ == "__main__":
    run(test)
