#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the program with the keyboard under a real screen reader and writes what it said.
# Starts, in a home of their own: Xvfb, a session bus, openbox, Orca speaking through
# speech-dispatcher and espeak-ng into a null audio driver, then the program in the run folder;
# types the keys of ROAD (one xdotool key name a line, with an optional count "Right*3"; a line
# "#..." is a comment) and writes Orca's spoken lines, one a line, to OUTPUT.
# Usage: tools/screen-reader/orca-road.sh PROGRAM RUN_DIR ROAD OUTPUT [DEBUG_LOG]
set -euo pipefail
program="$(realpath "$1")"
run_dir="$(realpath "$2")"
road="$(realpath "$3")"
output="$(realpath -m "$4")"
debug_copy="${5:-}"
pause="${ORCA_KEY_PAUSE:-1.6}" # seconds between two keys: Orca speaks each before the next

work="$(mktemp -d)"
pids=()
cleanup() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid="${pids[i]}"
        kill "$pid" 2>/dev/null || true
    done
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
    sleep 1
    rm -rf "$work"
}
trap cleanup EXIT

# A home and a runtime folder of this run only: a speech-dispatcher socket left by an earlier
# run would make Orca hang at its start.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Without an audio device speech-dispatcher stops after its first sentence; libao's null driver
# lets it speak on into nothing.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
EOF
echo "default_driver=null" >"$HOME/.libao"
unset LANGUAGE LC_ALL
export LANG=C.UTF-8

display=":$((50 + RANDOM % 400))"
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done

eval "$(dbus-launch --sh-syntax)"
export GTK_MODULES=gail:atk-bridge NO_AT_BRIDGE=0 QT_ACCESSIBILITY=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true

# Orca finds the active window through the window manager.
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# Orca gives up when its start takes too long (on a busy machine): it is started again, up to
# three times, until it speaks.
log="$work/orca.log"
orca_pid=""
for attempt in 1 2 3; do
    rm -f "$log"
    orca --replace --debug-file "$log" >"$work/orca.out" 2>&1 &
    orca_pid=$!
    pids+=($orca_pid)
    for _ in $(seq 150); do
        grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break 2
        kill -0 "$orca_pid" 2>/dev/null || break
        sleep 0.2
    done
    echo "orca-road: Orca did not start (attempt $attempt)" >&2
    kill "$orca_pid" 2>/dev/null || true
    wait "$orca_pid" 2>/dev/null || true
    orca_pid=""
done
[ -n "$orca_pid" ] || { echo "orca-road: Orca did not start" >&2; exit 1; }
sleep 2

(cd "$run_dir" && exec "$program") >"$work/program.log" 2>&1 &
pids+=($!)
window=""
for _ in $(seq 100); do
    window="$(xdotool search --onlyvisible --class quorvane 2>/dev/null | head -1 || true)"
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || {
    echo "orca-road: the program's window did not appear" >&2
    cat "$work/program.log" >&2
    exit 1
}
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 3

while read -r line; do
    line="${line%%#*}"
    line="$(echo "$line" | tr -d '[:space:]')"
    [ -z "$line" ] && continue
    key="${line%%\**}"
    count=1
    [ "$key" != "$line" ] && count="${line##*\*}"
    for ((n = 0; n < count; n++)); do
        xdotool key --clearmodifiers "$key"
        sleep "$pause"
    done
done <"$road"
sleep 2

# Orca writes its debug file in blocks and, once stopped, waits for one more event before it
# says "Screen reader off." and ends.
kill -TERM "$orca_pid" 2>/dev/null || true
for _ in $(seq 40); do
    kill -0 "$orca_pid" 2>/dev/null || break
    xdotool key --clearmodifiers shift 2>/dev/null || true
    sleep 0.5
done
[ -n "$debug_copy" ] && cp "$log" "$debug_copy"
# A spoken text may run over several lines of the log: they are joined.
awk '/^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9]+ - / { if (speech != "") print speech; speech = "" }
     /SPEECH OUTPUT:/ { speech = $0; next }
     speech != "" { line = $0; sub(/^ +/, "", line); speech = speech " " line }
     END { if (speech != "") print speech }' "$log" |
    sed -E -e "s/^.*SPEECH OUTPUT: *'//" -e "s/'? *\{'established'[^}]*\} *\$//" -e "s/[ ']*\$//" \
        >"$output"
