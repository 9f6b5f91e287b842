#!/usr/bin/env bash
# Checks what a desktop installs: the menu entry and metainfo validate, and
# the .deb that CPack builds holds the binary, the menu entry, every icon,
# the metainfo and the licence with the third-party notices, and declares the Qt runtime, the platform plugin and a CJK font,
# and recommends the Wayland platform plugin.
#   check.sh <source-dir> <build-dir>
set -euo pipefail
source_dir=$1 build_dir=$2
app=org.orvandel.Orvandel
fail() { echo "FAIL: $*"; exit 1; }

desktop-file-validate "$source_dir/packaging/$app.desktop" || fail "menu entry does not validate"
appstreamcli validate --no-net "$source_dir/packaging/$app.metainfo.xml" || fail "metainfo does not validate"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build_dir" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/orvandel_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-wqy-microhei; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done

recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
grep -qw "qt6-wayland" <<<"$recommends" || fail "the package does not recommend qt6-wayland"

dpkg-deb -x "$deb" "$work/root"
expected=(
    usr/bin/orvandel
    usr/share/applications/$app.desktop
    usr/share/metainfo/$app.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$app.svg
    usr/share/doc/orvandel/LICENSE
    usr/share/doc/orvandel/THIRD-PARTY-NOTICES.txt
)
for size in 16 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app.png")
done
for file in "${expected[@]}"; do
    [[ -e "$work/root/$file" ]] || fail "the package lacks /$file"
done
[[ -x "$work/root/usr/bin/orvandel" ]] || fail "/usr/bin/orvandel is not executable"

# The menu entry starts the packaged binary and names the packaged icon.
entry="$work/root/usr/share/applications/$app.desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[[ -x "$work/root/usr/bin/$exec_name" ]] || fail "Exec=$exec_name is not in /usr/bin"
[[ "$icon_name" == "$app" ]] || fail "Icon=$icon_name is not the packaged icon"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" \
    "$work/root/usr/share/metainfo/$app.metainfo.xml" || fail "metainfo does not launch the menu entry"
grep -q "MIT License" "$work/root/usr/share/doc/orvandel/LICENSE" || fail "the licence is not MIT"
grep -q "GNU Lesser General Public License" "$work/root/usr/share/doc/orvandel/THIRD-PARTY-NOTICES.txt" \
    || fail "the notices do not name Qt's licence"
echo "packaging: OK ($(basename "$deb"))"
