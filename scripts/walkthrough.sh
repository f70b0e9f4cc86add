#!/usr/bin/env bash
# Walks through the client on a virtual display of its own (Xvfb, openbox, trayer): the first
# access with the demo account, a check with its alert and the main window's four pages, saving
# screenshots. Usage: scripts/walkthrough.sh BUILD DEMO
# The publisher is $SENTINAX_SERVICE_URL when set (scripts/run.sh starts it), else a demo
# publisher of its own; the settings go to $SENTINAX_SETTINGS_DIR when set.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: walkthrough.sh BUILD DEMO}"
demo="${2:?usage: walkthrough.sh BUILD DEMO}"
mkdir -p "$demo"
demo="$(cd "$demo" && pwd)"

python3 "$root/tests/e2e/run_e2e.py" walkthrough \
    --client "$build/sentinax" --demo-service "$build/tools/sentinax-demo-service" \
    --workdir "$demo" --screenshots "$demo/screenshots"
