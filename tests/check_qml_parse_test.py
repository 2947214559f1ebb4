#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""check_qml_parse.py against small files: it must name each file that does not parse, and
pass the constructs the screens use. check_qml_parse_test.py QMLFORMAT"""
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import check_qml_parse  # noqa: E402

PARSES = {
    "Bound.qml": 'pragma ComponentBehavior: Bound\nimport QtQuick\n'
                 'ListView { model: 3; delegate: Text { required property int index; text: index } }\n',
    "Singleton.qml": "pragma Singleton\nimport QtQuick\nQtObject { readonly property int margin: 16 }\n",
    "Inline.qml": "import QtQuick\nItem {\n    component Cell: Rectangle { width: 4 }\n    Cell {}\n"
                  "    function twice(x) { return 2 * x }\n}\n",
}
BROKEN = {
    "Unclosed.qml": 'import QtQuick\nItem {\n    Rectangle { color: "red"\n}\n',
    "NoValue.qml": "import QtQuick\nItem { width: : 3 }\n",
    "Unterminated.qml": 'import QtQuick\nText { text: "no end }\n',
    "StrayBrace.qml": "import QtQuick\nItem { }\n}\n",
}


def main() -> int:
    qmlformat = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in {**PARSES, **BROKEN}.items():
            (root / name).write_text(text, encoding="utf-8")
        named = {f.name for f, _ in check_qml_parse.unparsable(qmlformat, sorted(root.iterdir()))}
        for name in PARSES:
            if name in named:
                failures.append(f"{name} parses, but was reported")
        for name in BROKEN:
            if name not in named:
                failures.append(f"{name} does not parse, but was not reported")
        # The command as the lint test runs it: a broken file fails it, and is named.
        result = subprocess.run([sys.executable, str(HERE / "check_qml_parse.py"), "--qmlformat", qmlformat,
                                 folder], capture_output=True, text=True, check=False)
        if result.returncode == 0 or "Unclosed.qml does not parse" not in result.stdout:
            failures.append(f"the check passed a folder with broken files:\n{result.stdout}")
        for name in BROKEN:
            (root / name).unlink()
        result = subprocess.run([sys.executable, str(HERE / "check_qml_parse.py"), "--qmlformat", qmlformat,
                                 folder], capture_output=True, text=True, check=False)
        if result.returncode != 0:
            failures.append(f"the check failed a folder where every file parses:\n{result.stdout}")
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
