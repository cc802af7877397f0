#!/usr/bin/env bash
# Makes the README's pictures again with the game's own offscreen screenshots: the stills under
# docs/screenshots/ and docs/screenshots/level1.gif, a short animation of Level 1 played by its
# finishing script (one frame every 0.1 s of game time, assembled by ffmpeg with its own palette).
# Needs a built game: tools/readme-media.sh [BUILD_DIR] (default build/release).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${1:-build/release}"
game="$build/silkline"
if [ ! -x "$game" ]; then
  echo "tools/readme-media.sh: no game at $game; build it first (cmake --preset release && cmake --build --preset release)" >&2
  exit 2
fi
tools/setup.sh docs
shots=docs/screenshots
frames="$(mktemp -d)"
trap 'rm -rf "$frames"' EXIT

still() {  # NAME SCRIPT SECONDS
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --script "$2" --screenshot "$shots/$1.png" --after "$3" >/dev/null
}
still main_menu tests/app/scripts/journey_level1.json 0.5
still level_selection tests/app/scripts/journey_level1.json 1.0
still level_hud tests/app/scripts/levels/level_1.json 12
still finish tests/app/scripts/levels/level_1.json 33

# Level 1 from the first run to the coin ring: 8 s of play, 10 pictures a second.
n=0
for tenth in $(seq 22 1 102); do
  t="$(printf '%d.%d' $((tenth / 10)) $((tenth % 10)))"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --script tests/app/scripts/levels/level_1.json \
    --screenshot "$frames/$(printf '%04d' "$n").png" --after "$t" >/dev/null
  n=$((n + 1))
done
ffmpeg -loglevel error -y -framerate 10 -i "$frames/%04d.png" \
  -vf "scale=640:-1:flags=lanczos,split[a][b];[a]palettegen=max_colors=128[p];[b][p]paletteuse=dither=bayer" \
  "$shots/level1.gif"
echo "made $shots/main_menu.png, level_selection.png, level_hud.png, finish.png and level1.gif"
