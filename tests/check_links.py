#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""Fails on a link of the repository's Markdown pages that leads nowhere: a file or folder that
does not exist, or a #section that is not a heading of the page it points to."""
import os
import re
import sys

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*#*\s*$")


def anchor(heading):
    # GitHub's rule: lower case, punctuation out, spaces to hyphens.
    text = re.sub(r"[`*_]", "", heading).strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    found, fenced = set(), False
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("```"):
                fenced = not fenced
            m = None if fenced else HEADING.match(line)
            if m:
                found.add(anchor(m.group(1)))
    return found


def main(root):
    pages = [os.path.join(root, "README.md"), os.path.join(root, "CONTRIBUTING.md")]
    for folder in ("docs", "screens"):
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            pages += [os.path.join(dirpath, f) for f in files if f.endswith(".md")]
    broken = []
    for page in sorted(pages):
        fenced = False
        with open(page, encoding="utf-8") as f:
            lines = f.readlines()
        for number, line in enumerate(lines, 1):
            if line.startswith("```"):
                fenced = not fenced
            if fenced:
                continue
            for target in LINK.findall(line):
                if re.match(r"^[a-z]+:", target):
                    continue
                path, _, section = target.partition("#")
                where = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
                shown = f"{os.path.relpath(page, root)}:{number}: {target}"
                if not os.path.exists(where):
                    broken.append(f"{shown}: no such file")
                elif section and where.endswith(".md") and section not in anchors(where):
                    broken.append(f"{shown}: no such section")
    for line in broken:
        print(line)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(os.path.realpath(sys.argv[1])))
