#!/usr/bin/env bash
# Remakes the README's screenshots (docs/*.png) from the programs in a build
# tree, under a private Xvfb: the calculator after a Calculate with its
# start-up values, both demonstrations a few seconds into their run.
# Usage: screenshots.sh BUILD_DIR    (needs Xvfb, xdotool and ImageMagick)
set -euo pipefail
build=$(realpath "$1")
docs=$(realpath "$(dirname "$0")/../docs")
. "$(dirname "$0")/../tests/support/xvfb.sh"
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT

# shoot PROGRAM TITLE PNG SECONDS [CLICK_X CLICK_Y]
shoot() {
    "$1" & local pid=$!
    local window
    window=$(timeout 10 xdotool search --sync --name "$2" | head -1)
    sleep 0.5
    if [ $# -ge 6 ]; then
        xdotool mousemove --window "$window" "$5" "$6" click 1
    fi
    sleep "$4"
    import -window "$window" "$docs/$3"
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$docs/$3"
}

shoot "$build/wheelcalc/app/wheelcalc" "Calculator desfasurate LOTO" wheelcalc.png 1 44 131
shoot "$build/cointoss/cointoss" "CAP SAU PAJURA" cointoss.png 3
shoot "$build/lottodraws/lottodraws" "LOTO 6/49" lottodraws.png 3
