#!/usr/bin/env python3
"""A second start of the shipped binary while it runs, under Xvfb: the second process ends at
once with exit code 0, the first one goes on, and its window comes back to the front (over a
window that covered it) with the keyboard focus. Once on a private session bus, and once with no
session bus at all, where a socket in the user's runtime folder stands in. The last grab is kept
for people to look at.
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from first_start import Screen, differs, fail, start_xvfb, stop, wait_for, xdotool  # noqa: E402

# Where the covering window lies over the app's window (its region pane, which stays still).
COVER = (450, 60, 300, 300)
PATCH = [(x, y) for x in range(470, 730, 10) for y in range(80, 340, 10)]


def start_bus(folder):
    address = "unix:path=" + os.path.join(folder, "bus")
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--address=" + address],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for("the session bus", lambda: os.path.exists(os.path.join(folder, "bus")), 10)
    return bus, address


def share_alike(a, b):
    """The part of the patch that looks the same on two grabs."""
    same = sum(1 for x, y in PATCH if not differs(a.pixel(x, y), b.pixel(x, y)))
    return same / len(PATCH)


def second_start(binary, display, mode, picture):
    home = tempfile.TemporaryDirectory()
    bus = None
    env = dict(os.environ)
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", TOLVANE_WIFI="simulated",
               XDG_CONFIG_HOME=os.path.join(home.name, "config"),
               XDG_STATE_HOME=os.path.join(home.name, "state"),
               XDG_RUNTIME_DIR=home.name)
    if mode == "bus":
        bus, env["DBUS_SESSION_BUS_ADDRESS"] = start_bus(home.name)
    else:
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(home.name, "no-bus")
    first = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    cover = None
    try:
        window = wait_for("the window", lambda: xdotool(
            env, "search", "--onlyvisible", "--pid", str(first.pid)).stdout.split(), 60)[0]
        time.sleep(2.0)
        alone = Screen(env)
        x, y, w, h = COVER
        cover = subprocess.Popen(["xlogo", "-bg", "#602020", "-fg", "#206020", "-geometry", "%dx%d+%d+%d" % (w, h, x, y)], env=env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        logo = wait_for("the covering window", lambda: xdotool(
            env, "search", "--onlyvisible", "--class", "xlogo").stdout.split())[0]
        xdotool(env, "windowraise", logo)
        xdotool(env, "windowfocus", logo)
        # The pointer then passes over the app, as on the way to a launcher: without a window
        # manager the X server takes a focus request only if it is newer than the last one.
        xdotool(env, "mousemove", "100", "500", "mousemove", "120", "520")
        time.sleep(0.5)
        if xdotool(env, "getwindowfocus").stdout.strip() == window:
            fail(mode + ": the app's window has the focus before the second start")
        if share_alike(alone, Screen(env)) > 0.5:
            fail(mode + ": the covering window does not cover the app")

        started = time.time()
        second = subprocess.run([binary], env=env, capture_output=True, text=True, timeout=60)
        took = time.time() - started
        if second.returncode != 0:
            fail("%s: the second start ended with %d: %s" % (mode, second.returncode,
                                                             second.stderr))
        if took > 15:
            fail("%s: the second start took %.1f s to end" % (mode, took))
        time.sleep(1.0)
        if first.poll() is not None:
            fail(mode + ": the running app ended: " + first.stderr.read().decode())
        wait_for(mode + ": the app's window in front again",
                 lambda: share_alike(alone, Screen(env)) > 0.9, 10)
        focus = xdotool(env, "getwindowfocus").stdout.strip()
        if focus != window:
            fail("%s: the keyboard focus is on %s, not on the app's window %s"
                 % (mode, focus, window))
        Screen(env, keep=picture)
        print("%s: second start ended in %.1f s; the first app's window is in front; grab in %s"
              % (mode, took, picture))
    finally:
        if cover:
            stop(cover)
        stop(first)
        if bus:
            stop(bus)


def main():
    binary, picture = sys.argv[1], sys.argv[2]
    xvfb, display = start_xvfb()
    try:
        for mode in ("bus", "socket"):
            second_start(binary, display, mode, picture)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
