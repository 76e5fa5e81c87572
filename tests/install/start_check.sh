# start_check.sh EXPECT PROGRAM: runs PROGRAM on the current X display in the current folder
# and waits until it shows its main window (EXPECT window) or an error box (EXPECT error-box),
# then ends it. Fails if the program exits or shows the other one instead, or nothing in time.
# The main window is the top-level window "Quorvane" 1260 pixels wide; the error box has the
# same title and a smaller size.
set -u
expect=$1
program=$2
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

"$program" &
pid=$!
result=timeout
for _ in $(seq 1 150); do
    if ! kill -0 "$pid" 2>/dev/null; then
        result=exited
        break
    fi
    widths=$(shown_windows)
    if [ -n "$widths" ]; then
        sleep 0.3 # let a second window (an error box after the main window) appear
        widths=$(shown_windows)
        if [ "$widths" = 1260 ]; then
            result=window
        else
            echo "$widths" | grep -qx 1260 && result="window and another" || result=error-box
        fi
        break
    fi
    sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
rm -rf "$XDG_RUNTIME_DIR"
if [ "$result" != "$expect" ]; then
    echo "expected $expect from $program, saw: $result" >&2
    exit 1
fi
