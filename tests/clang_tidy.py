#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""Runs clang-tidy (the repository's .clang-tidy) over every source of the compile database
under the repository's own folders, in parallel, and fails on any diagnostic.

A file that came out clean is not checked again while it, the headers it includes (as Ninja
recorded them), its compile command and .clang-tidy stay the same: a full pass takes minutes,
the pass after a small change seconds.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

FOLDERS = ("app", "platform", "src", "tests", "bench")


def header_deps(build):
    """Object file (relative to build) -> the files it was compiled from, per Ninja."""
    try:
        out = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        # Not a Ninja build: every file is checked every time.
        return {}
    deps, current = {}, None
    for line in out.splitlines():
        if line and not line[0].isspace():
            current = line.split(":", 1)[0] if "(VALID)" in line else None
            if current:
                deps[current] = []
        elif current and line.strip():
            deps[current].append(line.strip())
    return deps


def object_of(entry):
    words = entry["arguments"] if "arguments" in entry else entry["command"].split()
    return words[words.index("-o") + 1] if "-o" in words[:-1] else None


def fingerprint(entry, files, config):
    digest = hashlib.sha256(config)
    digest.update(entry.get("command", " ".join(entry.get("arguments", []))).encode())
    for path in files:
        digest.update(path.encode())
        # The system's headers change only with its packages; their paths are enough.
        if path.startswith("/usr/"):
            continue
        try:
            with open(path, "rb") as f:
                digest.update(f.read())
        except OSError:
            return None
    return digest.hexdigest()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--clang-tidy", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    if not args.clang_tidy or args.clang_tidy.endswith("NOTFOUND") or not shutil.which(args.clang_tidy):
        sys.exit("clang-tidy is missing: scripts/install-deps.sh installs it")

    root = os.path.realpath(args.root)
    build = os.path.realpath(args.build)
    with open(os.path.join(build, "compile_commands.json")) as f:
        database = json.load(f)
    with open(os.path.join(root, ".clang-tidy"), "rb") as f:
        config = f.read()
    own = re.compile("^" + re.escape(root) + "/(" + "|".join(FOLDERS) + ")/")
    entries = [e for e in database if own.match(os.path.realpath(e["file"])) and not os.path.realpath(e["file"]).startswith(build + "/")]
    deps = header_deps(build)

    cache_file = os.path.join(build, "clang-tidy-clean.json")
    try:
        with open(cache_file) as f:
            clean = json.load(f)
    except (OSError, ValueError):
        clean = {}

    todo = []
    for entry in entries:
        source = os.path.realpath(entry["file"])
        output = entry.get("output") or object_of(entry)
        files = deps.get(output) if output else None
        key = fingerprint(entry, files, config) if files else None
        if key and clean.get(source) == key:
            continue
        todo.append((source, key))

    def tidy(item):
        source, _ = item
        run = subprocess.run([args.clang_tidy, "-p", build, "--quiet", "--extra-arg=-Wno-unknown-warning-option", source],
                             capture_output=True, text=True)
        report = "\n".join(l for l in (run.stdout + run.stderr).splitlines()
                           if not re.match(r"^\d+ warnings? (and \d+ errors? )?generated\.$", l)
                           and not l.startswith("Suppressed ") and not l.startswith("Use -header-filter")
                           and not l.startswith("Error while processing"))
        return item, run.returncode, report.strip()

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for (source, key), status, report in pool.map(tidy, todo):
            if status == 0 and not report:
                if key:
                    clean[source] = key
            else:
                clean.pop(source, None)
                failed.append(source)
                print(report or f"{source}: clang-tidy exited with {status}")
    with open(cache_file, "w") as f:
        json.dump(clean, f, indent=0, sort_keys=True)

    print(f"clang-tidy: {len(entries)} files, {len(todo)} checked now, {len(entries) - len(todo)} unchanged since clean")
    if failed:
        print(f"clang-tidy: {len(failed)} files with findings")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
