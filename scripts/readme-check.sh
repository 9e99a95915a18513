#!/usr/bin/env bash
# Runs the example commands of README.md and of the pages of docs/ it links
# as a reader types them, against a build, and fails when one does not exit
# with 0.
#
#   bash scripts/readme-check.sh [BUILD]      # default: build (scripts/main.sh's)
#   bash scripts/readme-check.sh --links      # the links only (no build needed)
#   bash scripts/readme-check.sh --self-test  # shows that it catches a fault
#
# The examples are the lines "$ COMMAND" of the pages' indented blocks, the
# pages read in a reader's order: README.md first, then each page of docs/
# in the order the README first links it ("[...](docs/NAME.md)").  Each
# block is typed into one shell of its own (a "cd" holds for the block's
# later lines), the blocks one after the other in that order, all from the
# source folder with one home folder (so one data folder of the user,
# ~/.local/share/ruvovar), without a display (no DISPLAY, WAYLAND_DISPLAY
# or QT_QPA_PLATFORM: a desktop example says how it runs without one).
# Run as root, the examples run as another user (nobody, through setpriv),
# as a user who did not build the programs would run them, when that user
# can reach the clone (else as root).  "build/" at the start of a word is
# the build folder given.
#
# Before any example runs, the links are checked: every relative link of
# README.md and of docs/*.md names a file that is there, and every page of
# docs/ is linked from README.md (a page it does not link would have its
# examples never run).
set -euo pipefail

# The pages of docs/ that README.md links, in the order of their first link.
linked_pages() {
  grep -o '](docs/[^)#[:space:]]*\.md' README.md | sed 's/^](//' | awk '!seen[$0]++' || true
}

# Every relative link of the README and the docs names a file that is
# there, and every page of docs/ is linked from the README.
check_links() {
  local bad=0 page target dir pages linked
  linked=$(linked_pages)
  pages=(README.md)
  [ -d docs ] && while IFS= read -r page; do pages+=("$page"); done < <(find docs -name '*.md' | sort)
  for page in "${pages[@]}"; do
    dir=$(dirname "$page")
    while IFS= read -r target; do
      target=${target#](}; target=${target%)}; target=${target%%#*}
      case $target in ''|http://*|https://*|mailto:*) continue ;; esac
      if [ ! -e "$dir/$target" ]; then
        echo "readme-check: $page links $target, which is not there" >&2; bad=1
      fi
    done < <(grep -oE '\]\([^)[:space:]]*\)' "$page" || true)
  done
  for page in "${pages[@]:1}"; do
    if ! grep -qxF "$page" <<<"$linked"; then
      echo "readme-check: README.md does not link $page (its examples would not run)" >&2; bad=1
    fi
  done
  return $bad
}

# Runs the examples of the tree in the current folder against BUILD (in a
# shell of its own, which removes its work folder when it ends).
run_examples() (
  build=$1
  [ -x "$build/GUI/ruvovar" ] || { echo "readme-check: no $build/GUI/ruvovar (build it first)" >&2; exit 1; }
  check_links || exit 1
  pages=(README.md)
  while IFS= read -r page; do pages+=("$page"); done < <(linked_pages)
  work=$(mktemp -d "${TMPDIR:-/tmp}/readme-check.XXXXXX")
  trap 'rm -rf "$work"' EXIT

  # The examples, block by block: block N's commands go to $work/N.cmds,
  # the page it stands in to $work/N.page.
  awk -v dir="$work" '
    FNR == 1 { open = 0 }
    /^    \$ / {
      if (!open) { ++n; open = 1; print FILENAME > (dir "/" n ".page"); close(dir "/" n ".page") }
      sub(/^    \$ /, ""); print > (dir "/" n ".cmds"); next
    }
    /^    / || /^$/ { next }
    { open = 0 }
  ' "${pages[@]}"
  count=$(cat "$work"/*.cmds 2>/dev/null | wc -l)
  ((count > 0)) || { echo "readme-check: README.md shows no example commands" >&2; exit 1; }
  blocks=$(find "$work" -name '*.cmds' | wc -l)

  home=$work/home
  mkdir -p "$home"
  as=()
  if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "readme-check: setpriv (util-linux) is needed to run as another user" >&2; exit 1; }
    chmod 0755 "$work"
    chown -R 65534:65534 "$home"
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    # The build's program knows its program folder by its full name: a
    # clone in a folder only root may enter (root's home, mode 0700) cannot
    # be run by another user, so the examples then run as root, saying why.
    # (By their full names: a name relative to the current folder is
    # reached without entering the folders above it.)
    built=$(cd "$build" && pwd)
    if "${as[@]}" test -x "$built/GUI/ruvovar" -a -r "$built/data/EQORNDX8.DAT" -a -r "$PWD/README.md"; then
      echo "readme-check: running as user 65534 (nobody)"
    else
      echo "readme-check: user nobody cannot reach $PWD (a folder above it is private): running as root"
      as=()
    fi
  else
    echo "readme-check: running as $(id -un) (run as root to run as another user)"
  fi

  # One script per block: each line as typed, then whether it ended well.
  failed=0
  for ((k = 1; k <= blocks; ++k)); do
    script=$work/$k.sh log=$work/$k.log where=$(cat "$work/$k.page")
    # A line's output goes to the log; a line that fails shows it and ends
    # the block (as a reader would stop there).
    {
      while IFS= read -r line; do
        cmd=$(printf '%s\n' "$line" | sed -E "s#(^|[ =,(])build/#\\1$build/#g")
        printf '{\n%s\n} >"$1" 2>&1\n' "$cmd"
        printf 'if [ $? -ne 0 ]; then echo %q; sed "s/^/    /" "$1" | tail -20; exit 1; fi\n' "FAILED ($where): $line"
        printf 'echo %q\n' "ok: $line"
      done <"$work/$k.cmds"
    } >"$script"
    touch "$log" && chmod 0666 "$log"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_RUNTIME_DIR \
      HOME="$home" timeout 900 "${as[@]}" bash "$script" "$log" || failed=1
  done
  of="README.md"
  if ((${#pages[@]} > 1)); then of="README.md and ${pages[*]:1}"; fi
  if ((failed)); then
    echo "readme-check: an example failed (of $count, in $of)" >&2
    exit 1
  fi
  echo "readme-check: all $count examples ran with exit status 0 (in $of)"
)

# A small tree with a stand-in program: the pages' examples run in the
# README's link order, a page it does not link and a link to no file are
# refused, and a failing example of a linked page fails the check, naming
# the page.
self_test() (
  status=0
  tmp=$(mktemp -d "${TMPDIR:-/tmp}/readme-check-self.XXXXXX")
  trap 'rm -rf "$tmp"' EXIT
  chmod 0755 "$tmp"
  tree=$tmp/tree
  mkdir -p "$tree/docs" "$tree/build/GUI" "$tree/build/data"
  printf '#!/bin/sh\nexit 0\n' >"$tree/build/GUI/ruvovar" && chmod 0755 "$tree/build/GUI/ruvovar"
  : >"$tree/build/data/EQORNDX8.DAT"
  : >"$tmp/order" && chmod 0666 "$tmp/order"
  order=$tmp/order
  cat >"$tree/README.md" <<EOF
# A tree

    \$ echo readme-1 >>$order
    \$ build/GUI/ruvovar

More in [the second page](docs/b.md), [the first](docs/a.md#part) and
[the second again](docs/b.md).

    \$ echo readme-2 >>$order
EOF
  printf '# B\n\n    $ echo b >>%s\n' "$order" >"$tree/docs/b.md"
  printf '# A\n\nBack to [b](b.md).\n\n    $ echo a-1 >>%s\n\ntext\n\n    $ echo a-2 >>%s\n' "$order" "$order" >"$tree/docs/a.md"
  if ! out=$(cd "$tree" && run_examples build 2>&1); then
    echo "readme-check: self-test: a sound tree was refused: $out" >&2; status=1
  elif [ "$(tr '\n' ' ' <"$order")" != "readme-1 readme-2 b a-1 a-2 " ]; then
    echo "readme-check: self-test: the examples ran out of order: $(tr '\n' ' ' <"$order")" >&2; status=1
  fi
  # Each fault below is caught, and the check says what it is.
  local cases=(
    'docs/c.md|# C|README.md does not link docs/c.md'
    'docs/b.md|# B\n\nSee [nothing](gone.md).|docs/b.md links gone.md, which is not there'
    'docs/a.md|# A\n\n    $ false|FAILED (docs/a.md): false'
  )
  for c in "${cases[@]}"; do
    IFS='|' read -r file text want <<<"$c"
    keep=$tmp/keep; rm -f "$keep"; [ -e "$tree/$file" ] && cp "$tree/$file" "$keep"
    printf '%b\n' "$text" >"$tree/$file"
    if out=$(cd "$tree" && run_examples build 2>&1); then
      echo "readme-check: self-test: not caught: $want" >&2; status=1
    elif ! grep -qF "$want" <<<"$out"; then
      echo "readme-check: self-test: caught, but not said ($want): $out" >&2; status=1
    fi
    if [ -e "$keep" ]; then cp "$keep" "$tree/$file"; else rm -f "$tree/$file"; fi
  done
  [ $status -eq 0 ] && echo "readme-check: self-test passed"
  exit $status
)

cd "$(dirname "$0")/.."
case ${1:-} in
  --self-test) self_test ;;
  --links) check_links && echo "readme-check: the links of README.md and docs/ hold" ;;
  *) run_examples "${1:-build}" ;;
esac
