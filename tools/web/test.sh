#!/usr/bin/env bash
# The browser test of CI: builds the web build (tools/web/build.sh) and plays it in headless
# Chromium as a phone with a touch screen (tools/web/browser_test.py), comparing its scripted
# Level 1 with the desktop program's (build/test/silkline, built by test.sh before this).
# Installs chromium and python3-websocket by Debian package name when they are missing.
# SILKLINE_SKIP_WEB=1 skips the whole step, for machines that cannot have these packages.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
if [ "${SILKLINE_SKIP_WEB:-0}" = 1 ]; then
  echo "tools/web/test.sh: skipped (SILKLINE_SKIP_WEB=1)"
  exit 0
fi
packages=(chromium python3-websocket)
missing=()
for pkg in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "tools/web/test.sh: installing ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "tools/web/test.sh: missing packages; run: sudo apt-get install -y ${missing[*]}" >&2
    echo "  (or skip this step with SILKLINE_SKIP_WEB=1)" >&2
    exit 1
  fi
fi
bash "$repo/tools/web/build.sh"
exec /usr/bin/python3 "$repo/tools/web/browser_test.py" --desktop "$repo/build/test/silkline" "$@"
