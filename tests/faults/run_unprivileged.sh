#!/bin/sh
# Runs the permission cases of a test binary (those its gtest filter selects) as an
# ordinary user. Root ignores permission bits, so as root the test binary is copied
# where nobody can reach it and run as nobody. Exits 77, saying why, when privileges
# cannot be dropped.
# usage: run_unprivileged.sh TEST-BINARY GTEST-FILTER
set -eu
binary=$1
filter=$2
name=$(basename "$binary")
user=nobody
group=nogroup

# A filter that no longer selects a case would pass while testing nothing.
if ! "$binary" --gtest_list_tests --gtest_filter="$filter" | grep -q '^  '; then
    echo "FAILED: no case of $name matches $filter" >&2
    exit 1
fi

if [ "$(id -u)" -ne 0 ]; then
    exec "$binary" --gtest_filter="$filter"
fi

skip() {
    echo "SKIPPED: the permission cases did not run: $*" >&2
    exit 77
}

command -v setpriv >/dev/null 2>&1 || skip "setpriv (util-linux) is not installed"
id -u "$user" >/dev/null 2>&1 || skip "there is no user $user"
getent group "$group" >/dev/null 2>&1 || skip "there is no group $group"

work=$(mktemp -d) || skip "no temporary directory"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$binary" "$work/$name"
chmod 755 "$work/$name"
# Home and temporary files of the run: the one place the user may write.
mkdir "$work/home"
chown "$user:$group" "$work/home"
chmod 700 "$work/home"

drop="setpriv --reuid=$user --regid=$group --clear-groups"
$drop true 2>/dev/null || skip "setpriv cannot switch to $user here"
cp "$(command -v env)" "$work/probe"
$drop "$work/probe" true 2>/dev/null || skip "$user cannot run programs from $work (mounted noexec?)"
rm -f "$work/probe"
$drop test -x "$work/$name" || skip "$user cannot execute $work/$name"
$drop test -w "$work/home" || skip "$user cannot write $work/home"
if $drop sh -c ": >'$work/probe'" 2>/dev/null; then
    skip "$user may write a directory of root's, so permission bits prove nothing here"
fi

cd "$work/home"
status=0
$drop env HOME="$work/home" TMPDIR="$work/home" XDG_RUNTIME_DIR="$work/home" \
    "$work/$name" --gtest_filter="$filter" || status=$?
exit "$status"
