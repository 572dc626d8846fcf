source "$(dirname "$0")/common.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

[[ $("$build/velmora" --version) == "Velmora 5.8.5" ]] || fail "--version"
[[ $("$build/velmora" --help) == *"--scene"* ]] || fail "--help"
expect_refusal "$build/velmora" --scene nowhere
expect_refusal "$build/velmora" --bogus
expect_refusal "$build/velmora" --documents ""
expect_refusal "$build/velmora" -platform offscreen --bogus
[[ $("$build/velmora" --help-all) == *"--platform <platformName"* ]] || fail "--help-all"

# Qt takes its own options, as every Qt program lets it.
status=0
timeout 3 "$build/velmora" -platform offscreen --documents "$scratch" 2>/dev/null || status=$?
[[ $status == 124 && -s $scratch/rateMeFile.json ]] || fail "-platform offscreen gave status $status"
