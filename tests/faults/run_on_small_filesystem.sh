#!/bin/sh
# Runs the full-disk cases of the fault tests on a small tmpfs of their own, mounted in a
# private mount namespace (inside a user namespace when not root), so nothing outside
# sees it and it goes away with the run. Exits 77, saying why, when no way of mounting
# works here.
# usage: run_on_small_filesystem.sh TEST-BINARY
set -eu
binary=$1
filter='*/FullDisk*'

skip() {
    echo "SKIPPED: the full-disk cases did not run: $*" >&2
    exit 77
}

command -v unshare >/dev/null 2>&1 || skip "unshare (util-linux) is not installed"
mountpoint=$(mktemp -d) || skip "no temporary directory"
trap 'rmdir "$mountpoint"' EXIT

# Mounts the tmpfs on $1 and runs the rest of the arguments there.
mount_and_run='mount -t tmpfs -o size=64k zindara-faults "$1" && shift && exec "$@"'

namespace=
if [ "$(id -u)" -eq 0 ] && unshare -m sh -c "$mount_and_run" sh "$mountpoint" true 2>/dev/null; then
    namespace=-m
elif unshare -rm sh -c "$mount_and_run" sh "$mountpoint" true 2>/dev/null; then
    namespace=-rm
else
    skip "neither a mount namespace nor a user namespace with one can mount a tmpfs here"
fi

# Inside, the run is root; it gives up the capabilities that override permission bits, so
# that the read-only directory of one case holds for it as for anyone. Without setpriv
# that case skips and says why.
without_override=
command -v setpriv >/dev/null 2>&1 && without_override="setpriv --inh-caps=-all --bounding-set=-all"

status=0
unshare "$namespace" sh -c "$mount_and_run" sh "$mountpoint" \
    env ZINDARA_FAULTS_SMALL_FS="$mountpoint" $without_override "$binary" --gtest_filter="$filter" \
    || status=$?
exit "$status"
