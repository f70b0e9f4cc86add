#!/usr/bin/env bash
# Builds Sentinax and runs it against the local demo publisher, with demo settings and cache
# folders of its own (never the user's real ones). Without a display it runs the same on a virtual
# one, walks through the main steps and saves screenshots.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
bash "$root/scripts/build.sh" "$build"

demo="$root/demo"
mkdir -p "$demo/settings"
rm -f "$demo/settings/Sentinax.dat"

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

# The demo publisher prints its service address on its first line once it is ready.
coproc DEMO { exec "$build/tools/sentinax-demo-service" --port 0; }
pids+=("$DEMO_PID")
read -r service_url <&"${DEMO[0]}"
echo "Demo publisher: $service_url"

export SENTINAX_SERVICE_URL="$service_url"
export SENTINAX_SETTINGS_DIR="$demo/settings" XDG_CACHE_HOME="$demo/cache"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # Not exec: the demo publisher above must be stopped when the walk-through ends.
    bash "$root/scripts/walkthrough.sh" "$build" "$demo"
    exit 0
fi

cat <<TXT
Sentinax is starting with demo settings in $demo/settings.
In the first-access window type:  OAB ou usuário: 12345   Senha: demo   UF: SP
Then use the tray icon's menu: "Verificar Agora" shows an alert; a click on it opens the demo site.
"Sair do Sentinax" ends the program.
TXT
(cd "$demo" && "$build/sentinax")
