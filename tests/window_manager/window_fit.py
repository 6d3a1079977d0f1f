#!/usr/bin/env python3
"""The main window on one screen at one text size, under a real window manager, read over AT-SPI.

Usage: window_fit.py EXTORA WIDTHxHEIGHT DPI LANGUAGE [SCREENSHOT.png]

Starts an X server of its own (Xvfb) of that size, sets Xft.dpi (what a desktop's text scaling
sets: 120 for 125 %, 192 for 200 %), starts openbox and then EXTORA in a temporary home with
LANGUAGE (for instance C.UTF-8, de_DE.UTF-8), and reads the main window's controls over AT-SPI
once the window manager has framed it: the frame and every shown control must lie inside the
screen's available area (_NET_WORKAREA), and no two controls may overlap. With SCREENSHOT, the
screen is saved there as PNG. Runs inside a D-Bus session of its own (window_fit.sh).
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

CONTROL_ROLES = {"push button", "text", "entry", "list", "label", "progress bar", "status bar"}


def wait_for(what, find, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    print(f"not found in {seconds} s: {what}")
    sys.exit(1)


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def main_window(pid):
    for app in children(pyatspi.Registry.getDesktop(0)):
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for window in children(app):
            if window is not None and window.name == "Extora":
                return window
    return None


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def read_controls(window):
    """The shown controls of the window as (role and name, extents); read again when the bus
    drops a call (a loaded machine), three times at most."""
    for attempt in range(3):
        try:
            controls = []
            for node in children(window):
                if node is None or node.getRoleName() not in CONTROL_ROLES:
                    continue
                if not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                controls.append((f"{node.getRoleName()} {node.name!r}", extents(node)))
            return controls
        except Exception as error:  # a call the bus did not answer
            if attempt == 2:
                raise
            print(f"reading the controls again: {error}")
            time.sleep(1)
    return []


def free_display():
    number = 150
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


def root_property(name):
    out = subprocess.run(["xprop", "-root", name], capture_output=True, text=True).stdout
    return [int(v) for v in out.split("=", 1)[1].replace(",", " ").split()] if "=" in out else []


def frame_extents(title):
    ids = subprocess.run(["xdotool", "search", "--name", f"^{title}$"], capture_output=True,
                         text=True).stdout.split()
    for wid in ids:
        out = subprocess.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], capture_output=True,
                             text=True).stdout
        if "=" in out:
            return [int(v) for v in out.split("=", 1)[1].replace(",", " ").split()]
    return None


def main():
    exe, size, dpi, language = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    screenshot = sys.argv[5] if len(sys.argv) > 5 else None
    display = free_display()
    processes = []
    home = tempfile.mkdtemp(prefix="extora-fit-")
    env = dict(os.environ, DISPLAY=display)
    try:
        processes.append(subprocess.Popen(["Xvfb", display, "-screen", "0", f"{size}x24",
                                           "-nolisten", "tcp", "-noreset"],
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for("the X server", lambda: subprocess.run(["xwininfo", "-root"], env=env,
                                                        capture_output=True).returncode == 0)
        os.environ["DISPLAY"] = display
        subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {dpi}\n", text=True, check=True)
        processes.append(subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL))
        wait_for("the window manager", lambda: root_property("_NET_WORKAREA"))
        os.makedirs(f"{home}/work")
        env.update(HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
                   XDG_DATA_HOME=f"{home}/.local/share", XDG_STATE_HOME=f"{home}/.local/state",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", LC_ALL=language,
                   LANG=language)
        for name in ("LANGUAGE", "QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_QPA_PLATFORMTHEME"):
            env.pop(name, None)
        program = subprocess.Popen([exe], env=env, cwd=f"{home}/work", stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        processes.append(program)
        window = wait_for("the main window", lambda: main_window(program.pid), 60)
        # Framed and placed: two readings half a second apart that agree.
        wait_for("the window's frame", lambda: frame_extents("Extora"))
        last = None
        for _ in range(20):
            now = (extents(window), frame_extents("Extora"))
            if now == last:
                break
            last = now
            time.sleep(0.5)
        # Qt scales its whole window by Xft.dpi / 96 and reports its places over AT-SPI in its
        # own unscaled pixels; the X server's numbers are the screen's.
        factor = int(dpi) / 96
        ax, ay, aw, ah = (v / factor for v in root_property("_NET_WORKAREA")[:4])
        wx, wy, ww, wh = extents(window)
        left, right, top, bottom = (v / factor for v in frame_extents("Extora"))
        failures = []
        frame = (wx - left, wy - top, ww + left + right, wh + top + bottom)
        # Half a pixel of rounding between the two scales.
        if not (frame[0] >= ax - 0.5 and frame[1] >= ay - 0.5 and
                frame[0] + frame[2] <= ax + aw + 0.5 and frame[1] + frame[3] <= ay + ah + 0.5):
            failures.append(f"the frame {frame} is not inside the available area "
                            f"{(ax, ay, aw, ah)}")
        controls = read_controls(window)
        for name, box in controls:
            x, y, w, h = box
            if not (x >= ax - 0.5 and y >= ay - 0.5 and x + w <= ax + aw + 0.5 and
                    y + h <= ay + ah + 0.5):
                failures.append(f"{name} at {box} is not inside the available area")
            if not (x >= wx and y >= wy and x + w <= wx + ww and y + h <= wy + wh):
                failures.append(f"{name} at {box} is not inside the window {(wx, wy, ww, wh)}")
        for i, (a, (x1, y1, w1, h1)) in enumerate(controls):
            for b, (x2, y2, w2, h2) in controls[i + 1:]:
                if x1 < x2 + w2 and x2 < x1 + w1 and y1 < y2 + h2 and y2 < y1 + h1:
                    failures.append(f"{a} {(x1, y1, w1, h1)} overlaps {b} {(x2, y2, w2, h2)}")
        if len(controls) < 16:
            failures.append(f"only {len(controls)} controls shown: {[c[0] for c in controls]}")
        if screenshot:
            subprocess.run(["import", "-window", "root", screenshot], check=True)
        for failure in failures:
            print(f"FAIL {size} at {dpi} dpi, {language}: {failure}")
        print(f"{size} at {dpi} dpi, {language}: window {(wx, wy, ww, wh)} of {factor:g}, "
              f"{len(controls)} controls, {'fails' if failures else 'fits'}")
        return 1 if failures else 0
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()


if __name__ == "__main__":
    sys.exit(main())
