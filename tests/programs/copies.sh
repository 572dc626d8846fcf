# Twenty copies of the app started at once on one documents folder: every launch is counted and
# every visit is logged.
source "$(dirname "$0")/common.sh"
copies=20

for ((copy = 0; copy < copies; ++copy)); do
    printf 'goto biedronkawylosowany\nwait 1000\n' |
        "$build/velmora-drive" --documents "$scratch" 2>>"$scratch/errors" &
done
wait
launches=$(grep -o '"appLaunchCount":[0-9]*' "$scratch/rateMeFile.json" | cut -d: -f2)
rows=$(sqlite3 -readonly "$scratch/data.db" 'SELECT count(*) FROM test')
[[ $launches == "$copies" ]] || fail "$copies copies counted $launches launches: $(sort -u "$scratch/errors")"
[[ $rows == "$copies" ]] || fail "$copies copies logged $rows visits: $(sort -u "$scratch/errors")"
