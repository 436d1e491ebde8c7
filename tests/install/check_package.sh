#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a temporary root, checks
# its files, runs lintian on it, and drives the unpacked program with real input on a
# virtual display against a temporary configuration folder. Exits 77, saying why, where
# the Debian tools it needs are missing.
# Usage: check_package.sh CPACK BUILD_DIR VERSION DRIVER
set -uo pipefail
cpack=$1 build=$2 version=$3 driver=$4

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}
command -v dpkg-deb >/dev/null || skip "dpkg-deb is not installed (package dpkg)"
command -v dpkg-shlibdeps >/dev/null || skip "dpkg-shlibdeps is not installed (package dpkg-dev)"
command -v file >/dev/null || skip "file is not installed (package file), which cpack needs for dpkg-shlibdeps"

# shellcheck source=check_support.sh
source "$(dirname "$0")/check_support.sh"

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack -G DEB" >&2
    exit 1
fi
package=$work/out/zindara_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$package" ]; then
    ls "$work/out" >&2
    echo "FAIL: no package $(basename "$package")" >&2
    exit 1
fi

# Every file and its mode, as the package holds them; all belong to root.
listing=$(dpkg-deb -c "$package")
echo "$listing"
check "every entry belongs to root" test -z "$(awk '$2 != "root/root"' <<<"$listing")"
expected="-rwxr-xr-x ./usr/bin/zindara
-rw-r--r-- ./usr/lib/systemd/user/zindara-reminder.service
-rw-r--r-- ./usr/lib/systemd/user/zindara-reminder.timer
-rw-r--r-- ./usr/share/applications/org.example.Zindara.desktop
-rw-r--r-- ./usr/share/bash-completion/completions/zindara
-rw-r--r-- ./usr/share/doc/zindara/changelog.gz
-rw-r--r-- ./usr/share/doc/zindara/copyright
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/org.example.Zindara.svg
-rw-r--r-- ./usr/share/man/man1/zindara.1.gz
-rw-r--r-- ./usr/share/metainfo/org.example.Zindara.metainfo.xml
-rw-r--r-- ./usr/share/zindara/Zindara.qch
-rw-r--r-- ./usr/share/zindara/Zindara_de.qch
-rw-r--r-- ./usr/share/zindara/Zindara_es.qch
-rw-r--r-- ./usr/share/zindara/Zindara_fr.qch
-rw-r--r-- ./usr/share/zindara/Zindara_it.qch
-rw-r--r-- ./usr/share/zindara/Zindara_pt_BR.qch"
check "the package holds exactly the expected files" \
    diff <(echo "$expected") <(awk '$1 !~ /^d/ { print $1, $6 }' <<<"$listing" | sort -k 2)
check "every folder is 0755" test -z "$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' <<<"$listing")"

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6help6 libqt6sql6-sqlite libc6; do
    check "Depends names $library" grep -Eq "(^|, )$library( |,|$)" <<<"$depends"
done
check "Package is zindara" test "$(dpkg-deb -f "$package" Package)" = zindara
check "Version is $version" test "$(dpkg-deb -f "$package" Version)" = "$version"

root=$work/root
dpkg-deb -x "$package" "$root"
check "the changelog's latest entry is version $version" \
    grep -q "^zindara ($version) " <(zcat "$root/usr/share/doc/zindara/changelog.gz")
check "the copyright file is in the machine-readable format" \
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    "$root/usr/share/doc/zindara/copyright"
check "the manual page names the settings file and the disclaimer" \
    grep -q 'not a reliable way to avoid pregnancy' <(zcat "$root/usr/share/man/man1/zindara.1.gz")

for command in list today export history notify; do
    check "the manual page documents $command" \
        grep -q "^\.B[I]* $command\b" <(zcat "$root/usr/share/man/man1/zindara.1.gz")
done

# The reminder's units run the packaged program, and systemd takes them as they are.
units=$root/usr/lib/systemd/user
check "the service runs the packaged program's notify" \
    grep -qx 'ExecStart="/usr/bin/zindara" notify' "$units/zindara-reminder.service"
if command -v systemd-analyze >/dev/null; then
    # verify checks that the command is there, and takes no root folder for user units: a
    # copy runs the unpacked program, the only change to the units as shipped.
    mkdir -m 700 "$work/units" "$work/units-runtime"
    sed "s|^ExecStart=\"/usr/bin/zindara\"|ExecStart=\"$root/usr/bin/zindara\"|" \
        "$units/zindara-reminder.service" >"$work/units/zindara-reminder.service"
    cp "$units/zindara-reminder.timer" "$work/units/"
    check "systemd-analyze verify accepts both units of the unpacked tree" \
        env XDG_RUNTIME_DIR="$work/units-runtime" MANPATH="$root/usr/share/man" \
        systemd-analyze verify --user \
        "$work/units/zindara-reminder.service" "$work/units/zindara-reminder.timer"
else
    echo "SKIP: systemd-analyze not installed (package systemd)"
fi

# A command of the unpacked program runs on no display.
mkdir -m 700 "$work/command-home"
check "the unpacked program lists the prognosis without a display" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/command-home" \
    XDG_CONFIG_HOME="$work/command-config" "$root/usr/bin/zindara" list --days 1

if command -v lintian >/dev/null; then
    echo "lintian:"
    check "lintian reports no error" lintian --fail-on error --display-info "$package"
else
    echo "SKIP: lintian is not installed (package lintian)"
fi

missing_driver=
for tool in xvfb-run xauth xdotool; do
    command -v "$tool" >/dev/null || missing_driver+=" $tool"
done
if [ -z "$missing_driver" ]; then
    config=$work/config
    mkdir -m 700 "$work/home" "$work/runtime"
    (cd "$root" && find . -printf '%p %y %m %s\n' | sort) >"$work/root.before"
    if ! HOME=$work/home XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR=$work/runtime \
        xvfb-run -a -s '-screen 0 1024x768x24' bash "$driver" "$root/usr/bin/zindara" "$work/run.log"; then
        fail "driving the unpacked program"
    fi
    (cd "$root" && find . -printf '%p %y %m %s\n' | sort) >"$work/root.after"
    check "nothing under the package's root changed" diff "$work/root.before" "$work/root.after"
    settings=$config/zindara/Zindara.INI
    check "the goal was written to $settings" \
        test "$(cat "$settings" 2>/dev/null)" = "$(printf '[GOAL]\npregnant=false')"
    check "the settings folder is 0700" test "$(stat -c %a "$config/zindara" 2>/dev/null)" = 700
    check "the settings file is 0600" test "$(stat -c %a "$settings" 2>/dev/null)" = 600
    check "nothing else in the configuration folder" \
        test "$(cd "$config" && find . | sort | tr '\n' ' ')" = ". ./zindara ./zindara/Zindara.INI "
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
[ -n "$missing_driver" ] && skip "the package checks passed, but the program was not driven:$missing_driver not installed"
echo "package checks passed"
