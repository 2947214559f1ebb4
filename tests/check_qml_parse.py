#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""Every QML file under the folders given must parse: qmlformat reads each one and its output
is thrown away. Only parsing is checked, not the layout, as this Qt's qmlformat would rewrite
`pragma ComponentBehavior: Bound`. A missing qmlformat, or no QML file at all, fails too."""
import argparse
import pathlib
import subprocess
import sys


def unparsable(qmlformat, files):
    """The files qmlformat cannot parse, each with what it said."""
    failed = []
    for file in files:
        result = subprocess.run([qmlformat, str(file)], stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True, check=False)
        if result.returncode != 0:
            failed.append((file, result.stderr.strip()))
    return failed


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--qmlformat", required=True)
    parser.add_argument("folders", nargs="+", type=pathlib.Path)
    args = parser.parse_args()
    if args.qmlformat.endswith("NOTFOUND") or not pathlib.Path(args.qmlformat).is_file():
        print(f"qmlformat not found ({args.qmlformat}): install qt6-declarative-dev-tools")
        return 1
    files = sorted(f for folder in args.folders for f in folder.rglob("*.qml"))
    if not files:
        print("no QML file in " + " ".join(map(str, args.folders)))
        return 1
    failed = unparsable(args.qmlformat, files)
    for file, said in failed:
        print(f"{file} does not parse:\n{said}\n")
    if failed:
        return 1
    print(f"{len(files)} QML files parse")
    return 0


if __name__ == "__main__":
    sys.exit(main())
