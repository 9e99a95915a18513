#!/usr/bin/env bash
# Writes PNG screenshots of the desktop program's windows, in English and
# French, on Qt's offscreen platform (no display needed):
#     bash scripts/screenshots.sh [FOLDER]      (default: screenshots/)
# Uses the test build (build-test) when it has the program, else the
# release build of scripts/main.sh (build), else builds a plain one in
# build-gui.  The catalogue below is what later windows add to:
# one line per window, "NAME ARGUMENTS-OF-ruvovar-gui" (@DATA@ is the data
# folder; "--command N" runs a main-window command after the start).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots}
mkdir -p "$out"
bash scripts/setup.sh >/dev/null
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
if [ -x build-test/GUI/qt/ruvovar-gui ]; then
  build=build-test
elif [ -f build/build.ninja ]; then
  # scripts/main.sh's release build: no second copy of it.
  build=build
else
  build=build-gui
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
# The program and what the catalogue opens: the data folder and the
# bundled house file.
cmake --build "$build" --target ruvovar-gui ruvovar_data house_reference_hse >/dev/null
catalogue=(
  "main --show main --no-splash"
  "splash --show splash"
  "about --show about"
  "tip --show tip"
  "newhouse --show newhouse"
  "gallery --show gallery"
  "sheet --show sheet"
  "house --show house"
  "summary --show summary"
  "precheck --show precheck"
  "progress --show progress"
  "prefs1 --show prefs1"
  "prefs2 --show prefs2"
  "prefs3 --show prefs3"
  "prefs5 --show prefs5"
  "prefs6 --show prefs6"
  "rotate --show rotate"
  "rules --show rules"
  "codelib --show codelib --no-splash"
  "selector --show selector --no-splash"
  "weatherlib --show weatherlib --no-splash"
  "fuellib --show fuellib --no-splash"
  "reptextlib --show reptextlib --no-splash"
  "econlib --show econlib --no-splash"
  "upgrades --show upgrades --no-splash"
  "analysis --show analysis --no-splash"
  "textreport --show textreport --no-splash"
  "calculator --show calculator --no-splash"
  "results --show results --no-splash"
  "ceiling --show house:1"
  "wall --show house:2"
  "window --show house:3"
  "door --show house:4"
  "temperatures --show house:7"
  "natural_air --show house:9"
  "heatcool --show house:11"
  "hotwater --show house:12"
  "baseloads --show house:8"
  "generation --show house:23"
  "foundation --show house:6"
  "housesheet --show house:0"
  "wizard --show wizard"
  "main_house --show main --no-splash @DATA@/Reference.hse"
  "main_codelib --show main --no-splash --command 29789"
  "main_report --show main --no-splash @DATA@/Reference.hse --command 29792"
  "main_htmlreport --show main --no-splash @DATA@/Reference.hse --command 29792"
  "reportwin --show reportwin --no-splash"
  "printpreview --show printpreview --no-splash"
  "pagesetup --show pagesetup --no-splash"
)
runtime=$(mktemp -d)
# The program's settings and files of these runs go to a folder of their own.
user=$(mktemp -d)
# The report window's picture shows the text report: a settings folder of
# its own asks for text reports.
textuser=$(mktemp -d)
printf '[RUVOVAR]\nREPTEXT_FLAG=Y\n' >"$textuser/RUVOVAR.INI"
trap 'rm -rf "$runtime" "$user" "$textuser"' EXIT
# The pictures are taken on a screen of a common desktop size (Qt's
# offscreen screen is 800 x 600 otherwise): windows that open wider for
# what they hold have the room a desktop gives them.
printf '{"screens":[{"name":"desktop","x":0,"y":0,"width":1280,"height":1024,"logicalDpiX":96,"logicalDpiY":96}]}\n' >"$runtime/screen.json"
for lang in en fr; do
  for entry in "${catalogue[@]}"; do
    name=${entry%% *}
    args=${entry#* }
    args=${args//@DATA@/$build/data}
    folder=$user
    [ "$name" = main_report ] && folder=$textuser
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM="offscreen:configfile=$runtime/screen.json" XDG_RUNTIME_DIR="$runtime" \
      "$build/GUI/qt/ruvovar-gui" --data "$build/data" --user-data "$folder" --language "$lang" $args --screenshot "$out/$name.$lang.png"
    echo "$out/$name.$lang.png"
  done
done
