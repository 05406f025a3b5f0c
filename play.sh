#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quillmoor
exec build/release/bin/quillmoor
