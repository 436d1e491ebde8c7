#!/usr/bin/env bash
# Sets up a Debian 12 machine for Zindara, builds it, and starts it or runs its checks.
#   ./quickstart.sh run            build and start the program
#   ./quickstart.sh test           build with GCC, warnings as errors, and run every test
#   ./quickstart.sh sanitize       the tests again built with Clang, warnings as errors,
#                                  under AddressSanitizer and UBSan
#   ./quickstart.sh fuzz [SECONDS] build the fuzz target with clang and run it (default 60 s)
#   ./quickstart.sh bench          build and run the benchmarks
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools
    qt6-svg-dev libqt6sql6-sqlite libgl-dev libcups2-dev cups-daemon
    # The journal's tests read and write its database with SQLite's own tool.
    sqlite3
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core fonts-liberation2 fonts-comic-neue
    # DejaVu's slanted faces have no Arabic letters, which the month caption needs in
    # Arabic and Persian; Noto's Arabic has no slanted face, so Qt slants it itself.
    fonts-noto-ui-core
    poppler-utils xvfb xauth openbox x11-utils desktop-file-utils appstream
    # The start-up and interaction benchmarks watch what the X server draws through its
    # DAMAGE extension; the latter clicks through XTest.
    libxcb-damage0-dev libxcb-xtest0-dev
    dpkg-dev file lintian xdotool
    # What a screen reader meets: the accessibility bus and the tests' reader of it.
    at-spi2-core python3-pyatspi dbus-daemon dbus-bin
    # libical builds the calendar export; the tests read its files back with two others.
    libical-dev python3-icalendar khal
    # Qt Charts draws the cycle lengths in the history window; its CMake package needs
    # Qt OpenGL's, which its Debian package does not pull in.
    qt6-charts-dev libqt6opengl6-dev
    # The desktop reminder's tests: a notification server, and systemd's check of its units.
    dunst systemd
    # The translations: Qt Linguist's lupdate and lrelease, and Qt's own texts in each
    # language the program speaks.
    qt6-l10n-tools qt6-translations-l10n
)

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Zindara needs these Debian packages: ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}) and run this again." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    if ! { "${sudo[@]}" apt-get update -qq &&
           DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
        echo "Could not install: ${missing[*]}. Install them with apt-get and run this again." >&2
        exit 1
    fi
}

# CMAKE_BUILD_PARALLEL_LEVEL, as for CMake itself, sets fewer jobs than processors.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

configure() { # configure DIR COMPILER [cmake options...]
    local dir=$1 compiler=$2
    shift 2
    # CMake drops every cached option, even those given with the change, when a tree's
    # compiler changes; a tree set up with another compiler (by hand, say) starts afresh.
    local fresh=() cached
    if [ -f "$dir/CMakeCache.txt" ]; then
        cached=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")
        [ "$cached" = "$compiler" ] || [ "$cached" = "$(command -v "$compiler")" ] || fresh=(--fresh)
    fi
    cmake -S . -B "$dir" -G Ninja "${fresh[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER="$compiler" "$@" >/dev/null
}

build() { # build DIR COMPILER [cmake options...]
    configure "$@"
    cmake --build "$1" --parallel "$jobs"
}

# run, test and bench share build/ and one configuration of it, so that none of them
# undoes another's: GCC, warnings as errors, the tests and the benchmarks.
build_main() {
    build build g++ -DZINDARA_WERROR=ON -DZINDARA_TESTS=ON -DZINDARA_BENCH=ON
}

command=${1:-run}
install_missing
case "$command" in
run)
    build_main
    exec ./build/zindara
    ;;
test)
    build_main
    ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 600
    ;;
sanitize)
    # The other compiler: between them the two test builds keep both free of warnings.
    build build-sanitize clang++ -DZINDARA_WERROR=ON -DZINDARA_SANITIZE=ON \
        -DZINDARA_TESTS=ON -DZINDARA_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" --timeout 900
    ;;
fuzz)
    seconds=${2:-60}
    configure build-fuzz clang++ -DZINDARA_FUZZ=ON -DZINDARA_TESTS=OFF -DZINDARA_BENCH=OFF
    cmake --build build-fuzz --parallel "$jobs" --target settings_file_fuzzer
    mkdir -p build-fuzz/corpus
    # Every input writes a settings file; memory-backed files make that much faster.
    scratch=/dev/shm
    [ -d "$scratch" ] && [ -w "$scratch" ] || scratch=${TMPDIR:-/tmp}
    # The sanitizer keeps every new stack it records for an allocation. Qt's libraries keep
    # no frame pointers, so its fast unwinding takes stale words on the stack for callers
    # and nearly every input makes new stacks: memory grew by 20 MB a minute. Two frames
    # a stack, and a small quarantine, keep it flat; for whole stacks, run a failing input
    # again with ASAN_OPTIONS=fast_unwind_on_malloc=0. The inputs that fail land in the
    # fuzz build folder, not in the source tree.
    TMPDIR=$scratch ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:malloc_context_size=2} \
        ./build-fuzz/fuzz/settings_file_fuzzer -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix=build-fuzz/ \
        build-fuzz/corpus fuzz/seeds
    ;;
bench)
    build_main
    for benchmark in build/bench/*_bench; do "$benchmark"; done
    ;;
*)
    echo "usage: $0 run|test|sanitize|fuzz [SECONDS]|bench" >&2
    exit 2
    ;;
esac
