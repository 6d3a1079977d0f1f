#!/usr/bin/env python3
"""Reads both windows of the real program the way a screen reader does, over AT-SPI.

Usage: atspi_tree.py EXTORA [--print]

Starts EXTORA in a temporary home, finds its main window in the accessibility tree, opens the
folder chooser with the folder "Refer" button's own action, and checks both windows: every node
that can take the focus or has the role of a control (shown or hidden) has a name and a role that
a screen reader knows, no two buttons of a window share a name, both "Refer" buttons say what
they choose, and the chooser's combo box exposes its entries, each named. A second run over a
folder with a taken name checks that a failed line of the preview carries its reason as its
description. A third run moves the focus through the main window with Tab (exactly one
accessible focused at every step) and starts a preview with Space: between the key and the
preview's message the focus moves once, to the result list. With --print (or
EXTORA_ATSPI_PRINT=1) it prints the tree as it reads it, one node a line: its role and name,
indented by depth. Runs inside its own X server and D-Bus session (run.sh), keys pressed with
xdotool; exit 77 when pyatspi is missing, so that the test is skipped.
"""
import os
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
except ImportError:
    print("pyatspi is not installed: skipped")
    sys.exit(77)
from gi.repository import GLib

CONTROL_ROLES = {
    "push button", "text", "entry", "combo box", "list", "list item", "tree", "tree table",
    "table cell", "progress bar", "check box", "radio button", "menu item",
}
# What AT-SPI reports for an object whose role it does not know.
UNKNOWN_ROLES = {"", "unknown", "invalid"}


def wait_for(what, find, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    print(f"not found in {seconds} s: {what}")
    sys.exit(1)


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    if node is None:
        return out
    out.append((depth, node))
    # The tree's rows and the list's items can be many; their first few show the form.
    kids = children(node)
    if node.getRoleName() in ("tree", "tree table", "list", "table"):
        kids = kids[:12]
    for child in kids:
        walk(child, depth + 1, out)
    return out


def check_window(title, window, window_role, show):
    if show:
        print(f"== {title}")
    failures = []
    if window.getRoleName() != window_role:
        failures.append(f"{title}: the window's role is {window.getRoleName()!r}, not"
                        f" {window_role!r}")
    buttons = set()
    for depth, node in walk(window):
        role = node.getRoleName() or ""
        name = (node.name or "").strip()
        states = node.getState()
        if show:
            hidden = "" if states.contains(pyatspi.STATE_SHOWING) else " (hidden)"
            print(f"{'  ' * depth}[{role}] {node.name or ''!r}{hidden}")
        if not (states.contains(pyatspi.STATE_FOCUSABLE) or role in CONTROL_ROLES):
            continue
        where = f"{title}: {name or 'a control without a name'!r} in {node.parent.name or ''!r}"
        if role in UNKNOWN_ROLES:
            failures.append(f"{where} has no role a screen reader knows ({role!r})")
        if not name:
            failures.append(f"{where} is a {role!r} without a name")
        if role == "push button" and name:
            if name in buttons:
                failures.append(f"{where} is the second button of that name")
            buttons.add(name)
    return failures


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def window_named(app, predicate):
    for window in children(app):
        if window is not None and predicate(window):
            return window
    return None


def find(node, predicate):
    for _, n in walk(node):
        if predicate(n):
            return n
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "Press", "click"):
            action.doAction(i)
            return
    action.doAction(0)


def check_reasons(exe, env):
    """A failed line's reason is its list item's description, after a preview: one program run
    over a folder where the second entry's new name is taken."""
    home = tempfile.mkdtemp(prefix="extora-atspi-reasons-")
    folder = f"{home}/work"
    os.makedirs(folder)
    os.makedirs(f"{home}/.config/extora")
    for name in ("a.001", "a001.hgl"):
        open(f"{folder}/{name}", "w").close()
    with open(f"{home}/.config/extora/Extora.par", "w", newline="") as par:
        par.write(f"{folder}\r\n001\r\nhgl\r\n\r\n")
    env = dict(env, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
               XDG_DATA_HOME=f"{home}/.local/share", XDG_STATE_HOME=f"{home}/.local/state")
    program = subprocess.Popen([exe], env=env, cwd=folder)
    failures = []
    try:
        app = wait_for("the program in the accessibility tree", lambda: application(program.pid))
        window = wait_for("the main window",
                          lambda: window_named(app, lambda w: w.name == "Extora"))
        preview = wait_for("the Preview button", lambda: find(
            window, lambda n: n.getRoleName() == "push button" and n.name == "Preview"))
        press(preview)
        # The preview's message, answered.
        ok = wait_for("the preview's message", lambda: next(
            (n for w in children(app) if w is not None
             for _, n in walk(w) if n.getRoleName() == "push button" and n.name == "OK"), None))
        press(ok)
        items = wait_for("the failed line", lambda: [
            n for _, n in walk(window)
            if n.getRoleName() in ("list item", "table cell") and (n.name or "").startswith("* ")])
        description = items[0].description or ""
        if "a001.hgl already exists" not in description:
            failures.append(f"reasons: the failed line {items[0].name!r} is described as"
                            f" {description!r}")
        cancel = find(window, lambda n: n.getRoleName() == "push button" and n.name == "Cancel")
        if cancel is not None:
            press(cancel)
        program.wait(timeout=20)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    return failures


def top_window(node):
    """The window (frame or dialog) that holds node."""
    while node is not None and node.getRoleName() not in ("frame", "dialog", "alert"):
        node = node.parent
    return node


def pump(seconds):
    """Lets the AT-SPI events that arrived be delivered to the listeners."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def key(name):
    """A key pressed on the keyboard (XTest), into the window that has the input focus."""
    subprocess.run(["xdotool", "key", name], check=True)


def focused_nodes(window):
    return [n for _, n in walk(window) if n.getState().contains(pyatspi.STATE_FOCUSED)]


def describe(node):
    return f"[{node.getRoleName()}] {node.name or ''!r}"


def check_focus(exe, env):
    """Moves the focus through the main window with Tab, where at every step exactly one
    accessible reports the focused state, then starts a preview with Space on its button: the
    focus moves once between the key and the preview's message, to the result list."""
    home = tempfile.mkdtemp(prefix="extora-atspi-focus-")
    folder = f"{home}/work"
    os.makedirs(folder)
    os.makedirs(f"{home}/.config/extora")
    # Enough entries that the run shows its progress (and disables its controls) for a while.
    for i in range(3000):
        open(f"{folder}/f{i}.001", "w").close()
    with open(f"{home}/.config/extora/Extora.par", "w", newline="") as par:
        par.write(f"{folder}\r\n001\r\nhgl\r\n\r\n")
    env = dict(env, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
               XDG_DATA_HOME=f"{home}/.local/share", XDG_STATE_HOME=f"{home}/.local/state")
    program = subprocess.Popen([exe], env=env, cwd=folder)
    failures = []
    arrivals = []

    def on_focus(event):
        if event.detail1 == 1:
            arrivals.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    try:
        app = wait_for("the program in the accessibility tree", lambda: application(program.pid))
        window = wait_for("the main window",
                          lambda: window_named(app, lambda w: w.name == "Extora"))
        # No window manager here gives the window the input focus.
        subprocess.run(["xdotool", "search", "--sync", "--pid", str(program.pid), "--name",
                        "^Extora$", "windowfocus", "--sync"], check=True, timeout=30)
        wait_for("the main window to be active",
                 lambda: True if window.getState().contains(pyatspi.STATE_ACTIVE) else None)
        steps = sum(1 for _, n in walk(window) if n.getState().contains(pyatspi.STATE_FOCUSABLE))
        on_preview = False
        for step in range(steps + 1):
            key("Tab")
            pump(0.3)
            focused = focused_nodes(window)
            if len(focused) != 1:
                failures.append(f"focus: after Tab {step + 1}, focused:"
                                f" {[describe(n) for n in focused]}")
                continue
            if focused[0].getRoleName() == "push button" and focused[0].name == "Preview":
                on_preview = True
                break
        if not on_preview:
            failures.append("focus: Tab never reached the Preview button")
            return failures
        arrivals.clear()
        key("space")
        ok = wait_for("the preview's message", lambda: next(
            (n for w in children(app) if w is not None and w.getRoleName() != "frame"
             for _, n in walk(w) if n.getRoleName() == "push button" and n.name == "OK"), None))
        pump(0.3)
        # The message's own focus is not the run's.
        moves = [n for n in arrivals
                 if top_window(n) is not None and top_window(n).getRoleName() == "frame"]
        if len(moves) != 1 or moves[0].getRoleName() != "list":
            failures.append(f"focus: a preview started with Space moved the focus to"
                            f" {[describe(n) for n in moves]}, not once to the result list")
        press(ok)
        cancel = find(window, lambda n: n.getRoleName() == "push button" and n.name == "Cancel")
        if cancel is not None:
            press(cancel)
        program.wait(timeout=20)
    finally:
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
        if program.poll() is None:
            program.kill()
            program.wait()
    return failures


def main():
    exe = os.path.abspath(sys.argv[1])
    show = "--print" in sys.argv[2:] or os.environ.get("EXTORA_ATSPI_PRINT") == "1"
    home = tempfile.mkdtemp(prefix="extora-atspi-")
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=f"{home}/.config", XDG_DATA_HOME=f"{home}/.local/share",
               XDG_STATE_HOME=f"{home}/.local/state", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8", LANG="C.UTF-8")
    env.pop("LANGUAGE", None)
    os.makedirs(f"{home}/work")
    program = subprocess.Popen([exe], env=env, cwd=f"{home}/work")
    failures = []
    try:
        app = wait_for("the program in the accessibility tree", lambda: application(program.pid))
        main_window = wait_for("the main window",
                               lambda: window_named(app, lambda w: w.name == "Extora"))
        failures += check_window("main window", main_window, "frame", show)
        # Both "Refer" buttons say what they choose.
        refers = sorted(n.name for _, n in walk(main_window)
                        if n.getRoleName() == "push button" and (n.name or "").startswith("Refer"))
        if len(refers) != 2 or not all(name.startswith("Refer: ") for name in refers):
            failures.append(f"main window: \"Refer\" buttons that do not say what they choose:"
                            f" {refers}")
        refer = find(main_window, lambda n: n.getRoleName() == "push button"
                     and n.name.startswith("Refer: folder"))
        if refer is None:
            failures.append("main window: no folder \"Refer\" button named for what it chooses")
        else:
            press(refer)
            chooser = wait_for("the folder chooser", lambda: window_named(
                app, lambda w: w.name == "フォルダーの選択"))
            # The tree fills once the dialog is up.
            time.sleep(1.0)
            failures += check_window("folder chooser", chooser, "dialog", show)
            # A hidden header's column is read out all the same: it is named as the tree is.
            for _, node in walk(chooser):
                if node.getRoleName() in ("column header", "table column header") and \
                        (node.name or "").strip() in ("", "1"):
                    failures.append(f"folder chooser: a column header named {node.name!r}")
            combo = find(chooser, lambda n: n.getRoleName() == "combo box")
            entries = [n for _, n in walk(combo)[1:] if n.getRoleName() == "list item"] if combo else []
            if not entries:
                failures.append("folder chooser: no combo box, or one that exposes no entries")
            elif any(not (e.name or "").strip() for e in entries):
                failures.append("folder chooser: a combo box entry without a name")
            cancel = find(chooser, lambda n: n.getRoleName() == "push button" and n.name == "取消")
            if cancel is not None:
                press(cancel)
                wait_for("the chooser to close", lambda: None if window_named(
                    app, lambda w: w.name == "フォルダーの選択" and
                    w.getState().contains(pyatspi.STATE_SHOWING)) else True)
        cancel = find(main_window, lambda n: n.getRoleName() == "push button" and n.name == "Cancel")
        if cancel is not None:
            press(cancel)
        program.wait(timeout=20)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    failures += check_reasons(exe, env)
    failures += check_focus(exe, env)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
