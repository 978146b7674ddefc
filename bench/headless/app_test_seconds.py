#!/usr/bin/env python3
"""Test-seconds spent by the tests that drive the whole app: the app scripts (e2e.*), the
tests that start the program, and every test written against the headless harness
(tests/support/AppHarness and the fixtures built on it).

Reads the output of a CTest run (the "Test #N: NAME ... Passed X sec" lines) and prints the
total and the slowest tests. Given a second log (a run of the same tests before a change, on
the same machine, at the same -j), it also compares the two over the tests both ran:

  ctest --test-dir build -j 6 | tee /tmp/after.txt
  bench/headless/app_test_seconds.py /tmp/after.txt [/tmp/before.txt]
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
# Written against the harness (or the fixtures built on it), or starting the program itself.
HARNESS = re.compile(r'#include "(support/AppHarness|ShellHarness|ColoringApp)\.h"|PLUMWICK_BINARY')
SUITE = re.compile(r"^\s*(?:TEST|TEST_F|TEST_P)\(\s*(\w+)\s*,", re.M)
# Older CTest names of parameterised tests carry "  # GetParam() = ..." after the name.
RESULT = re.compile(r"Test\s+#\d+: (\S+)(?:  # GetParam\(\) = .*?)? \.+\s*(?:\*\*\*)?\w+\s+([\d.]+) sec")


def harness_suites():
    suites = set()
    for source in (ROOT / "tests").rglob("*.cpp"):
        text = source.read_text()
        if HARNESS.search(text):
            suites.update(SUITE.findall(text))
    return suites


def drives_app(name, suites):
    if name.startswith("e2e."):
        return True
    return any(part in suites for part in re.split(r"[./]", name))


def read(log, suites):
    times = {}
    for line in pathlib.Path(log).read_text().splitlines():
        match = RESULT.search(line)
        if match and drives_app(match.group(1), suites):
            times[match.group(1)] = float(match.group(2))
    return times


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    suites = harness_suites()
    times = read(sys.argv[1], suites)
    print(f"{len(times)} tests drive the whole app: {sum(times.values()):.1f} test-seconds")
    for name, seconds in sorted(times.items(), key=lambda item: -item[1])[:8]:
        print(f"  {seconds:7.2f} s  {name}")
    if len(sys.argv) == 3:
        before = read(sys.argv[2], suites)
        common = sorted(set(times) & set(before))
        now, then = sum(times[n] for n in common), sum(before[n] for n in common)
        print(f"over the {len(common)} tests both ran: {then:.1f} test-seconds before, {now:.1f} now "
              f"({then / now if now else float('inf'):.1f}x fewer)")


if __name__ == "__main__":
    main()
