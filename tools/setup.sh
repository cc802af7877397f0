#!/usr/bin/env bash
# Installs the missing Debian packages of the named lists, once: tools/setup.sh play [test]
# "play" (tools/packages-play.txt) is what building and playing need, read by play.sh; "test"
# (tools/packages-test.txt) adds the test, fuzz and benchmark tools, and test.sh asks for both;
# "docs" (tools/packages-docs.txt) is what tools/readme-media.sh needs to make the README's pictures.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ $# -eq 0 ]; then
  echo "usage: tools/setup.sh play [test] [docs]" >&2
  exit 2
fi
wanted=()
for list in "$@"; do
  # Only the known names: the argument picks a list, it never becomes a path of its own.
  case "$list" in
    play | test | docs) ;;
    *)
      echo "tools/setup.sh: unknown package list \"$list\" (play, test or docs)" >&2
      exit 2
      ;;
  esac
  mapfile -t -O "${#wanted[@]}" wanted < <(grep -v -E '^\s*(#|$)' "$here/packages-$list.txt")
done

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  echo "Some packages are missing and this user cannot install them. Run:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
