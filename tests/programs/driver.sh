source "$(dirname "$0")/common.sh"

"$build/velmora-drive" --documents "$scratch/new/folder" --size 240x500 >"$scratch/answers" <<END
date 2024-02-29
wait 1200
tap 145 750
wait 1200
down 90 75
move 95 80
up 95 80
goto horoskop_dzienny_milosny_baran
shot $scratch/a shot.png
scenes
dump
END
[[ $(wc -l <"$scratch/answers") == 2 ]] || fail "something else reached standard output"
for expected in '"hand_16"' '"scene":"horoskop_dzienny_milosny_baran"' '"clicks":2' '"overlay":null' \
    '"loaded":["horoskop_dzienny_baran","horoskop_dzienny_milosny_baran"]' '"text":"Thursday"'; do
    grep -qF "$expected" "$scratch/answers" || fail "no $expected in the answers"
done
[[ -s "$scratch/a shot.png" && -s $scratch/new/folder/data.db ]] || fail "a file is missing"

for command in "jump" "goto nowhere" "tap 1" "tap 1 2 3" "tap nan 2" "wait -5" "date 2025-02-30" "shot /no/such/x.png"; do
    expect_refusal "$build/velmora-drive" <<<"$command"
done
expect_refusal "$build/velmora-drive" --size big </dev/null
