source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$scratch"
[[ $(ls "$scratch/bin") == velmora ]] || fail "the wrong programs were installed"
desktop-file-validate "$scratch"/share/applications/*.desktop
appstreamcli validate --no-net "$scratch"/share/metainfo/*.metainfo.xml
icon=$(sed -n 's/^Icon=//p' "$scratch"/share/applications/*.desktop)
[[ -s $scratch/share/icons/hicolor/512x512/apps/$icon.png ]] || fail "the icon is missing"
