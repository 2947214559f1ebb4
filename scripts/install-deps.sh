#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
# Installs, with apt-get, whatever the build and the tests need and the machine lacks, and the
# packages listed in any files given as arguments (one a line, # for comments).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

packages=(build-essential cmake ninja-build pkg-config git
          libgtest-dev libgmock-dev libbenchmark-dev libicu-dev libgmp-dev
          clang clang-format clang-tidy python3 libclang-rt-14-dev bc fonts-urw-base35
          xvfb xauth x11-utils dbus-daemon dbus-bin time fonts-dejavu-core fonts-noto-core librsvg2-bin help2man python3-sympy
          at-spi2-core python3-pyatspi dbus-x11 shellcheck libxcb-xtest0-dev)
# The core as WebAssembly (emscripten) and Node to run its tests; the web app's scenarios run
# in Debian's Chromium, driven by puppeteer-core from npm (below).
packages+=(emscripten nodejs chromium)
# The web app's icons, drawn from the app's picture, are packed smaller for the first visit.
packages+=(optipng)
# The docs' pictures (scripts/screenshots.sh): the window driven by xdotool, grabbed with xwd,
# turned into PNG by netpbm.
packages+=(xdotool x11-apps netpbm)
# A Node from elsewhere brings its own npm (and conflicts with Debian's package).
command -v npm > /dev/null || packages+=(npm)
for list in "$here/platform/qt/apt-packages.txt" "$@"; do
    while read -r p; do
        [ -n "$p" ] && [ "${p:0:1}" != "#" ] && packages+=("$p")
    done < "$list"
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The library that drives the system's Chromium for the web scenarios (tests/web): the core
# package only, which downloads no browser. Global, where the tests look (npm root -g).
puppeteer="puppeteer-core@24.9.0"
if ! npm ls -g --depth=0 "$puppeteer" > /dev/null 2>&1; then
    echo "Installing with npm: $puppeteer"
    $sudo npm install -g --no-fund --no-audit "$puppeteer"
fi
# The accessibility rules the web app's pages are checked against in Chromium (tests/web).
axe="axe-core@4.14.1"
if ! npm ls -g --depth=0 "$axe" > /dev/null 2>&1; then
    echo "Installing with npm: $axe"
    $sudo npm install -g --no-fund --no-audit "$axe"
fi
