#!/usr/bin/env python3
"""Writes the third-party notices of the Windows build, from the very Qt
source it links statically: every component Qt's own attribution files list,
less those of modules and platforms the build leaves out, each with its
copyright and licence text, then the LGPL and GPL texts.

    third_party_notices.py <qtbase-source> <debian-version> <output>
"""
import glob
import json
import os
import sys

# Components of modules, plugins and platforms that are not in the Windows
# build (see the options in scripts/build-windows), or only build tools.
LEFT_OUT = (
    "cmake/", "src/3rdparty/android/", "src/3rdparty/gradle/", "src/3rdparty/wasm/",
    "src/3rdparty/xcb/", "src/3rdparty/libjpeg/", "src/3rdparty/libpsl/",
    "src/3rdparty/VulkanMemoryAllocator/", "src/3rdparty/forkfd/", "src/3rdparty/pixman/",
    "src/corelib/kernel/", "src/dbus/", "src/network/", "src/gui/opengl/", "src/gui/vulkan/",
    "src/plugins/platforms/cocoa/", "src/testlib/",
)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read().strip()


def attributions(qtbase):
    for path in sorted(glob.glob(os.path.join(qtbase, "**/qt_attribution.json"), recursive=True)):
        relative = os.path.relpath(path, qtbase)
        if relative.startswith(LEFT_OUT) or relative.startswith(("tests/", "examples/")):
            continue
        entries = json.loads(read(path), strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            yield os.path.dirname(path), entry


def licence_texts(folder, entry):
    files = entry.get("LicenseFiles") or [entry.get("LicenseFile")]
    return [read(os.path.join(folder, f)) for f in files if f and os.path.isfile(os.path.join(folder, f))]


def main():
    qtbase, version, output = sys.argv[1:4]
    upstream = version.split("+")[0]
    parts = [f"""Orvandel for Windows: third-party notices

Orvandel's own code is under the MIT License (see LICENSE).

orvandel.exe contains, linked statically, Qt {upstream} (Qt Core, Qt Gui,
Qt Widgets and the Windows platform plugin; copyright The Qt Company Ltd. and
other contributors), used under the GNU Lesser General Public License,
version 3 (LGPL-3.0-only; its text and that of the GPL-3.0 it builds on are
at the end of this file). Portions of this software are copyright (c) The
FreeType Project (www.freetype.org). All rights reserved.

Where Qt's source is: this build uses Debian's qt6-base source package,
version {version}, unchanged: `apt-get source qt6-base={version}` on
Debian 12, or https://snapshot.debian.org/package/qt6-base/{version}/ .

Relinking Orvandel with a modified Qt, as the LGPL allows: Orvandel's
complete source, including scripts/build-windows, is published with it. That
script builds Qt from the source above with the options it lists and links
orvandel.exe against it; put your modified Qt source in its place (or change
the script to build yours) and run the script to get an orvandel.exe linked
with your Qt. The object files of Orvandel that the script builds can be
linked against any compatible static Qt in the same way.

The components below come with Qt and are linked into orvandel.exe too.
"""]
    for folder, entry in attributions(qtbase):
        heading = entry.get("Name", "?")
        if entry.get("Version"):
            heading += " " + entry["Version"]
        block = [heading, "-" * len(heading)]
        if entry.get("QtUsage"):
            block.append(entry["QtUsage"].strip())
        if entry.get("License"):
            block.append("Licence: " + entry["License"].strip())
        if entry.get("Copyright"):
            block.append(entry["Copyright"].strip())
        block += licence_texts(folder, entry)
        parts.append("\n\n".join(block))
    for name in ("LGPL-3.0-only", "GPL-3.0-only"):
        parts.append(f"{name}\n{'-' * len(name)}\n\n" + read(os.path.join(qtbase, "LICENSES", name + ".txt")))
    text = "\n\n\n".join(parts) + "\n"
    with open(output, "w", encoding="utf-8", newline="\r\n") as f:
        f.write(text)


main()
