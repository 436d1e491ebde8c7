# Sourced by the install checks, with the build folder in $build: counts the failed checks,
# and gives a scratch folder, $work, that goes when the check ends. Installing the build
# tree rewrites its install_manifest.txt, the list of the user's real install, so the
# file is put back then as well.
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { local what=$1; shift; "$@" || fail "$what"; }

manifest=$build/install_manifest.txt
work=$(mktemp -d)
[ -f "$manifest" ] && cp -p "$manifest" "$work/saved_manifest"
cleanup() {
    if [ -f "$work/saved_manifest" ]; then cp -p "$work/saved_manifest" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$work"
}
trap cleanup EXIT
