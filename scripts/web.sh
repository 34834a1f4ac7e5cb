#!/usr/bin/env bash
# Sets up and builds Tumblor for the browser, then serves its site folder on 127.0.0.1 (port
# PORT, 8000 unless set) until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
emcmake cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)"
port="${PORT:-8000}"
echo "Tumblor is served at http://127.0.0.1:${port}/ (from build/web/site; Ctrl+C stops it)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
