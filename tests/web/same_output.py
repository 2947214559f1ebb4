#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""Runs two commands, given as EXPECTED... -- ACTUAL..., and fails unless they print the same
lines; shows the first lines that differ."""
import subprocess
import sys
import tempfile


def output(command):
    # Into a file, not a pipe: Node drops what a slow pipe has not taken yet when the program
    # exits, so a loaded machine saw the web's lines cut short.
    with tempfile.TemporaryFile(mode="w+", encoding="utf-8") as written:
        run = subprocess.run(command, stdout=written, stderr=subprocess.PIPE, text=True, check=False)
        if run.returncode != 0:
            sys.exit(f"{' '.join(command)} failed ({run.returncode}):\n{run.stderr}")
        written.seek(0)
        return written.read().splitlines()


def main():
    arguments = sys.argv[1:]
    if arguments.count("--") != 1 or arguments[0] == "--" or arguments[-1] == "--":
        sys.exit("usage: same_output.py EXPECTED-COMMAND... -- ACTUAL-COMMAND...")
    split = arguments.index("--")
    expected, actual = output(arguments[:split]), output(arguments[split + 1:])
    shown = 0
    for number, (want, got) in enumerate(zip(expected, actual), start=1):
        if want != got and shown < 10:
            print(f"line {number}:\n  expected {want[:300]}\n  actual   {got[:300]}")
            shown += 1
    if len(expected) != len(actual):
        print(f"{len(expected)} lines expected, {len(actual)} written")
    differ = sum(1 for want, got in zip(expected, actual) if want != got)
    if differ or len(expected) != len(actual):
        sys.exit(f"{differ} lines differ")
    print(f"{len(expected)} lines alike")


if __name__ == "__main__":
    main()
