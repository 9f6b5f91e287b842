#!/usr/bin/env bash
# Starts the built program as a user would, on a real X display (Xvfb, xcb),
# and checks: the splash shows and closes, the main window appears, the
# crafting-table worked example typed and published reaches the X clipboard
# as another program (xclip) reads it, a page opened from the menu blocks
# the main window and closes, no file is written in the working and home
# folders, no network connection is opened beyond the display, and, where
# the AT-SPI tools are installed, a screen reader hears what the screen shows.
#   e2e.sh <orvandel binary>
set -euo pipefail
program=$(realpath "$1")
e2e_dir=$(dirname "$(realpath "$0")")

if [[ -z "${ORVANDEL_E2E_INNER:-}" ]]; then
    export ORVANDEL_E2E_INNER=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

fail() { echo "E2E FAILED: $*" >&2; exit 1; }
work=$(mktemp -d) home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work" "$home"' EXIT
snapshot() { (cd "$1" && find . -printf '%p %s %T@\n' | sort); }
before_work=$(snapshot "$work") before_home=$(snapshot "$home")

cd "$work"
HOME="$home" QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
pid=$!

# Waits up to 15 s for a visible window whose title matches, prints its id.
wait_window() {
    local id
    for _ in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
size_of() { xdotool getwindowgeometry "$1" 2>/dev/null | awk '/Geometry/ {print $2}' || true; }
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

splash=$(wait_window '^Orvandel$') || fail "no splash"
[[ $(size_of "$splash") == 509x298 ]] || fail "the first window is not the splash: $(size_of "$splash")"
main=
for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name '^Orvandel$' 2>/dev/null || true); do
        [[ $(size_of "$id") == 600x* ]] && main=$id
    done
    [[ -n "$main" ]] && break
    sleep 0.1
done
[[ -n "$main" ]] || fail "the main window did not appear"
visible_splash=$(xdotool search --onlyvisible --name '^Orvandel$' | wc -l)
[[ $visible_splash -eq 1 ]] || fail "the splash is still up beside the main window"
echo "splash shown and closed; main window up"

eval "$(xdotool getwindowgeometry --shell "$main")"
menu=$((HEIGHT - 309)) # the client area lies below the menu bar
at() { xdotool mousemove $((X + $1)) $((Y + menu + $2)) click 1; }
type_at() { at "$1" "$2"; xdotool type --delay 5 "$3"; }

type_at 131 147 '<mod:plate>'
type_at 214 148 '4'
type_at 264 148 '<mod:ingot>'
type_at 474 147 '<mod:ingot>'
type_at 369 180 '<mod:gear>'
at 180 236 # 输出语句
expected='recipes.addShaped(<mod:plate>*4,[[<mod:ingot>,null,<mod:ingot>],[null,<mod:gear>,null],[null,null,null]]);'
wait_window '^信息：$' >/dev/null || fail "no notice after publishing"
[[ "$(clipboard)" == "$expected" ]] || fail "clipboard holds '$(clipboard)'"
echo "xclip read the statement: $expected"
xdotool key Return
sleep 0.3

# A page from the menu: "关于" -> "作者".
xdotool mousemove $((X + 60)) $((Y + menu / 2)) click 1
sleep 0.3
xdotool key Down Return
page=$(wait_window '^Orvandel - 作者信息$') || fail "the author page did not open"
echo "author page open"
echo -n 'kept' | xclip -selection clipboard
# The main window's first 输出语句 (client 368,6 56x40) shows above the page:
# pressed there, a main window that is not blocked shows "请先填写。".
spot_x=396 spot_y=12
eval "$(xdotool getwindowgeometry --shell --prefix PAGE_ "$page")"
(( X + spot_x < PAGE_X || X + spot_x >= PAGE_X + PAGE_WIDTH
   || Y + menu + spot_y < PAGE_Y || Y + menu + spot_y >= PAGE_Y + PAGE_HEIGHT )) \
    || fail "the page covers the spot where the main window is clicked"
at "$spot_x" "$spot_y"
sleep 0.5
visible '^信息：$' && fail "the main window answered while a page was open"
[[ "$(clipboard)" == kept ]] || fail "the blocked main window touched the clipboard"
echo "main window blocked while the page is open"
xdotool windowactivate --sync "$page" 2>/dev/null || xdotool windowfocus --sync "$page"
xdotool key Escape
for _ in $(seq 50); do visible '^Orvandel - 作者信息$' || break; sleep 0.1; done
visible '^Orvandel - 作者信息$' && fail "the page did not close"
echo "page closed"
at "$spot_x" "$spot_y" # the same spot answers once the main window is free
wait_window '^信息：$' >/dev/null || fail "the spot clicked while the page was open is no button"
xdotool key Return

# Sockets other than the display's unix socket.
inodes=$(find /proc/$pid/fd -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n' | sort -u)
for inode in $inodes; do
    if awk -v i="$inode" '$10 == i' /proc/net/tcp /proc/net/tcp6 /proc/net/udp /proc/net/udp6 | grep -q .; then
        fail "a network socket is open (inode $inode)"
    fi
done
echo "no network connection"

kill "$pid"; wait "$pid" 2>/dev/null || true
[[ "$(snapshot "$work")" == "$before_work" ]] || fail "the working folder changed"
[[ "$(snapshot "$home")" == "$before_home" ]] || fail "the home folder changed: $(cd "$home" && find .)"
echo "no file written"
# Without a session bus: no bus address in the environment and dbus-launch
# installed, where D-Bus would autolaunch a bus daemon that writes under HOME
# and outlives the program. Orvandel does without one. A list pasted with the
# middle button (the primary selection) reaches the statement on one line.
# Afterwards: nothing new under HOME, the working folder or the runtime
# folder, no process of its own left running, and no Unix socket but the
# display's.
command -v dbus-launch >/dev/null || echo "note: dbus-launch is not installed; the no-bus run cannot show autolaunch"
nobus=$(mktemp -d)
mkdir -m 700 "$nobus/home" "$nobus/work" "$nobus/runtime"
nobus_token="orvandel-e2e-$$-$RANDOM"
nobus_before=$(snapshot "$nobus")
env -C "$nobus/work" -u DBUS_SESSION_BUS_ADDRESS HOME="$nobus/home" XDG_RUNTIME_DIR="$nobus/runtime" \
    ORVANDEL_E2E_RUN="$nobus_token" QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
nobus_pid=$!
primary_pid=
nobus_fail() {
    kill "$nobus_pid" $primary_pid 2>/dev/null || true
    rm -rf "$nobus"
    fail "without a session bus: $*"
}
nobus_main=
for _ in $(seq 150); do
    for id in $(xdotool search --onlyvisible --pid "$nobus_pid" --name '^Orvandel$' 2>/dev/null || true); do
        [[ $(size_of "$id") == 600x* ]] && nobus_main=$id
    done
    [[ -n "$nobus_main" ]] && break
    sleep 0.1
done
[[ -n "$nobus_main" ]] || nobus_fail "the main window did not appear"
printf '<a:b>,\n<c:d>\n' | xclip -quiet -selection primary >/dev/null 2>&1 &
primary_pid=$!
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$nobus_main")"
client_y=$((Y + HEIGHT - 309))
xdotool mousemove $((X + 255)) $((client_y + 28)) click 2 # 删除合成's item box
xdotool mousemove $((X + 396)) $((client_y + 26)) click 1 # its 输出语句
wait_window '^信息：$' >/dev/null || nobus_fail "no notice after publishing"
[[ "$(clipboard)" == 'recipes.remove(<a:b>, <c:d>);' ]] || nobus_fail "the clipboard holds '$(clipboard)'"
echo "a middle-click paste of two lines reached the statement on one line"
xdotool key Return
kill "$primary_pid" 2>/dev/null || true

echo "Unix sockets of Orvandel (local, peer):"
display_number=${DISPLAY#*:}
display_socket="/tmp/.X11-unix/X${display_number%%.*}"
own=$(ss -xpn | grep "pid=$nobus_pid," || true)
while read -r _ _ _ _ _ local _ peer _; do
    [[ -n "$peer" ]] || continue
    peer_name=$(ss -xan | awk -v p="$peer" '$6 == p {print $5}' | head -n 1)
    echo "  $local -> ${peer_name:-?} $peer"
    [[ "$peer_name" == "$display_socket" || "$peer_name" == "@$display_socket" ]] ||
        nobus_fail "a Unix socket to something other than the display: ${peer_name:-unnamed} $peer"
done <<<"$own"
[[ -n "$own" ]] || nobus_fail "ss lists no socket of Orvandel, not even the display's"

kill "$nobus_pid"; wait "$nobus_pid" 2>/dev/null || true
sleep 0.5
left=$(grep -lz "ORVANDEL_E2E_RUN=$nobus_token" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true)
if [[ -n "$left" ]]; then
    ps -o pid=,args= -p "${left//$'\n'/,}" >&2 || true
    kill $left 2>/dev/null || true
    nobus_fail "processes left behind"
fi
[[ "$(snapshot "$nobus")" == "$nobus_before" ]] || nobus_fail "files written: $(cd "$nobus" && find . -mindepth 2)"
rm -rf "$nobus"
echo "without a session bus: no bus started, nothing written, no process left"



# What a screen reader is told, read over AT-SPI as Orca reads it, where the
# tools are installed: on a session bus and in a home of its own, since the
# accessibility bus keeps its socket and settings there.
if command -v dbus-run-session >/dev/null && [[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ]] \
    && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    a11y_home=$(mktemp -d) status=0
    HOME="$a11y_home" XDG_RUNTIME_DIR="$a11y_home" dbus-run-session -- \
        /usr/bin/python3 "$e2e_dir/screen_reader.py" "$program" \
        >"$a11y_home/log" 2>&1 || status=$?
    grep -v '^dbus-daemon\|^SpiRegistry' "$a11y_home/log" || true
    rm -rf "$a11y_home"
    [[ $status -eq 0 ]] || fail "a screen reader is not told what the screen shows"
else
    echo "AT-SPI check skipped: dbus-run-session, at-spi2-core or python3-pyatspi missing"
fi
echo "E2E PASSED"
