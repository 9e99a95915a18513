#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
# clang and its run-time libraries (libFuzzer) build the fuzz targets; lld
# links the (sanitized) programs faster than the default linker.
pkgs=(cmake ninja-build g++ ccache libgtest-dev libgmock-dev libbenchmark-dev
      libboost-filesystem-dev libboost-date-time-dev libjpeg-dev clang libclang-rt-dev lld
      qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-dejavu-core strace)
# qt6-base-dev and qt6-svg-dev build the desktop program; its tests and
# screenshots run on Qt's offscreen platform (part of libqt6gui6) with the
# DejaVu fonts, so no display server is needed; qt6-translations-l10n puts
# Qt's own dialogs (print, page setup, file dialogs) in French.  strace
# lets the tests that kill a save at its N-th write, or check the flushes
# around its rename, run.
missing=()
for p in "${pkgs[@]}"; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
