#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
set -euo pipefail

# fonts-dejavu-core: the font a Debian desktop, and Qt's offscreen platform
# in the tests, draw the "Sans Serif" system font with; the layout tests
# measure captions in it.
packages=(g++ clang libclang-rt-14-dev cmake ninja-build qt6-base-dev qt6-serialport-dev
          libgtest-dev libgmock-dev libbenchmark-dev libplist-utils python3 xvfb xauth fonts-dejavu-core)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
