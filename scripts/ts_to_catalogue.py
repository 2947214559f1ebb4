#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""Writes the translations of i18n/*.ts as a script for the web app:
window.PasoCatalogues = {"es": {"Context": {"English source": "translation"}}}.

Usage: ts_to_catalogue.py OUTPUT.js CATALOGUE.ts...  (the language from each file's TS element)
Entries the translator left obsolete or empty are left out, as the desktop's compiled catalogue
leaves them out."""
import json
import sys
import xml.etree.ElementTree as ElementTree


def read(path):
    root = ElementTree.parse(path).getroot()
    language = root.get("language", "").split("_")[0]
    if not language:
        raise SystemExit(f"{path}: the TS element names no language")
    contexts = {}
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("obsolete", "vanished"):
                continue
            text = translation.text or ""
            if not text:
                continue
            contexts.setdefault(name, {})[message.findtext("source", "")] = text
    return language, contexts


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    catalogues = dict(read(path) for path in argv[2:])
    text = "// Generated from i18n/ by scripts/ts_to_catalogue.py.\nwindow.PasoCatalogues = "
    text += json.dumps(catalogues, ensure_ascii=False, sort_keys=True, indent=0) + ";\n"
    with open(argv[1], "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main(sys.argv)
