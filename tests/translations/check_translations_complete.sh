#!/bin/sh
# Every translation holds each text of the sources, translated, and nothing else: lupdate
# run on copies of the .ts files changes nothing, and no entry is left unfinished.
# Usage: check_translations_complete.sh LUPDATE SOURCE_LIST TS_FILE...
set -eu
lupdate=$1
sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ts in "$@"; do
    cp "$ts" "$work/"
done
"$lupdate" -silent "@$sources" -locations none -no-obsolete -ts "$work"/*.ts
status=0
for ts in "$@"; do
    name=$(basename "$ts")
    if ! cmp -s "$ts" "$work/$name"; then
        echo "$name does not match the sources; build the target update_translations:"
        diff -u "$ts" "$work/$name" | head -n 60
        status=1
    fi
    unfinished=$(grep -c 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts" || true)
    if [ "$unfinished" -ne 0 ]; then
        echo "$name has $unfinished unfinished entries:"
        grep -B3 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts" | grep '<source>' | head -n 20
        status=1
    fi
done
exit $status
