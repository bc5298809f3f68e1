#!/usr/bin/env bash
# Installs what Climora needs to build and test on Debian 12, and does nothing when it is all there.
set -euo pipefail
# clang and its runtime (libclang_rt.fuzzer) build the fuzz targets of the file readers; appstream and
# desktop-file-utils validate the installed files, dpkg-dev (dpkg-shlibdeps) and lintian make and check
# the Debian package; python3 and chromium check the report's web page; xvfb, xdotool, the session bus
# (dbus-daemon, dbus-bin), the accessibility bus (at-spi2-core) and python3-pyatspi read the window as a
# screen reader does.
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev zlib1g-dev libfontconfig-dev libgtest-dev libbenchmark-dev fonts-liberation clang
          libclang-rt-14-dev desktop-file-utils appstream dpkg-dev lintian python3 chromium xvfb xdotool dbus-daemon
          dbus-bin at-spi2-core python3-pyatspi)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
