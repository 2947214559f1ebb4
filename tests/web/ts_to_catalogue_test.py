#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""The web app's catalogue, converted from a translation file: what the page finds for each
context and source, and what it must not find (entries the translator left obsolete or empty)."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

CONVERTER = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "ts_to_catalogue.py"

FIXTURE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>EscenaSegundoGrado</name>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Local stand-in ad, no network
unit %1</source>
        <translation>Anuncio local de prueba, sin red
unidad %1</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="obsolete">Ido</translation>
    </message>
    <message>
        <source>Vanished</source>
        <translation type="vanished">Desaparecido</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rough</source>
        <translation type="unfinished">Borrador</translation>
    </message>
</context>
<context>
    <name>Inicio</name>
    <message>
        <source>Solve</source>
        <translation>Resuelve</translation>
    </message>
</context>
</TS>
"""


def convert(text):
    with tempfile.TemporaryDirectory() as folder:
        ts = pathlib.Path(folder) / "pasoapaso_es.ts"
        ts.write_text(text, encoding="utf-8")
        out = pathlib.Path(folder) / "catalogue.js"
        subprocess.run([sys.executable, str(CONVERTER), str(out), str(ts)], check=True)
        script = out.read_text(encoding="utf-8")
    prefix = script.index("=") + 1
    return json.loads(script[prefix:].strip().rstrip(";"))


class Catalogue(unittest.TestCase):
    def test_entries_as_the_page_looks_them_up(self):
        es = convert(FIXTURE)["es"]
        cases = [
            ("EscenaSegundoGrado", "Solve", "Resolver"),
            # The same source in another context is another entry.
            ("Inicio", "Solve", "Resuelve"),
            # A source of two lines keeps its line break, and so does its translation.
            ("EscenaSegundoGrado", "Local stand-in ad, no network\nunit %1", "Anuncio local de prueba, sin red\nunidad %1"),
            # An unfinished translation with a text is used, as the desktop's compiled one uses it.
            ("EscenaSegundoGrado", "Rough", "Borrador"),
        ]
        for context, source, translation in cases:
            with self.subTest(source=source, context=context):
                self.assertEqual(es[context][source], translation)

    def test_obsolete_vanished_and_empty_entries_are_left_out(self):
        es = convert(FIXTURE)["es"]["EscenaSegundoGrado"]
        for source in ("Gone", "Vanished", "Not yet"):
            with self.subTest(source=source):
                self.assertNotIn(source, es)

    def test_a_catalogue_that_names_no_language_is_refused(self):
        with self.assertRaises(subprocess.CalledProcessError):
            convert(FIXTURE.replace(' language="es_ES"', ""))


if __name__ == "__main__":
    unittest.main()
