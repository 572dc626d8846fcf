# Sourced by the tests of the built programs, which are given the build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect_refusal COMMAND...: it exits with 2, explains itself, and answers nothing.
expect_refusal() {
    local status=0
    "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    [[ $status == 2 && -s $scratch/err && ! -s $scratch/out ]] || fail "$* gave status $status"
}
