#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""Copies one of the page's scripts or style sheets into the built page without what only a
reader of the source needs: whole-line comments and the indentation. The licence lines stay.
Every byte saved is one less on a phone's first visit.

    strip_page_text.py SOURCE OUTPUT

A script's comment is a line whose first characters are "//"; a style sheet's, anything
between "/*" and "*/". Neither kind of source here holds such text inside a string, and no
script has a string running over lines, so the code itself is kept byte for byte.
"""
import re
import sys


def licence(line):
    return "SPDX-" in line


def stripped_script(text):
    out = []
    for line in text.splitlines():
        kept = line.strip()
        if kept.startswith("//") and not licence(kept):
            continue
        if kept:
            out.append(line.lstrip())
    return "\n".join(out) + "\n"


def stripped_style(text):
    text = re.sub(r"/\*.*?\*/", lambda m: m.group(0) if licence(m.group(0)) else "", text, flags=re.S)
    return "\n".join(line.strip() for line in text.splitlines() if line.strip()) + "\n"


def main():
    source, output = sys.argv[1:3]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    text = stripped_style(text) if source.endswith(".css") else stripped_script(text)
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
