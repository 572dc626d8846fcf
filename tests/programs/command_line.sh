source "$(dirname "$0")/common.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

[[ $("$build/velmora" --version) == "Velmora 5.8.5" ]] || fail "--version"
[[ $("$build/velmora" --help) == *"--scene"* ]] || fail "--help"
expect_refusal "$build/velmora" --scene nowhere
expect_refusal "$build/velmora" --bogus
