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
# The core as WebAssembly (emscripten) and Node to run its tests.
packages+=(emscripten nodejs)
for list in "$here/platform/qt/apt-packages.txt" "$@"; do
    while read -r p; do
        [ -n "$p" ] && [ "${p:0:1}" != "#" ] && packages+=("$p")
    done < "$list"
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
