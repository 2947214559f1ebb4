#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
# Builds the .deb from the release preset and checks it the way a distribution would: lintian
# (failing on an error or a warning), reuse, AppStream and the .desktop file (failing on anything
# they report, hints included).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"

scripts/install-deps.sh scripts/release-packages.txt

build="$here/build/release"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" --preset release -G Ninja -DPASOAPASO_TESTS=OFF -DPASOAPASO_BENCH=OFF
fi
cmake --build "$build" -j "${PASOAPASO_JOBS:-$(nproc)}"
rm -f "$build"/pasoapaso_*.deb
(cd "$build" && cpack -G DEB)
deb="$(ls "$build"/pasoapaso_*.deb)"
app_id="$(sed -n 's/^PASOAPASO_APP_ID:STRING=//p' "$build/CMakeCache.txt")"

echo "== lintian $(basename "$deb")"
lintian --fail-on error,warning --tag-display-limit 0 "$deb"

echo "== reuse lint"
reuse lint

# What the package installs, unpacked as it would land in /.
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"

echo "== desktop-file-validate"
# It exits 0 on hints, such as two main categories; any line it prints fails here.
report="$(desktop-file-validate "$tree/usr/share/applications/$app_id.desktop" 2>&1)" || true
if [ -n "$report" ]; then
    echo "$report"
    exit 1
fi

echo "== appstreamcli validate"
appstreamcli validate --no-net --strict --pedantic --explain "$tree/usr/share/metainfo/$app_id.metainfo.xml"
# The metainfo, the .desktop file and the icons agree with one another.
appstreamcli validate-tree --no-net --strict --pedantic "$tree"

echo "== the packaged program"
"$tree/usr/bin/pasoapaso" --version
echo "release checks passed"
