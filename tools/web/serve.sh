#!/usr/bin/env bash
# Serves build/web on 127.0.0.1 to play the game in a browser: tools/web/serve.sh [--port N]
# --lan serves on this machine's network address instead and prints it, for a phone on the same
# network (local play only). Build first with tools/web/build.sh.
set -euo pipefail
exec /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/serve.py" "$@"
