#!/usr/bin/env python3
"""Runs the app on a Wi-Fi scenario for a fixed time and reports what it costs.

The app runs under its own Xvfb display with fresh settings (a region chosen, so it goes
straight to its tabs). After a warm-up it is switched to the tab asked for (a click on its
button), and its CPU time and resident memory are read from /proc over the measured window.

    scripts/idle-cost.py --tab analyze --seconds 60            # the built-in building
    scripts/idle-cost.py --tab network --aps 1000 --seconds 60 # a generated site
    scripts/idle-cost.py --tab each --seconds 60               # each tab in turn
    scripts/idle-cost.py --tab network --aps 1000 --frames     # and frame times while scrolling
    scripts/idle-cost.py --table --seconds 20 --repeat 3       # every tab at both sites, targets

Prints one line per tab: CPU in % of one core (averaged over the window), resident memory
at the end and its peak, in MB. With --frames, Qt Quick's frame timing is switched on and a
second line gives the frames drawn during the window (and, on the network tab, while the list
is scrolled down and up with the wheel): how many, and the longest, in ms.

With --table, each tab is left at rest at the built-in building and at a generated site of
--table-aps access points (1,000 by default), each run --repeat times in a fresh app; the table
gives the median CPU and the largest RSS of the runs beside the targets, and the script exits
with status 1 when a target is missed. CPU is the process's CPU time over wall time, which a
loaded machine disturbs less than frame rates, but not entirely: the load average of the
machine is printed with it.
"""

import argparse
import json
import os
import random
import re
import statistics
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Where the tab buttons sit in the window's top bar, and their keyboard shortcuts.
TAB_BUTTONS = {"analyze": (88, 30), "channel": (172, 30), "network": (249, 30)}
TAB_KEYS = {"analyze": "1", "channel": "2", "network": "3"}


def site(count, seed=4711):
    """A scenario of `count` access points on both bands, signals drifting from scan to scan."""
    rng = random.Random(seed)
    high = [5180, 5200, 5220, 5240, 5260, 5280, 5300, 5320, 5500, 5520, 5540, 5560, 5580,
            5600, 5620, 5640, 5660, 5680, 5700, 5720, 5745, 5765, 5785, 5805, 5825]
    networks = {}
    for i in range(count):
        low = i % 3 != 2
        networks["ap%d" % i] = {
            "ssid": "" if i % 17 == 0 else "Net-%d" % (i // 3),
            "bssid": "02:%02x:%02x:%02x:%02x:%02x" % (i >> 8 & 255, i & 255, rng.randrange(256),
                                                     rng.randrange(256), rng.randrange(256)),
            "dbm": rng.randrange(-92, -30),
            "frequencyMhz": 2412 + 5 * rng.randrange(13) if low else rng.choice(high),
            "widthMhz": 20 if low else 80,
            "phy": "HT" if low else "Vht",
            "security": {"auth": "RsnaPsk", "enc": "Ccmp"} if i % 11 else None,
            "uptimeS": 3600 + 37 * i,
        }
    scans = []
    for _ in range(4):
        scans.append({"networks": [
            {"ref": name, "dbm": max(-95, min(-25, entry["dbm"] + rng.randrange(-3, 4)))}
            for name, entry in networks.items()]})
    return {
        "format": 1,
        "name": "%d access points" % count,
        "networks": networks,
        # Connected to the first network, so that the analyze tab shows its dashboard.
        "adapters": [{"id": "sim0", "name": "Simulated Wi-Fi", "interface": "wlan0",
                      "scanDurationMs": 2000,
                      "connected": {"bssid": networks["ap1"]["bssid"],
                                    "addresses": [{"address": "192.168.1.57", "prefix": 24}],
                                    "linkSpeedMbps": 300},
                      "timeline": {"end": "loop", "scans": scans}}],
    }


def proc_times(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def proc_memory(pid):
    values = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0]) / 1024.0
    return values.get("VmRSS", 0.0), values.get("VmHWM", 0.0)


def scroll(env, seconds):
    """Scrolls the list with the wheel, down for half the time and back up."""
    subprocess.run(["xdotool", "mousemove", "400", "400"], env=env, check=False)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        button = "5" if end - time.monotonic() > seconds / 2 else "4"
        subprocess.run(["xdotool", "click", button], env=env, check=False)
        time.sleep(0.05)


# Targets at rest: CPU in % of one core per (site, tab), RSS in MB per site; None: none set.
CPU_TARGETS = {("default", "analyze"): 2.0, ("default", "channel"): 2.0,
               ("default", "network"): 2.0, ("aps", "channel"): 6.0}
RSS_TARGETS = {"aps": 120.0}


def measure(args, wifi, tabs, work):
    """Starts the app on `wifi`, shows each tab in turn and returns one result per tab."""
    xvfb = app = None
    results = []
    try:
        config = os.path.join(work, "config", "tolvane")
        os.makedirs(config, mode=0o700, exist_ok=True)
        with open(os.path.join(config, "settings.json"), "w") as f:
            json.dump({"lastLocation": {"type": "string", "value": "EU"}}, f)
        os.chmod(os.path.join(config, "settings.json"), 0o600)

        xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1280x800x24", "-nolisten",
                                 "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        if xvfb.poll() is not None:
            sys.exit("Xvfb could not start on %s (is the display in use?)" % args.display)
        env = dict(os.environ, DISPLAY=args.display, QT_QPA_PLATFORM="xcb", TOLVANE_WIFI=wifi,
                   XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_STATE_HOME=os.path.join(work, "state"),
                   XDG_CACHE_HOME=os.path.join(work, "cache"))
        if args.frames:
            env["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop=true"
        log_path = os.path.join(work, "app.log")
        app = subprocess.Popen([args.app], env=env, stdout=subprocess.DEVNULL,
                               stderr=open(log_path, "w"))
        time.sleep(args.warmup)

        for tab in tabs:
            x, y = TAB_BUTTONS[tab]
            # The key as well: a click that comes while the window is still busy can be lost, and a
            # notice above the tabs (the simulated networks') moves them down.
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1",
                            "mousemove", "700", "500", "key", TAB_KEYS[tab]],
                           env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=10, check=False)
            time.sleep(2.0)
            if app.poll() is not None:
                with open(log_path) as log:
                    sys.stderr.write(log.read()[-4000:])
                sys.exit("the app ended early (exit %s)" % app.returncode)
            log_start = os.path.getsize(log_path)
            cpu0, wall0 = proc_times(app.pid), time.monotonic()
            if args.frames and tab == "network":
                scroll(env, args.seconds)
            else:
                time.sleep(args.seconds)
            cpu1, wall1 = proc_times(app.pid), time.monotonic()
            rss, peak = proc_memory(app.pid)
            result = {"tab": tab, "cpu": 100.0 * (cpu1 - cpu0) / (wall1 - wall0), "rss": rss,
                      "peak": peak, "wall": wall1 - wall0, "load": os.getloadavg()[0]}
            if args.shots:
                os.makedirs(args.shots, exist_ok=True)
                shot = os.path.join(args.shots, "%s.png" % tab)
                subprocess.run("xwd -root -display %s | xwdtopnm 2>/dev/null | pnmtopng > %s"
                               % (args.display, shot), shell=True, check=False)
            if args.frames:
                with open(log_path, errors="replace") as log:
                    log.seek(log_start)
                    times = [int(m.group(1)) for m in
                             re.finditer(r"Frame rendered .*? in (\d+)ms", log.read())]
                result["frames"] = times
            results.append(result)
    finally:
        for process in (app, xvfb):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
    return results


def print_result(result, aps):
    print("%-8s aps=%-5s cpu=%5.2f %%  rss=%6.1f MB  peak=%6.1f MB  over %.0f s  load %.1f" % (
        result["tab"], aps or "default", result["cpu"], result["rss"], result["peak"],
        result["wall"], result["load"]), flush=True)
    if "frames" in result:
        times = result["frames"]
        print("%-8s frames=%d longest=%s ms  over 16 ms: %d" % (
            result["tab"], len(times), max(times) if times else "-",
            sum(1 for t in times if t > 16)), flush=True)


def site_file(work, count):
    path = os.path.join(work, "site-%d.json" % count)
    with open(path, "w") as f:
        json.dump(site(count), f)
    return path


def table(args, work):
    """Each tab at rest at both sites, --repeat fresh runs each; returns whether targets hold."""
    tabs = ["analyze", "channel", "network"]
    sites = [("default", "simulated"), ("aps", "simulated:" + site_file(work, args.table_aps))]
    rows = []
    for key, wifi in sites:
        runs = []
        for run in range(args.repeat):
            run_work = os.path.join(work, "%s-%d" % (key, run))
            for result in measure(args, wifi, tabs, run_work):
                print_result(result, args.table_aps if key == "aps" else None)
                runs.append(result)
        for tab in tabs:
            mine = [r for r in runs if r["tab"] == tab]
            rows.append((key, tab, statistics.median(r["cpu"] for r in mine),
                         min(r["cpu"] for r in mine), max(r["cpu"] for r in mine),
                         max(r["rss"] for r in mine), max(r["load"] for r in mine)))

    ok = True
    print()
    print("| site | tab | CPU, median (range) | target | RSS | target | load |")
    print("|---|---|---|---|---|---|---|")
    for key, tab, cpu, low, high, rss, load in rows:
        cpu_target = CPU_TARGETS.get((key, tab))
        rss_target = RSS_TARGETS.get(key)
        cpu_ok = cpu_target is None or cpu < cpu_target
        rss_ok = rss_target is None or rss < rss_target
        ok = ok and cpu_ok and rss_ok
        print("| %s | %s | %.2f %% (%.2f-%.2f) | %s | %.0f MB | %s | %.1f |" % (
            "built-in building" if key == "default" else "%d access points" % args.table_aps,
            tab, cpu, low, high,
            "-" if cpu_target is None else "< %g %% %s" % (cpu_target, "ok" if cpu_ok else "MISSED"),
            rss, "-" if rss_target is None else "< %g MB %s" % (rss_target,
                                                                "ok" if rss_ok else "MISSED"),
            load))
    return ok


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", default=os.path.join(ROOT, "build", "tolvane"))
    parser.add_argument("--scenario", help="a scenario file (default: the built-in building)")
    parser.add_argument("--aps", type=int, help="generate a scenario with this many access points")
    parser.add_argument("--tab", default="analyze", choices=sorted(TAB_BUTTONS) + ["each"])
    parser.add_argument("--table", action="store_true",
                        help="every tab at both sites, with the targets")
    parser.add_argument("--table-aps", type=int, default=1000,
                        help="access points of the table's generated site")
    parser.add_argument("--repeat", type=int, default=1, help="runs per site of the table")
    parser.add_argument("--seconds", type=float, default=60.0)
    parser.add_argument("--warmup", type=float, default=15.0)
    parser.add_argument("--display", default=":113")
    parser.add_argument("--shots", help="write a screenshot per tab into this directory")
    parser.add_argument("--frames", action="store_true", help="report frame times as well")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="tolvane-cost-")
    try:
        if args.table:
            sys.exit(0 if table(args, work) else 1)
        wifi = "simulated"
        if args.aps:
            wifi = "simulated:" + site_file(work, args.aps)
        elif args.scenario:
            wifi = "simulated:" + os.path.abspath(args.scenario)
        tabs = ["analyze", "channel", "network"] if args.tab == "each" else [args.tab]
        for result in measure(args, wifi, tabs, work):
            print_result(result, args.aps)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
