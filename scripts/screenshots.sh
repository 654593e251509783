#!/usr/bin/env bash
# Remakes the README's screenshots (docs/*.png) from the programs in a build
# tree, under a private Xvfb: the calculator after a Calculate with its
# start-up values, both demonstrations a few seconds into their run, and
# wheelstudio with a verified wheel and a checked draw, at 100 % and 200 %,
# at 800x600, with a key number at 1366x768, and under GNOME with the file
# dialog open; the budget and the library at 200 %; the statistics of 200
# and of 2,000 fair draws.
# Usage: screenshots.sh BUILD_DIR    (needs Xvfb, xdotool and ImageMagick)
set -euo pipefail
build=$(realpath "$1")
docs=$(realpath "$(dirname "$0")/../docs")
XVFB_SCREEN=2048x1536x24 . "$(dirname "$0")/../tests/support/xvfb.sh"
export XDG_RUNTIME_DIR=$(mktemp -d) XDG_CONFIG_HOME=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"' EXIT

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

shoot "$build/wheelcalc/wheelcalc" "Calculator desfasurate LOTO" wheelcalc.png 1 44 131
shoot "$build/cointoss/cointoss" "CAP SAU PAJURA" cointoss.png 3
shoot "$build/lottodraws/lottodraws" "LOTO 6/49" lottodraws.png 3

# studio WIDTHxHEIGHT SCALE PNG [KEYS [DESKTOP]]: 15 numbers, "4 if 6",
# generated, verified, a draw checked, on a screen of that size (its own
# Xvfb), by the window's access keys. KEYS: key numbers (comma separated) the
# session starts with (then "4 if 6" alone: keys take one guarantee); DESKTOP: an XDG_CURRENT_DESKTOP to take the picture
# with the file dialog open (Ctrl+O) over the window, the whole screen shown.
studio() {
    local size=$1 scale=$2 png=$3 keys=${4:-} desktop=${5:-} also=4:3
    if [ -n "$keys" ]; then also=; fi
    (
        XVFB_SCREEN=${size}x24 . "$(dirname "$0")/../tests/support/xvfb.sh"
        trap 'kill "$xvfb_pid" 2>/dev/null' EXIT
        export XDG_CONFIG_HOME=$(mktemp -d) XDG_DATA_HOME=$(mktemp -d)
        mkdir -p "$XDG_CONFIG_HOME/lotosuite"
        printf '[General]\ngame=6/49\nnumbers="3,7,11,14,19,22,25,28,31,33,36,40,42,45,48"\ncondition=6\nprize=4\nalso=%s\nkeys="%s"\n' \
            "$also" "$keys" >"$XDG_CONFIG_HOME/lotosuite/ro.lotosuite.wheelstudio.conf"
        if [ -n "$desktop" ]; then export XDG_CURRENT_DESKTOP=$desktop; fi
        QT_SCALE_FACTOR=$scale "$build/wheelstudio/wheelstudio" & local pid=$!
        local window
        window=$(timeout 10 xdotool search --sync --name "Atelier desfasurate LOTO" | head -1)
        sleep 1
        xdotool windowfocus --sync "$window" key alt+g # Genereaza
        sleep 1.5
        xdotool windowfocus --sync "$window" key alt+v # Verifica
        sleep 0.5
        xdotool windowfocus --sync "$window" key alt+n type "3 11 19 25 33 44" # the draw
        xdotool key Return
        sleep 1
        if [ -n "$desktop" ]; then
            xdotool windowfocus --sync "$window" key ctrl+o
            sleep 2
            import -window root "$docs/$png"
        else
            import -window "$window" "$docs/$png"
        fi
        kill "$pid"; wait "$pid" 2>/dev/null || true
        rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
    )
    echo "$docs/$png"
}
studio 1920x1080 1 wheelstudio.png
studio 1600x1000 2 wheelstudio-200.png
studio 800x600 1 wheelstudio-800x600.png
studio 1366x768 1 wheelstudio-key.png 3
studio 1366x768 1 wheelstudio-gnome-open.png "" GNOME

# drawstats DRAWS PNG: the statistics of a draws file, opened from the
# history panel (Alt+L).
drawstats() {
    (
        XVFB_SCREEN=1280x900x24 . "$(dirname "$0")/../tests/support/xvfb.sh"
        trap 'kill "$xvfb_pid" 2>/dev/null' EXIT
        export XDG_CONFIG_HOME=$(mktemp -d) XDG_DATA_HOME=$(mktemp -d)
        mkdir -p "$XDG_CONFIG_HOME/lotosuite"
        printf '[General]\ngame=6/49\nhistoryFile=%s\nhistoryGame=6/49\n' "$1" \
            >"$XDG_CONFIG_HOME/lotosuite/ro.lotosuite.wheelstudio.conf"
        "$build/wheelstudio/wheelstudio" & local pid=$!
        local window dialog
        window=$(timeout 10 xdotool search --sync --name "Atelier desfasurate LOTO" | head -1)
        sleep 1
        xdotool windowfocus --sync "$window" key alt+l
        dialog=$(timeout 10 xdotool search --sync --name "Statistica extragerilor" | head -1)
        sleep 1.5
        import -window "$dialog" "$docs/$2"
        kill "$pid"; wait "$pid" 2>/dev/null || true
        rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
    )
    echo "$docs/$2"
}
# 200 fair 6/49 draws (docs/fair-draws-649.csv, made with std::mt19937).
drawstats "$docs/fair-draws-649.csv" drawstats.png

# The budget and the library at 200 % on 1600x1000 (800x500 as the window
# lays out): each opened from its menu, within the screen.
for dialog in budget:b library:d; do
    (
        XVFB_SCREEN=1600x1000x24 . "$(dirname "$0")/../tests/support/xvfb.sh"
        trap 'kill "$xvfb_pid" 2>/dev/null' EXIT
        export XDG_CONFIG_HOME=$(mktemp -d) XDG_DATA_HOME=$(mktemp -d)
        mkdir -p "$XDG_CONFIG_HOME/lotosuite"
        printf '[General]\ngame=6/49\nnumbers="3,7,11,14,19,22,25,28,31,33,36,40,42,45,48"\ncondition=6\nprize=4\n' \
            >"$XDG_CONFIG_HOME/lotosuite/ro.lotosuite.wheelstudio.conf"
        QT_SCALE_FACTOR=2 "$build/wheelstudio/wheelstudio" & pid=$!
        window=$(timeout 10 xdotool search --sync --name "Atelier desfasurate LOTO" | head -1)
        sleep 1
        xdotool windowfocus --sync "$window" key alt+b "${dialog#*:}"
        sleep 2
        import -window root "$docs/${dialog%%:*}-200.png"
        kill "$pid"; wait "$pid" 2>/dev/null || true
        rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
    )
    echo "$docs/${dialog%%:*}-200.png"
done

# The statistics of 2,000 fair 6/49 draws, twice a week from 2005, made here
# with Python's Mersenne Twister from a fixed seed: the chart counts from 0.
folder=$(mktemp -d)
python3 - "$folder/extrageri-2000.csv" <<'PY'
import datetime, random, sys
random.seed(2000)
day = datetime.date(2005, 1, 2)
with open(sys.argv[1], "w") as out:
    out.write("Data;Nr 1;Nr 2;Nr 3;Nr 4;Nr 5;Nr 6\n")
    for n in range(2000):
        out.write(day.isoformat() + "".join(";%d" % k for k in random.sample(range(1, 50), 6)) + "\n")
        day += datetime.timedelta(days=3 if n % 2 == 0 else 4)
PY
drawstats "$folder/extrageri-2000.csv" drawstats-2000.png
rm -rf "$folder"
