# Clicks through the real program with the X pointer. Run under a display of 480 by 800 or more.
# usage: real_window.sh BUILD [x11|wayland]
# On Wayland the program is a client of Weston, whose output is a window on the X display, so the
# clicks reach it through Weston's own seat as a user's would.
source "$(dirname "$0")/common.sh"

if [[ ${2:-x11} == wayland ]]; then
    export XDG_RUNTIME_DIR=$scratch/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    weston --backend=x11-backend.so --shell=kiosk-shell.so --socket=velmora --width=480 \
        --height=800 --idle-time=0 >"$scratch/weston.log" 2>&1 &
    window=$(timeout 30 xdotool search --sync --onlyvisible --class '^weston')
    timeout 10 bash -c "until [[ -S $XDG_RUNTIME_DIR/velmora ]]; do sleep 0.1; done"
    env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=velmora \
        "$build/velmora" --documents "$scratch" &
    sleep 3 # the window is mapped inside Weston's, where xdotool can't see it
else
    export QT_QPA_PLATFORM=xcb
    "$build/velmora" --documents "$scratch" &
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora$')
fi

click() {
    sleep 1.5 # the buttons grow into place
    xdotool mousemove --window "$window" "$1" "$2" click 1
}
rows() {
    sleep 1
    sqlite3 -readonly -cmd '.timeout 5000' "$scratch/data.db" 'SELECT count(*) FROM test'
}

click 90 128  # Zodiac
click 240 245 # Leo
sleep 1
[[ ! -e $scratch/data.db ]] || fail "the database was opened too early"

# Of the scenes in reach, only a traditional reading makes the table and adds no row to it.
click 140 400 # Traditional
[[ $(rows) == 0 ]] || fail "the traditional reading was not reached"

click 50 750  # back
click 340 400 # Love, whose row tells whose hub this is
[[ $(rows) == 1 ]] || fail "the back button did not lead to the hub"
stored=$(sqlite3 -readonly "$scratch/data.db" 'SELECT content FROM test')
grep -qF "$stored" "$(dirname "$0")/../../texts/love/lew/daily.tsv" || fail "not the hub of Leo"

if [[ ${2:-x11} == x11 ]]; then
    # Qt's own -display finds the screen without $DISPLAY.
    env -u DISPLAY "$build/velmora" -display "$DISPLAY" --documents "$scratch/second" &
    timeout 30 xdotool search --sync --onlyvisible --pid $! >/dev/null || fail "-display"
fi
