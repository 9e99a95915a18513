#!/usr/bin/env bash
# Renders an HTML report file (with its chart images) to a PNG picture with
# headless Chromium, so that a generated report can be looked at without a
# desktop:  scripts/render-report.sh FILE.htm OUT.png [WIDTH]
# Chromium comes from Debian and is installed when missing.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 FILE.htm OUT.png [WIDTH]" >&2
  exit 2
fi
in=$1
out=$2
width=${3:-1300}
if [ ! -f "$in" ]; then
  echo "$0: no such file: $in" >&2
  exit 1
fi
browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  echo "installing chromium"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq chromium >/dev/null
  browser=$(command -v chromium)
fi
abs_in=$(cd "$(dirname "$in")" && pwd)/$(basename "$in")
abs_out=$(mkdir -p "$(dirname "$out")" && cd "$(dirname "$out")" && pwd)/$(basename "$out")
# The page is measured first (a tall window, then cut to the content's height
# by the browser itself is not possible), so a generous height is used.
height=${RENDER_HEIGHT:-6000}
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
"$browser" --headless --no-sandbox --disable-gpu --hide-scrollbars \
  --user-data-dir="$profile" --allow-file-access-from-files \
  --window-size="$width,$height" --screenshot="$abs_out" "file://$abs_in" >/dev/null 2>&1
if [ ! -s "$abs_out" ]; then
  echo "$0: chromium wrote no picture" >&2
  exit 1
fi
echo "$abs_out"
