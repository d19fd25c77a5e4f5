#!/usr/bin/env python3
"""Runs every test function of every test program alone, one process each,
and then every program's functions in reverse order in one process.

A test that passes only after another has run, or only when run first,
fails here. The programs run with the environment, working folder and
labels CTest gives them.

    tests/scripts/run-each-test-function.py [BUILD_DIR] [-R REGEX] [-LE LABEL]

BUILD_DIR defaults to build/ in the repository. -R keeps the test programs
whose name matches, -LE leaves out those with the label (for instance
-LE writer). Prints each failing function with its output, then a summary;
the exit status is 1 when any function failed.
"""
import argparse
import json
import os
import pathlib
import re
import subprocess
import sys


def tests_of(build_dir):
    out = subprocess.run(["ctest", "--test-dir", build_dir, "--show-only=json-v1"],
                         check=True, capture_output=True, text=True).stdout
    for test in json.loads(out)["tests"]:
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        yield {
            "name": test["name"],
            "command": test.get("command", []),
            "env": props.get("ENVIRONMENT", []),
            "cwd": props.get("WORKING_DIRECTORY", build_dir),
            "labels": props.get("LABELS", []),
        }


def functions_of(command, env):
    out = subprocess.run(command + ["-functions"], env=env, capture_output=True, text=True,
                         timeout=120).stdout
    return [line[:-2] for line in out.splitlines() if line.endswith("()")]


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir", nargs="?", default=str(root / "build"))
    parser.add_argument("-R", dest="regex")
    parser.add_argument("-LE", dest="exclude_label", action="append", default=[])
    args = parser.parse_args()

    failures = []
    runs = 0
    for test in tests_of(os.path.abspath(args.build_dir)):
        if args.regex and not re.search(args.regex, test["name"]):
            continue
        if set(args.exclude_label) & set(test["labels"]):
            continue
        command = test["command"]
        # Only QtTest programs know -functions; scripts and fuzz replays
        # are single runs already.
        if not command or not os.path.basename(command[0]).startswith(("test_", "bench_")):
            continue
        env = dict(os.environ)
        env.update(dict(item.split("=", 1) for item in test["env"]))
        functions = functions_of(command, env)
        for function in functions:
            runs += 1
            result = subprocess.run(command + [function], env=env, cwd=test["cwd"],
                                    capture_output=True, text=True, timeout=900)
            status = "ok" if result.returncode == 0 else "FAILED"
            print(f"{status:6} {test['name']} {function}", flush=True)
            if result.returncode != 0:
                failures.append((test["name"], function))
                sys.stdout.write(result.stdout[-4000:] + result.stderr[-2000:])
        if len(functions) > 1:
            runs += 1
            result = subprocess.run(command + functions[::-1], env=env, cwd=test["cwd"],
                                    capture_output=True, text=True, timeout=1800)
            status = "ok" if result.returncode == 0 else "FAILED"
            print(f"{status:6} {test['name']} (all, in reverse order)", flush=True)
            if result.returncode != 0:
                failures.append((test["name"], "(all, in reverse order)"))
                sys.stdout.write(result.stdout[-4000:] + result.stderr[-2000:])
    print(f"\n{runs} runs, {len(failures)} failed")
    for name, function in failures:
        print(f"  {name} {function}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
