#!/usr/bin/env bash
# Runs quickstart.sh's commands in several orders, each in a fresh folder holding a copy
# of the script and the stand-in project, and checks after every command that build/ is
# configured as run, test and bench share it: GCC, RelWithDebInfo, warnings as errors,
# the tests and the benchmarks. When a tree's compiler changes, CMake drops every cached
# option, so an order that changes it shows here. The package check is stubbed: every
# package reads as installed.
# Usage: check_build_orders.sh QUICKSTART PROBE_DIR
set -uo pipefail
quickstart=$1 probe=$2

for tool in cmake ninja g++; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed" >&2; exit 77; }
done

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$work/bin/dpkg-query"
chmod +x "$work/bin/dpkg-query"
export PATH=$work/bin:$PATH

expect_configured() { # DIR WHAT
    local cache=$1/build/CMakeCache.txt entry
    for entry in CMAKE_BUILD_TYPE:STRING=RelWithDebInfo ZINDARA_WERROR:BOOL=ON \
        ZINDARA_TESTS:BOOL=ON ZINDARA_BENCH:BOOL=ON; do
        grep -qx "$entry" "$cache" ||
            fail "$2: build/ has $(grep "^${entry%%:*}:" "$cache" || echo "no ${entry%%:*}"), not $entry"
    done
    local compiler
    compiler=$(cat "$1/build/compiler_id")
    [ "$compiler" = GNU ] || fail "$2: build/ is configured for $compiler, not GCC"
}

# check_order NAME STEP...: a step is a quickstart.sh command, or "cmake OPTIONS..." for
# a configure by hand (with ';' between the options).
check_order() {
    local name=$1 dir=$work/$1 step log
    shift
    mkdir "$dir"
    cp "$quickstart" "$dir/quickstart.sh"
    cp -r "$probe/." "$dir"
    for step in "$@"; do
        log=$dir/step.log
        if [[ $step == cmake* ]]; then
            local options
            IFS=';' read -ra options <<<"${step#cmake }"
            cmake -S "$dir" -B "$dir/build" -G Ninja "${options[@]}" >"$log" 2>&1 ||
                { cat "$log" >&2; fail "$name: $step"; return; }
            continue
        fi
        if ! "$dir/quickstart.sh" "$step" >"$log" 2>&1; then
            cat "$log" >&2
            fail "$name: quickstart.sh $step failed"
            return
        fi
        ! grep -q 'require your cache to be deleted' "$log" ||
            fail "$name: quickstart.sh $step made CMake delete the cache"
        expect_configured "$dir" "$name, after quickstart.sh $step"
    done
}

# The README's order, its reverse, and trees first configured by hand: as the README's
# install commands do (the default compiler), and for the other compiler.
check_order run-then-test run test
check_order test-then-run test run
check_order installed-by-hand "cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo" run test
if command -v clang++ >/dev/null; then
    check_order clang-by-hand "cmake -DCMAKE_CXX_COMPILER=clang++" test run
fi

[ "$failures" -eq 0 ] || { echo "$failures failed" >&2; exit 1; }
echo "every order leaves build/ configured alike"
