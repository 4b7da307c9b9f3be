"""Checks that the suite's test entries and the tests they name agree.

Every entry that runs a test program with a filter must select at least one
of its tests (but for an entry that expects the program to refuse), and every test of every test program must be selected by some
entry: a renamed test cannot leave behind an entry that passes by running
nothing, and a filter cannot leave a test out of the suite unseen.

    check_test_entries.py <ctest> <build folder>
"""
import fnmatch
import json
import os
import subprocess
import sys


def listed_tests(program):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([program, "--gtest_list_tests"], env=env, check=True,
                         capture_output=True, text=True).stdout
    tests, suite = [], None
    for line in out.splitlines():
        name = line.split("  #")[0].rstrip()
        if not name.strip():
            continue
        if line.startswith("  "):
            tests.append(suite + name.strip())
        else:
            suite = name
    return tests


def selects(filter_text, test):
    positive, _, negative = filter_text.partition("-")
    patterns = positive.split(":") if positive else ["*"]
    if not any(fnmatch.fnmatchcase(test, p) for p in patterns if p):
        return False
    return not any(fnmatch.fnmatchcase(test, p) for p in negative.split(":") if p)


def main(ctest, build):
    shown = subprocess.run([ctest, "--show-only=json-v1"], cwd=build, check=True,
                           capture_output=True, text=True).stdout
    filters = {}
    for entry in json.loads(shown)["tests"]:
        # An entry that passes on a failure checks the refusal itself.
        if any(p["name"] in ("WILL_FAIL", "PASS_REGULAR_EXPRESSION") for p in entry.get("properties", [])):
            continue
        command = entry.get("command") or []
        # The test program may be run through a wrapper that comes first.
        program = next((a for a in command if os.path.basename(a).startswith("zephra_")
                        and a.endswith("_tests")), None)
        for argument in command:
            if program and argument.startswith("--gtest_filter="):
                filters.setdefault(os.path.realpath(program), []).append((entry["name"], argument.split("=", 1)[1]))
    programs = sorted(os.path.realpath(os.path.join(build, "tests", f)) for f in os.listdir(os.path.join(build, "tests"))
                      if f.startswith("zephra_") and f.endswith("_tests"))
    faults = []
    for program in programs:
        tests = listed_tests(program)
        entries = filters.get(program, [])
        if not entries:
            faults.append(f"{program}: no test entry runs it")
        # Most entries name one test exactly; only the others need matching.
        exact = {text for _, text in entries if not any(c in text for c in "*?:-")}
        patterns = [(name, text) for name, text in entries if text not in exact]
        known = set(tests)
        for name, text in entries:
            if text in exact and text not in known:
                faults.append(f"entry {name}: its filter \"{text}\" selects no test of {program}")
        for name, text in patterns:
            if not any(selects(text, t) for t in tests):
                faults.append(f"entry {name}: its filter \"{text}\" selects no test of {program}")
        for test in tests:
            if test not in exact and not any(selects(text, test) for _, text in patterns):
                faults.append(f"{test} of {program}: no test entry runs it")
    for fault in faults:
        print(fault)
    print(f"{sum(len(v) for v in filters.values())} entries, {len(programs)} test programs, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
