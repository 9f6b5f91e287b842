#!/usr/bin/env bash
# What Orca itself says, as a screen-reader user hears it. Runs Debian's Orca
# on Xvfb with a window manager (openbox) and a session bus of its own,
# speech through speech-dispatcher and espeak-ng into a null audio output;
# Orca's debug log records every text it sends to speech. Orca is started
# first, then Orvandel, and the test checks what is spoken for:
#   the splash counting down, Tab through the main window's first row, flat
#   review of that row, pressing the mode button "切换无序合成", and opening
#   应用能源2 and changing its list with the arrow keys.
#   orca.sh <orvandel binary>
# Exits 77 (skipped) where Orca or its helpers are not installed.
set -euo pipefail
program=$(realpath "$1")

for tool in orca speech-dispatcher openbox xvfb-run xdotool dbus-run-session script; do
    if ! command -v "$tool" >/dev/null; then
        echo "Orca check skipped: $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done

if [[ -z "${ORVANDEL_ORCA_INNER:-}" ]]; then
    export ORVANDEL_ORCA_INNER=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$0" "$@"
fi

fail() {
    echo "ORCA CHECK FAILED: $*" >&2
    echo "--- what Orca said:" >&2
    spoken >&2 || true
    exit 1
}

# A home, runtime and settings folder of its own: Orca, speech-dispatcher
# and the accessibility bus keep their files there.
run=$(mktemp -d)
log=$run/orca.log
# Every process of this run (Orca, speech-dispatcher and its voice module,
# the accessibility bus) inherits this mark, so all of them can be ended.
export ORVANDEL_ORCA_RUN="orvandel-orca-$$-$RANDOM"
ours() { grep -lz "ORVANDEL_ORCA_RUN=$ORVANDEL_ORCA_RUN" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 | grep -vx "$$" || true; }
cleanup() {
    for _ in $(seq 50); do
        left=$(ours)
        [[ -z "$left" ]] && break
        kill $left 2>/dev/null || true
        sleep 0.1
    done
    [[ -n "${ORVANDEL_ORCA_KEEP:-}" ]] && cp "$log" "$ORVANDEL_ORCA_KEEP"
    rm -rf "$run" || true
}
trap cleanup EXIT
export HOME=$run/home XDG_RUNTIME_DIR=$run/runtime XDG_CONFIG_HOME=$run/home/.config
export XDG_DATA_HOME=$run/home/.local/share XDG_CACHE_HOME=$run/home/.cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# espeak-ng speaks into libao's null driver: no sound card needed or used.
echo "default_driver=null" >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'END'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "zh"
END

openbox >/dev/null 2>&1 &

# Orca writes its debug log through a terminal (script), so that every line
# reaches the file at once instead of in blocks.
script -qfc "orca --debug-file=/dev/stdout -u $run/orca-settings" "$log" </dev/null >/dev/null 2>&1 &

# Every text Orca sent to speech so far, one a line.
spoken() { { grep -a "SPEECH OUTPUT: " "$log" 2>/dev/null || true; } | tr -d '\r' | sed "s/^.*SPEECH OUTPUT: '//; s/' *\[\?{.*\$//"; }
mark() { heard_before=$(spoken | wc -l); }
since_mark() { spoken | tail -n +$((heard_before + 1)); }
# Waits up to 90 s (a loaded machine is slow to start Orca and Orvandel)
# for Orca to say a line matching the pattern, after the last mark.
wait_for() {
    local pattern=$1 what=$2
    for _ in $(seq 900); do
        since_mark | grep -q -- "$pattern" && return 0
        sleep 0.1
    done
    fail "Orca did not say $what"
}
# Presses a key and waits for Orca to read the control that then has the
# focus (a line naming its role).
focus_key() {
    mark
    xdotool key "$1"
    wait_for 'push button\.$\|text\.$\|combo box\.$\|label\.$' "what has the focus after $1"
    sleep 0.3 # the description follows the name
}
# Tabs until Orca reads a control matching the pattern.
tab_to() {
    for _ in $(seq 40); do
        focus_key Tab
        since_mark | grep -q -- "$1" && return 0
    done
    fail "Tab never reached $1"
}
expect_heard() { # pattern, what
    since_mark | grep -q -- "$1" || fail "Orca did not say $2"
}

mark
wait_for '^Screen reader on\.$' "that it is on"
echo "Orca is running"

mark
QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &

# The splash counts down a second apart, and Orca reads each number as it
# shows. A loaded machine may have Orca read late: the first number before
# it caught up, or the last after the splash closed, may go unread, but
# those it reads come in order, none skipped.
wait_for '^删除合成 输入框 text\.$' "the main window's first box"
countdown=$(since_mark | sed -n 's/^\([0-3]\) label\.$/\1/p' | tr -d '\n')
echo "splash: Orca counted '$countdown'"
case "$countdown" in
    3210 | 321 | 210 | 32 | 21 | 10) ;;
    *) fail "the splash countdown was read as '$countdown', not 3 2 1 0" ;;
esac

# Tab through the first row: box, its 输出语句, the read-only output box.
echo "main window: $(since_mark | tail -n 2 | tr '\n' ' ')"
focus_key Tab
expect_heard '^输出语句 push button\.$' "the first row's 输出语句 button"
focus_key Tab
expect_heard '^删除合成 语句输出框 read only text\.$' "the first row's output box as read only"
echo "Tab through the first row: read as shown"

# Flat review (desktop layout: keypad 8 without Num Lock, KP_Up) of the
# line the focus is on, back in the first row's box.
focus_key shift+Tab
focus_key shift+Tab
expect_heard '^删除合成 输入框 text\.$' "the first box again"
mark
xdotool key KP_Up
wait_for '^删除合成 recipes\.remove ( 删除合成 输入框 ); 输出语句$' \
    "the first row in flat review with every caption"
echo "flat review: '$(since_mark | tail -n 1)'"

# The mode button: pressed, its new caption is read.
tab_to '^切换无序合成 push button\.$'
mark
xdotool key space
wait_for '^切换有序合成 push button\.$' "the mode button's new caption after Space"
echo "mode button pressed: $(since_mark | tr '\n' ' ')"

# 应用能源2 from the menu: 切换 clicked on the menu bar, its sixth entry.
main=
for id in $(xdotool search --onlyvisible --name '^Orvandel$'); do
    xdotool getwindowgeometry "$id" | grep -q 'Geometry: 600x' && main=$id
done
[[ -n "$main" ]] || fail "no main window found to click its menu"
mark
xdotool mousemove --window "$main" 24 10 click 1
wait_for '^切换\.$\|menu\.$' "the menu 切换 opening"
for _ in 1 2 3 4 5 6; do
    mark
    xdotool key Down
    wait_for '\.$' "the next menu entry"
done
expect_heard '^应用能源2\.$' "the menu entry 应用能源2"
mark
xdotool key Return
wait_for '^Orvandel - Applied Energistics 2\.$' "the page's title"
tab_to '^压印器添加 下拉列表 combo box\.$'
sleep 0.5
expect_heard '^未选择\.$' "that nothing is picked yet"
for step in Down:Inscribe Down:Press Up:Inscribe; do
    mark
    xdotool key "${step%%:*}"
    wait_for "^${step#*:}\\.\$" "the list's item ${step#*:} after ${step%%:*}"
done
echo "mode list: nothing picked read as 未选择; Down, Down, Up read Inscribe, Press, Inscribe"

echo "ORCA CHECK PASSED"
