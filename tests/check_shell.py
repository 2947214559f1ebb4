#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""Runs shellcheck over every shell script of the source tree: each *.sh file and each file
whose first line starts a shell. Any finding fails, and so does a machine without shellcheck
or a tree where no script is found."""
import argparse
import pathlib
import re
import subprocess
import sys

SKIPPED = {".git", "build", "node_modules"}
SHEBANG = re.compile(rb"^#!\s*(/usr/bin/env\s+)?(/usr)?(/bin/)?(ba|da)?sh\b")


def scripts(root: pathlib.Path):
    found = []
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        if any(part in SKIPPED or part.startswith("build-") for part in relative.parts[:-1]):
            continue
        if not path.is_file() or path.is_symlink():
            continue
        if path.suffix == ".sh":
            found.append(path)
            continue
        with open(path, "rb") as file:
            if SHEBANG.match(file.readline(200)):
                found.append(path)
    return found


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--shellcheck", required=True)
    parser.add_argument("root", type=pathlib.Path)
    args = parser.parse_args()
    if not args.shellcheck or args.shellcheck.endswith("NOTFOUND"):
        print("shellcheck not found: install it (scripts/install-deps.sh)")
        return 1
    found = scripts(args.root.resolve())
    if not found:
        print(f"no shell script under {args.root}")
        return 1
    relative = [str(p.relative_to(args.root.resolve())) for p in found]
    result = subprocess.run([args.shellcheck, "--external-sources", *relative], cwd=args.root)
    if result.returncode == 0:
        print(f"shellcheck: {len(found)} scripts clean: {' '.join(relative)}")
    return result.returncode


if __name__ == "__main__":
    sys.exit(main())
