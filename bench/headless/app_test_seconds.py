#!/usr/bin/env python3
"""Test-seconds spent by the tests that drive the whole app: the app scripts (e2e.*), the
tests that start the program, and every test written against the headless harness
(tests/support/AppHarness and the fixtures built on it).

Reads the output of a CTest run (the "Test #N: NAME ... Passed X sec" lines) and prints the
total and the slowest tests. Run it on the same machine before and after a change:

  ctest --test-dir build -j 6 | tee /tmp/ctest.txt
  bench/headless/app_test_seconds.py /tmp/ctest.txt
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
# Written against the harness (or the fixtures built on it), or starting the program itself.
HARNESS = re.compile(r'#include "(support/AppHarness|ShellHarness|ColoringApp)\.h"|PLUMWICK_BINARY')
SUITE = re.compile(r"^\s*(?:TEST|TEST_F|TEST_P)\(\s*(\w+)\s*,", re.M)
RESULT = re.compile(r"Test\s+#\d+: (\S+) \.*\s+(?:\*\*\*)?\w+\s+([\d.]+) sec")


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
    parts = re.split(r"[./]", name)
    return any(part in suites for part in parts)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    suites = harness_suites()
    times = []
    for line in pathlib.Path(sys.argv[1]).read_text().splitlines():
        match = RESULT.search(line)
        if match and drives_app(match.group(1), suites):
            times.append((float(match.group(2)), match.group(1)))
    times.sort(reverse=True)
    print(f"{len(times)} tests drive the whole app: {sum(t for t, _ in times):.1f} test-seconds")
    for seconds, name in times[:8]:
        print(f"  {seconds:7.2f} s  {name}")


if __name__ == "__main__":
    main()
