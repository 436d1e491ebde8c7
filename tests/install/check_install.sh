#!/usr/bin/env bash
# Installs the built tree into temporary prefixes and checks the files, the desktop entry and
# metadata, and an installed program that takes over an earlier install's settings file.
# Usage: check_install.sh CMAKE BUILD_DIR PROGRAM HELP_FILE BIN_DIR DATA_DIR MAN_DIR APP_ID VERSION
set -uo pipefail
cmake=$1 build=$2 built_program=$3 built_help=$4 bin_dir=$5 data_dir=$6 man_dir=$7 id=$8 version=$9

# shellcheck source=check_support.sh
source "$(dirname "$0")/check_support.sh"

for file in "$built_program" "$built_help"; do
    if [ ! -f "$file" ]; then
        echo "FAIL: $file is missing; build the project before running this test" >&2
        exit 1
    fi
done

# Undoes a desktop entry's string escapes, then the quoting of one Exec argument.
unescape_string() {
    local in=$1 out="" i c
    for ((i = 0; i < ${#in}; i++)); do
        c=${in:i:1}
        if [ "$c" = '\' ]; then
            i=$((i + 1))
            case ${in:i:1} in s) c=' ' ;; n) c=$'\n' ;; t) c=$'\t' ;; r) c=$'\r' ;; *) c=${in:i:1} ;; esac
        fi
        out+=$c
    done
    printf '%s' "$out"
}
unquote_argument() {
    local in=$1 out="" i c
    # Unquoted, the first blank ends the argument.
    case $in in \"*\") in=${in:1:${#in}-2} ;; *) printf '%s' "${in%% *}"; return ;; esac
    for ((i = 0; i < ${#in}; i++)); do
        c=${in:i:1}
        case $c in
            '\') i=$((i + 1)); c=${in:i:1} ;;
            '"' | '`' | '$') c="<unescaped $c>" ;;
        esac
        out+=$c
    done
    printf '%s' "${out//%%/%}"
}
entry_value() { sed -n "s/^$2=//p" "$1" | head -n 1; }
exec_program() { unquote_argument "$(unescape_string "$(entry_value "$1" Exec)")"; }


# A prefix with a space and a dollar sign, which the Exec line must quote and escape.
prefix="$work/home with \$pace/.local"
if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    fail "cmake --install into $prefix"
    exit 1
fi

program=$prefix/$bin_dir/$(basename "$built_program")
help=$prefix/$data_dir/zindara/$(basename "$built_help")
check "program installed and executable: $program" test -x "$program" -a -f "$program" -a ! -L "$program"
check "help file installed unchanged in the data folder" cmp -s "$built_help" "$help"
check "the portable marker is not installed" test -z "$(find "$prefix" -name zindara.portable)"
check "manual page installed, compressed" \
    grep -q '^\.TH ZINDARA 1' <(zcat "$prefix/$man_dir/man1/zindara.1.gz" 2>/dev/null)
check "licence installed" test -s "$prefix/$data_dir/doc/zindara/copyright"

desktop=$prefix/$data_dir/applications/$id.desktop
if [ -f "$desktop" ]; then
    check "Exec names the installed program (got '$(exec_program "$desktop")')" \
        test "$(exec_program "$desktop")" = "$program"
    check "TryExec names the installed program" \
        test "$(unescape_string "$(entry_value "$desktop" TryExec)")" = "$program"
    check "Icon is the application id" test "$(entry_value "$desktop" Icon)" = "$id"
    check "Name is Zindara" test "$(entry_value "$desktop" Name)" = "Zindara"
    check "Categories name a menu" grep -Eq '^Categories=.*(Office|Utility)' "$desktop"
    if command -v desktop-file-validate >/dev/null; then
        check "desktop-file-validate accepts $desktop" desktop-file-validate "$desktop"
    else
        echo "SKIP: desktop-file-validate not installed (package desktop-file-utils)"
    fi
else
    fail "desktop entry missing: $desktop"
fi

icon=$prefix/$data_dir/icons/hicolor/scalable/apps/$id.svg
check "hicolor icon installed as an SVG: $icon" grep -q '<svg' "$icon"

metainfo=$prefix/$data_dir/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
    check "metainfo carries the id" grep -q "<id>$id</id>" "$metainfo"
    check "metainfo launches the desktop entry" grep -q ">$id.desktop</launchable>" "$metainfo"
    # What a software centre shows beside the description.
    check "metainfo names a home page" grep -q '<url type="homepage">https://' "$metainfo"
    check "metainfo names the developer" grep -q '<developer_name>.' "$metainfo"
    check "metainfo has a screenshot" grep -Eq '<image>https://[^<]+\.png</image>' "$metainfo"
    check "metainfo's latest release is $version" \
        grep -q "<release version=\"$version\"" <(grep -m 1 '<release ' "$metainfo")
    if command -v appstreamcli >/dev/null; then
        check "appstreamcli validate accepts $metainfo" appstreamcli validate --no-net "$metainfo"
    else
        echo "SKIP: appstreamcli not installed (package appstream)"
    fi
else
    fail "metainfo missing: $metainfo"
fi

# The daily reminder: the user units in the prefix's data folder, where systemd finds a
# user's own, the service running this install's program, and the timer off until enabled.
units=$prefix/$data_dir/systemd/user
service=$units/zindara-reminder.service
timer=$units/zindara-reminder.timer
# The service's command: its quoted first word with systemd's escapes undone, then the rest.
service_command() {
    local line first rest
    line=$(sed -n 's/^ExecStart=//p' "$1")
    first=${line#\"}
    rest=${first#*\" }
    first=${first%%\" *}
    first=${first//\\\\/\\}
    first=${first//\\\"/\"}
    printf '%s %s' "${first//%%/%}" "$rest"
}
if check "reminder service installed" test -f "$service" && check "reminder timer installed" test -f "$timer"; then
    check "the service runs the installed program's notify, once" \
        test "$(service_command "$service")" = "$program notify" -a \
        "$(grep -c '^Type=oneshot$' "$service")" = 1
    check "the timer starts it daily at 09:00 and catches up a missed start" \
        test "$(grep -cxE 'OnCalendar=\*-\*-\* 09:00:00|Persistent=true' "$timer")" = 2
    if command -v systemd-analyze >/dev/null; then
        mkdir -m 700 "$work/units-runtime"
        check "systemd-analyze verify accepts both units and finds their manual page" \
            env XDG_RUNTIME_DIR="$work/units-runtime" MANPATH="$prefix/$man_dir" \
            systemd-analyze verify --user "$service" "$timer"
    else
        echo "SKIP: systemd-analyze not installed (package systemd)"
    fi
fi

# The completion names the commands and the values of an option.
completion=$prefix/$data_dir/bash-completion/completions/zindara
complete_line() {
    # shellcheck disable=SC2016
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _zindara; echo "${COMPREPLY[*]}"' \
        complete "$completion" "$@"
}
if check "bash completion installed" test -f "$completion"; then
    check "the completion offers the commands" test "$(complete_line zindara '')" = \
        "list today export history notify --help --version"
    check "the completion offers list's formats" test "$(complete_line zindara list --format '')" = "text tsv json"
    check "the completion offers history's formats" test "$(complete_line zindara history --format '')" = "text json"
    check "the completion offers a command's options" test "$(complete_line zindara list --d)" = "--days"
fi

# A command of the installed program runs without a display and writes nothing.
mkdir -p "$work/command-home"
listed=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/command-home" \
    XDG_CONFIG_HOME="$work/command-config" "$program" list --days 1 2>"$work/command.log")
check "the installed program lists the prognosis without a display" test $? -eq 0 -a -n "$listed"
check "a listing writes nothing" test ! -e "$work/command-config" -a -z "$(ls -A "$work/command-home")"

# The installed program starts and keeps running. It takes over the settings file that an
# earlier install kept beside its program in lib/zindara/, as an owner-only copy in the
# configuration folder, and writes nothing else.
earlier=$prefix/lib/zindara/Zindara.INI
mkdir -p "$(dirname "$earlier")" "$work/home"
printf '[CYCLE]\r\nperiod=30\r\n' >"$earlier"
chmod 644 "$earlier"
config=$work/config
HOME=$work/home XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=offscreen "$program" >"$work/run.log" 2>&1 &
pid=$!
sleep 2
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null
else
    cat "$work/run.log" >&2
    fail "installed program exited during start-up"
fi
settings=$config/zindara/Zindara.INI
check "earlier settings file taken over unchanged" cmp -s "$earlier" "$settings"
check "taken-over settings file is 0600" test "$(stat -c %a "$settings" 2>/dev/null)" = 600
check "settings folder made 0700" test "$(stat -c %a "$config/zindara" 2>/dev/null)" = 700
check "earlier settings file left as it was" test "$(stat -c %a "$earlier")" = 644
check "nothing else written" \
    test "$(cd "$config" && find . | sort | tr '\n' ' ')" = ". ./zindara ./zindara/Zindara.INI "
rm -r "$prefix/lib"

# The manifest lists every installed file, so removing its lines uninstalls.
(cd "$prefix" && find . ! -type d | sed "s|^\.|$prefix|" | sort) >"$work/installed"
{ cat "$manifest"; echo; } | sed '/^$/d' | sort >"$work/listed"
check "install_manifest.txt lists exactly the installed files" diff "$work/installed" "$work/listed"
xargs -d '\n' rm -f <"$manifest"
check "nothing left after removing the manifest's files" test -z "$(find "$prefix" ! -type d)"

# A staged install keeps DESTDIR out of the paths written into the files.
stage=$work/stage
if DESTDIR=$stage "$cmake" --install "$build" --prefix /opt/zindara-check >"$work/stage.log" 2>&1; then
    staged=/opt/zindara-check/$bin_dir/$(basename "$built_program")
    check "staged program under DESTDIR" test -x "$stage$staged"
    check "staged Exec names the final path" \
        test "$(exec_program "$stage/opt/zindara-check/$data_dir/applications/$id.desktop")" = "$staged"
else
    cat "$work/stage.log" >&2
    fail "cmake --install with DESTDIR"
fi

# An upgrade over the earlier layout, whose bin/zindara was a link into lib/zindara/, puts
# the program in place of the link and leaves the earlier folder alone.
upgrade=$work/upgrade
mkdir -p "$upgrade/bin" "$upgrade/lib/zindara"
echo "earlier program" >"$upgrade/lib/zindara/zindara"
ln -s ../lib/zindara/zindara "$upgrade/bin/zindara"
if "$cmake" --install "$build" --prefix "$upgrade" >"$work/upgrade.log" 2>&1; then
    check "upgrade put the program in place of the link" \
        test -f "$upgrade/bin/zindara" -a ! -L "$upgrade/bin/zindara"
    check "upgrade left the earlier program alone" \
        test "$(cat "$upgrade/lib/zindara/zindara")" = "earlier program"
else
    cat "$work/upgrade.log" >&2
    fail "cmake --install over the earlier layout"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "install checks passed"
