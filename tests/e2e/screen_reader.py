#!/usr/bin/python3
"""Reads the running program over AT-SPI, as a screen reader such as Orca
does, and checks that it is told what the screen shows: the splash countdown
focused and announced as it counts, a statement piece named by its caption, the mode
button renamed (and the rename announced) when pressed, and an output box
that is read-only, and blanked slot brackets that are not exposed as showing.

Runs inside its own session bus (dbus-run-session) on an X display:
    screen_reader.py <orvandel binary>
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib


def fail(message):
    print(f"AT-SPI check FAILED: {message}", file=sys.stderr)
    sys.exit(1)


def turn_on_screen_reader_support():
    """What a screen reader does when it starts: it switches on the desktop's
    accessibility, which toolkits watch for."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, find, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        pump(0.1)
    fail(f"no {what} within {seconds} s")


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a is not None and a.getRole() == role and a.name == name)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def press_button(button):
    action = button.queryAction()
    action.doAction(next(i for i in range(action.nActions) if action.getName(i).lower() == "press"))


def blank_labels(root, at_least):
    """The labels that show no caption, once there are at least so many."""
    try:
        found = pyatspi.findAllDescendants(
            root, lambda a: a is not None and a.getRole() == pyatspi.ROLE_LABEL and a.name == "")
    except TypeError:
        return None  # a child went away while the tree was walked (the notice closing): look again
    return found if len(found) >= at_least else None


def main():
    program = sys.argv[1]
    turn_on_screen_reader_support()
    heard = []  # (role, new name, focused) of every name change announced
    pyatspi.Registry.registerEventListener(
        lambda event: heard.append((event.source.getRole(), event.source.name,
                                    event.source.getState().contains(pyatspi.STATE_FOCUSED))),
        "object:property-change:accessible-name")
    focused = []  # (role, name) of everything that took the focus
    pyatspi.Registry.registerEventListener(
        lambda event: event.detail1 and focused.append((event.source.getRole(), event.source.name)),
        "object:state-changed:focused")

    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program], env=environment, stderr=subprocess.DEVNULL)
    try:
        check(process, heard, focused)
    finally:
        process.kill()
        process.wait()
    print("AT-SPI: a screen reader is told what the screen shows")


def check(process, heard, focused):
    app = wait_for("application on the accessibility bus", lambda: application(process.pid))

    # The splash counts 3-2-1-0, then the main window comes; every new
    # caption of the countdown is announced as its name.
    removal = wait_for("main window", lambda: find(app, pyatspi.ROLE_LABEL, "recipes.remove"))
    counts = [(name, has_focus) for role, name, has_focus in heard
              if role == pyatspi.ROLE_LABEL and name in ("3", "2", "1", "0")]
    countdown = [name for name, _ in counts]
    if countdown[-2:] != ["1", "0"]:
        fail(f"the splash countdown was announced as {countdown}")
    # A screen reader presents the name changes of the focused control.
    if not any(has_focus for _, has_focus in counts) and not any(
            role == pyatspi.ROLE_LABEL and name in ("3", "2", "1", "0") for role, name in focused):
        fail(f"the splash countdown never had the focus; focused: {focused}")
    print(f"splash countdown focused and announced: {' '.join(countdown)}")

    if removal.description != "删除合成 语句片段":
        fail(f"'recipes.remove' is described as '{removal.description}'")
    if not showing(removal):
        fail("'recipes.remove' is not showing")
    print("label named 'recipes.remove', described '删除合成 语句片段'")

    mode = find(app, pyatspi.ROLE_PUSH_BUTTON, "切换无序合成")
    if mode is None:
        fail("no button named '切换无序合成'")
    head = find(app, pyatspi.ROLE_LABEL, "recipes.addShaped(")
    if head is None:
        fail("no label named 'recipes.addShaped('")
    heard.clear()
    press_button(mode)
    wait_for("announced rename of the mode button",
             lambda: any(role == pyatspi.ROLE_PUSH_BUTTON and name == "切换有序合成"
                         for role, name, _ in heard))
    if mode.name != "切换有序合成":
        fail(f"the mode button is named '{mode.name}' after the switch")
    if head.name != "recipes.addShapeless(":
        fail(f"the head piece is named '{head.name}' after the switch")
    print("mode button renamed '切换有序合成' and announced; head piece 'recipes.addShapeless('")

    # Back in shaped mode, the twelve slot brackets inside the grid's rows
    # are blank (only the row brackets show), also after a click: a blank
    # label is not showing.
    press_button(mode)
    wait_for("the mode button named '切换无序合成' again", lambda: mode.name == "切换无序合成")
    output_button = pyatspi.findDescendant(
        app, lambda a: a is not None and a.getRole() == pyatspi.ROLE_PUSH_BUTTON
        and a.name == "输出语句" and a.description == "添加有序合成 生成本行的语句")
    if output_button is None:
        fail("no '输出语句' button described '添加有序合成 生成本行的语句'")
    press_button(output_button)
    press_button(wait_for("notice's '确定'", lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "确定")))
    blank = wait_for("blanked brackets", lambda: blank_labels(app, 12))
    shown = [label for label in blank if showing(label)]
    if shown:
        fail(f"{len(shown)} blank labels are exposed as showing")
    print(f"{len(blank)} blanked labels, none exposed as showing")

    output = find(app, pyatspi.ROLE_TEXT, "删除合成 语句输出框") or \
        find(app, pyatspi.ROLE_ENTRY, "删除合成 语句输出框")
    if output is None:
        fail("no output box named '删除合成 语句输出框'")
    states = output.getState()
    if states.contains(pyatspi.STATE_EDITABLE) or not states.contains(pyatspi.STATE_READ_ONLY):
        fail("the output box is exposed as editable")
    try:
        output.queryEditableText()
        fail("the output box offers editable text")
    except NotImplementedError:
        pass
    print("output box read-only")


if __name__ == "__main__":
    main()
