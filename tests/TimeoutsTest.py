#!/usr/bin/python3
"""Every test has room for a machine twice as slow as the one its usual time was measured on.

Reads the tests as ctest knows them (ctest --show-only=json-v1) and checks, row by row of the
table below, that a test's own time limit (the `timeout N` an end-to-end script runs under, else
ctest's TIMEOUT) is at least twice its usual time, and that ctest's TIMEOUT leaves the script's
`timeout` at least half a minute to end it and clean up first, so a slow run says where it was.

The usual times are for a loaded machine (two cores, several builds beside it). e2e.faults's
227 s was seen on such a machine; the rows marked "estimate" are upper ends reckoned from the
scripts' waits and not yet measured one by one: replace them with the times ctest prints for
a run of `ctest --test-dir build -j1` beside another build.

    TimeoutsTest.py <build dir>
"""
import json
import re
import subprocess
import sys

# test name (regular expression, whole name) | usual seconds, loaded machine
USUAL = [
    (r"e2e\.faults", 600),  # measured: 227 s, and over 600 s at a load of 18 on two cores
    (r"e2e\.lifecycle", 120),  # estimate
    (r"e2e\.window_tray", 90),  # estimate
    (r"e2e\.card_of_the_day", 120),  # estimate
    (r"e2e\.time", 130),  # measured: 126 s
    (r"e2e\.bad_store", 120),  # estimate
    (r"e2e\.accessibility", 90),  # estimate
    (r"e2e\.wayland", 120),  # estimate
    (r"e2e\.journal_notify", 120),  # measured: 116 s
    (r"e2e\.second_start", 90),  # estimate: 23 to 27 s measured beside other builds
    (r"e2e\.missed_draws", 120),  # estimate; measured 49 s beside two builds
    (r"e2e\.decks", 100),  # estimate: about a minute beside a build
    (r"e2e\.languages", 60),  # measured: 19 s at a load of 19 on two cores
    (r"e2e\.notes_copy", 100),  # estimate: four starts of the program, 15 s of waits
    (r"e2e\.reversed", 120),  # measured: 48 s beside builds; 120 for a heavier load
    (r"package\.deb", 1200),  # estimate: a Release build of the program, then lintian
    (r"package\.hardening", 150),  # measured: 140 s
    (r"package\.choice", 220),  # measured: 217 s
    (r"package\.docs", 15),  # measured: 13 s
    (r"package\..*", 10),
    (r"cli\.decks", 40),  # estimate: make_deck writes two decks of 78 pictures
    (r"cli\..*", 5),
    (r"DeckPicturesTest", 45),  # measured: 19 s at a load of 15 on two cores
    (r".*", 30),  # unit and widget tests
]
CLEAN_UP_SECONDS = 30


def main():
    build = sys.argv[1]
    listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], check=True,
                             capture_output=True, text=True).stdout
    tests = json.loads(listing)["tests"]
    passed = failed = 0
    for test in tests:
        name = test["name"]
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        ctest_limit = float(properties.get("TIMEOUT", 0))
        usual = next(seconds for pattern, seconds in USUAL if re.fullmatch(pattern, name))
        command = test.get("command", [])
        own_limit = ctest_limit
        problems = []
        if len(command) > 1 and command[0].endswith("timeout"):
            own_limit = float(command[1])
            if ctest_limit < own_limit + CLEAN_UP_SECONDS:
                problems.append(f"ctest's TIMEOUT {ctest_limit:g} leaves `timeout {own_limit:g}` "
                                f"less than {CLEAN_UP_SECONDS} s")
        if ctest_limit <= 0:
            problems.append("no TIMEOUT")
        if own_limit < 2 * usual:
            problems.append(f"a limit of {own_limit:g} s for a test that usually takes {usual} s")
        if problems:
            failed += 1
            print(f"FAIL: {name}: " + "; ".join(problems), file=sys.stderr)
        else:
            passed += 1
            print(f"ok: {name}: {own_limit:g} s for {usual} s")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
