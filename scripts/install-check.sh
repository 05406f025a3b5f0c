#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks that the installed game stands on its own: the
# program, its resources, the desktop entry and the icon are there, and the game opens a window under Xvfb,
# answers a click and closes cleanly with the source tree and the build hidden from it.
# Usage: scripts/install-check.sh BUILD_DIR   (such as build/release)
set -euo pipefail

build=$(realpath "${1:?usage: $0 BUILD_DIR}")
source_tree=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install-check: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed: $(cat "$work/install.log")"
for file in bin/quillmoor share/quillmoor/assets/data/Settings.xml share/quillmoor/assets/art/atlas.json \
            share/applications/quillmoor.desktop share/icons/hicolor/scalable/apps/quillmoor.svg \
            share/icons/hicolor/256x256/apps/quillmoor.png; do
  [ -e "$prefix/$file" ] || fail "$file was not installed"
done
ls "$prefix"/share/quillmoor/assets/audio/*.ogg >/dev/null 2>&1 || fail "no sound was installed"
grep -q '^Exec=quillmoor$' "$prefix/share/applications/quillmoor.desktop" || fail "the desktop entry runs something else"
[ -z "$(find "$prefix" -name '.manifest.json')" ] || fail "the baker's manifest was installed"

# The window check runs from a copy, in a mount namespace where the source tree and the build are empty.
cp "$source_tree/scripts/window-check.sh" "$source_tree/scripts/xvfb.sh" "$work/"
hide="mount -t tmpfs none '$source_tree'"
case "$build" in "$source_tree"/*) ;; *) hide="$hide && mount -t tmpfs none '$build'" ;; esac
if unshare --mount true 2>/dev/null; then
  (cd / && unshare --mount sh -c "$hide && bash '$work/window-check.sh' '$prefix'") || fail "the installed game failed the window check"
  echo "install-check: the installed game ran with the source tree out of reach"
else
  # Without mount namespaces the game still runs from its prefix only, from another working folder.
  (cd / && bash "$work/window-check.sh" "$prefix") || fail "the installed game failed the window check"
  echo "install-check: the installed game ran from its prefix (the source tree could not be hidden here)"
fi
