#!/usr/bin/env python3
"""The shipped binary as a new user meets it: started under Xvfb with a fresh settings folder
and the simulated building, driven by real X input (xdotool). It picks a region in the pane
that the first start opens, closes the pane with the command bar's Close button, switches to
the network list with key 3, and checks grabs of the screen: the pane has gone and rows are
drawn. The last grab is kept for people to look at.

Positions are found on the screen itself (the pane's edge, the first region's circle, the Close
icon as the first mark on the command bar), so the test does not depend on label widths.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 800, 760


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x800x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            fail("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


class Screen:
    """One grab of the X screen as rows of (r, g, b)."""

    def __init__(self, env, keep=None):
        xwd = subprocess.run(["xwd", "-root", "-silent"], env=env, check=True,
                             capture_output=True).stdout
        ppm = subprocess.run(["xwdtopnm"], input=xwd, check=True, capture_output=True).stdout
        if keep:
            png = subprocess.run(["pnmtopng"], input=ppm, check=True, capture_output=True).stdout
            with open(keep, "wb") as out:
                out.write(png)
        # A binary PPM: "P6", width, height, maximum, each after white space (comments
        # begin with #), then one white space and the pixels.
        fields, at = [], 0
        while len(fields) < 4:
            while ppm[at:at + 1].isspace():
                at += 1
            if ppm[at:at + 1] == b"#":
                at = ppm.index(b"\n", at) + 1
                continue
            end = at
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[at:end])
            at = end
        if fields[0] != b"P6" or fields[3] not in (b"255", b"65535"):
            fail("unexpected grab format: %r" % fields)
        self.width, self.height = int(fields[1]), int(fields[2])
        # Samples of one or two bytes (most significant first): keep the high byte.
        size = 1 if fields[3] == b"255" else 2
        raw = ppm[at + 1:at + 1 + self.width * self.height * 3 * size]
        self.data = raw if size == 1 else raw[0::2]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def gray(self, x, y):
        r, g, b = self.pixel(x, y)
        return (r * 11 + g * 16 + b * 5) // 32


def differs(a, b, by=40):
    return sum(abs(p - q) for p, q in zip(a, b)) > by


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True)


def stop(process):
    """Ends a process as closing it would, and kills it when that takes too long."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(15)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def wait_for(what, test, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        result = test()
        if result:
            return result
        time.sleep(0.3)
    fail("timed out waiting for " + what)


def main():
    binary, picture = sys.argv[1], sys.argv[2]
    xvfb, display = start_xvfb()
    home = tempfile.TemporaryDirectory()
    env = dict(os.environ)
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", TOLVANE_WIFI="simulated",
               XDG_CONFIG_HOME=os.path.join(home.name, "config"),
               XDG_STATE_HOME=os.path.join(home.name, "state"),
               XDG_RUNTIME_DIR=home.name,
               # A bus of nobody's: an app running in the desktop's session must not take
               # this start over.
               DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(home.name, "no-bus"))
    app = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        window = wait_for("the window", lambda: xdotool(
            env, "search", "--onlyvisible", "--name", "^Tolvane$").stdout.split())[0]
        xdotool(env, "windowsize", window, str(WIDTH), str(HEIGHT))
        xdotool(env, "windowmove", window, "0", "0")
        time.sleep(1.5)

        # The region pane of the first start, along the right edge. Its edge is found on a row
        # below its list, where no label stands between the edge and the window's.
        edge_y = HEIGHT - 70

        def pane_edge():
            screen = Screen(env)
            inside = screen.pixel(WIDTH - 4, edge_y)
            for x in range(WIDTH - 4, 0, -1):
                if differs(screen.pixel(x, edge_y), inside, 12):
                    return (screen, x + 1) if x < WIDTH - 200 else None
            return None
        screen, pane_left = wait_for("the region pane", pane_edge)
        # The circle of the first region: the first dark mark down the column of circles below
        # the pane's caption, which comes first.
        circle_x = None
        for dx in range(4, 60):
            column = [y for y in range(0, 300) if screen.gray(pane_left + dx, y) < 90]
            starts = [y for i, y in enumerate(column) if i == 0 or y - column[i - 1] > 4]
            if len(starts) >= 2:
                circle_x, circle_top = pane_left + dx + 8, starts[1]
                break
        if circle_x is None:
            fail("no region to pick in the pane")

        def pane_gone():
            screen = Screen(env)
            return not differs(screen.pixel(WIDTH - 4, edge_y),
                               screen.pixel(pane_left - 40, edge_y), 12)

        # The Close button is the first mark on the command bar, along the middle of its icons;
        # it is drawn dark once a region is chosen. On a busy machine the app may take the
        # region late: a user whose click did nothing picks the region and clicks Close again.
        bar_y = HEIGHT - 25
        deadline = time.time() + 30
        while True:
            xdotool(env, "mousemove", str(circle_x), str(circle_top + 6), "click", "1")
            close_x = None
            enabled = time.time() + 3
            while close_x is None and time.time() < enabled:
                time.sleep(0.3)
                screen = Screen(env)
                close_x = next((x for x in range(2, pane_left) if screen.gray(x, bar_y) < 90), None)
            if close_x is not None:
                xdotool(env, "mousemove", str(close_x + 4), str(bar_y), "click", "1")
                closing = time.time() + 3
                while time.time() < closing and not pane_gone():
                    time.sleep(0.3)
                if pane_gone():
                    break
            if time.time() > deadline:
                fail("the pane did not close by its Close button" if close_x is not None
                     else "no enabled Close button on the command bar")

        # The list of networks, by key 3; rows of text fill it.
        xdotool(env, "key", "--window", window, "3")

        def rows_drawn():
            screen = Screen(env)
            lines = sum(1 for y in range(80, HEIGHT - 40)
                        if any(screen.gray(x, y) < 110 for x in range(24, 400, 2)))
            return lines > 120
        wait_for("rows of networks", rows_drawn, 40)
        time.sleep(1.0)
        Screen(env, keep=picture)
        print("first start finished by mouse; list drawn; grab in " + picture)
    finally:
        stop(app)
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
