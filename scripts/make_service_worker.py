#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""Writes the web app's service worker: the list of the built page's files and a name for the
build taken from their bytes, so that any change to any file is a new worker.

    make_service_worker.py TEMPLATE PAGE_DIR OUTPUT
"""
import hashlib
import json
import os
import sys

SERVED = (".html", ".css", ".js", ".wasm", ".svg", ".png", ".webmanifest")


def page_files(root, output):
    files = []
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if d not in ("CMakeFiles", "layers"))
        for name in sorted(names):
            path = os.path.join(folder, name)
            if name.endswith(SERVED) and os.path.abspath(path) != os.path.abspath(output):
                files.append(os.path.relpath(path, root).replace(os.sep, "/"))
    return sorted(files)


def main():
    template, root, output = sys.argv[1:4]
    files = page_files(root, output)
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(root, name), "rb") as f:
            digest.update(f.read())
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@BUILD@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    previous = None
    if os.path.exists(output):
        with open(output, encoding="utf-8") as f:
            previous = f.read()
    if previous != text:
        with open(output, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
