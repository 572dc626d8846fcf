# Clicks through the real program with the X pointer. Run under a display of 480 by 800 or more.
source "$(dirname "$0")/common.sh"
export QT_QPA_PLATFORM=xcb

"$build/velmora" --documents "$scratch" &
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora$')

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
