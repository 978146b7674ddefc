#!/usr/bin/env python3
"""A screen left alone rests: once its decoration has played (4 s after the last input or scene
load), the app costs under 1% of a core.

  rest_test.py SCENE [KIND:ID] [--open OBJECT]...   (taps each OBJECT first, as a child would)
"""
import argparse
import time

from window_session import Layout, WindowSession, WindowTestError, run

DECORATION = 4.0  # seconds decoration plays after an input or a scene load
SETTLE = 2.0      # the curtain and the opening tweens, besides
WINDOW = (540, 960)
SETTLING = 30.0


def test(args):
    options = ["--scene", args.scene] + (["--select", args.select] if args.select else [])
    greeting = args.scene == "New"  # the home menu may open with a card; Escape closes it
    steps = [f"wait {SETTLE}"] + (["key Escape", f"wait {SETTLE}"] if greeting else [])
    for i, name in enumerate(args.open):
        steps += [("snap", f"step{i}"), f"click {name}", f"wait {SETTLE}"]
    layout = Layout(options, WINDOW, steps)
    with WindowSession(options, window=WINDOW) as app:
        time.sleep(SETTLE)
        if greeting:
            app.key("Escape")
            time.sleep(SETTLE)
        for i, name in enumerate(args.open):
            app.tap(*layout.centre(f"step{i}", name))
            time.sleep(SETTLE)
        time.sleep(DECORATION)
        # A busy machine may still be loading the screen: it has until SETTLING to come to rest
        # (a second under the limit), then it must stay there. A screen that never rests fails.
        deadline = time.monotonic() + SETTLING
        while app.cpu_share(1) >= 1 and time.monotonic() < deadline:
            pass
        share = app.cpu_share(5)
    where = " ".join([args.scene] + args.open)
    print(f"{where} at rest: {share:.2f}% of a core")
    if share >= 1:
        raise WindowTestError(f"{where} costs {share:.2f}% of a core at rest")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("scene")
    parser.add_argument("select", nargs="?")
    parser.add_argument("--open", action="append", default=[])
    run(lambda: test(parser.parse_args()))
