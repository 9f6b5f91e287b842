#!/usr/bin/env bash
# Starts the built program as a user would, on a real X display (Xvfb, xcb),
# and checks: the splash shows and closes, the main window appears, the
# crafting-table worked example typed and published reaches the X clipboard
# as another program (xclip) reads it, a page opened from the menu blocks
# the main window and closes, no file is written in the working and home
# folders, and no network connection is opened beyond the display.
#   e2e.sh <orvandel binary>
set -euo pipefail
program=$(realpath "$1")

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
expected='recipes.addShaped(<mod:plate>*4,[[<mod:ingot>],null,[<mod:ingot>],null,[<mod:gear>],null,null,null,null]);'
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
echo "E2E PASSED"
