# SPDX-License-Identifier: GPL-3.0-or-later
# start_check.sh EXPECT PROGRAM LOG: runs PROGRAM on the current X display in the current folder
# and waits until it shows its main window (EXPECT window) or an error box (EXPECT error-box),
# then ends it. Fails if the program exits or shows the other one instead, or nothing within
# 30 seconds (a slow sanitizer build under load stays far below that).
# The main window is the top-level window "Quorvane" 1260 pixels wide; the error box has the
# same title and a smaller size. The program shows its main window only after every picture
# loaded, and an error box comes before it, so the first mapped window decides.
# The program's output goes to LOG. A failure keeps LOG, with the windows seen at the end, and
# names it; a success removes it.
set -u
expect=$1
program=$2
log=$3
bound_tenths=300
export QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR

# Prints the width of every mapped top-level window titled "Quorvane", one a line.
shown_windows() {
    xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "Quorvane".*/\1/p' |
        while read -r id; do
            xwininfo -id "$id" 2>/dev/null | awk '
                /Map State:/ { viewable = ($3 == "IsViewable") }
                /Width:/ { width = $2 }
                END { if (viewable) print width }'
        done
}

mkdir -p "$(dirname "$log")"
echo "$program (in $PWD, expecting $expect)" >"$log"
"$program" >>"$log" 2>&1 &
pid=$!
result="nothing within $((bound_tenths / 10)) s"
# Checks every 0.1 s until the program shows a window or exits, or the bound has passed.
for _ in $(seq 1 "$bound_tenths"); do
    widths=$(shown_windows)
    if [ -n "$widths" ]; then
        if [ "$widths" = 1260 ]; then
            result=window
        else
            echo "$widths" | grep -qx 1260 && result="window and another" || result=error-box
        fi
        break
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
        result=exited
        break
    fi
    sleep 0.1
done
{
    echo "result: $result"
    echo "windows titled Quorvane, their widths:" $(shown_windows)
} >>"$log"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
rm -rf "$XDG_RUNTIME_DIR"
if [ "$result" != "$expect" ]; then
    echo "expected $expect from $program, saw: $result (its output: $log)" >&2
    exit 1
fi
rm -f "$log"
