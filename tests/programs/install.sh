source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$scratch"
[[ $(ls "$scratch/bin") == velmora ]] || fail "the wrong programs were installed"
desktop-file-validate "$scratch"/share/applications/*.desktop
appstreamcli validate --no-net "$scratch"/share/metainfo/*.metainfo.xml
icon=$(sed -n 's/^Icon=//p' "$scratch"/share/applications/*.desktop)
for size in 16 22 24 32 48 64 128 256 512; do
    file=$scratch/share/icons/hicolor/${size}x$size/apps/$icon.png
    [[ $(file -b "$file") == "PNG image data, $size x $size,"* ]] || fail "no $size-pixel icon"
done
grep -q '<svg' "$scratch/share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable icon"
[[ -s $scratch/lib/velmora/velmora-speaker.so || -n $(find "$scratch" -name 'velmora-speaker.so') ]] ||
    fail "the sound module is missing"
