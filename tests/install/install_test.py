#!/usr/bin/env python3
"""Tolvane installed as a desktop app: `cmake --install` into a temporary DESTDIR, the desktop
entry and the metainfo checked by their validators, every file they (and the timer's units and
the help pages) name present, the icons of the sizes their folders say, and the installed
binary, moved to another prefix with the source tree hidden (where the machine can make a mount
namespace), started under Xvfb in German: its window is found by the desktop entry's WM class
and a grab of it reads in German. Before and after that start a background refresh of the live
tile runs from the moved copy: the error tile of a fresh start and then the network tile name
images that are the moved copy's own files, in all three sizes.

    install_test.py BUILD_DIR SOURCE_DIR APP_ID GRAB.png
"""
import configparser
import html.parser
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import urllib.parse
import xml.etree.ElementTree as ElementTree

from checks import check, failures, finish

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "smoke"))
from first_start import start_xvfb  # noqa: E402  (the smoke test's own Xvfb start)

def run(command, text=True, **kwargs):
    return subprocess.run(command, capture_output=True, text=text, **kwargs)


def install(build, destdir):
    prefix = None
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            if line.startswith("CMAKE_INSTALL_PREFIX:"):
                prefix = line.split("=", 1)[1].strip()
    result = run(["cmake", "--install", build], env=dict(os.environ, DESTDIR=destdir))
    if result.returncode != 0:
        print(result.stdout + result.stderr, file=sys.stderr)
        sys.exit("cmake --install failed")
    return prefix, destdir + prefix


def desktop_entry(root, app_id):
    path = os.path.join(root, "share/applications", app_id + ".desktop")
    if not check(os.path.isfile(path), "no desktop entry at " + path):
        return None
    result = run(["desktop-file-validate", path])
    check(result.returncode == 0 and not result.stdout.strip(),
          "desktop-file-validate: " + result.stdout + result.stderr)
    entry = configparser.RawConfigParser(strict=False, interpolation=None)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    return entry["Desktop Entry"]


def png_size(path):
    with open(path, "rb") as png:
        head = png.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def check_desktop_entry(root, entry, app_id):
    check(entry.get("GenericName") == "Wi-Fi Analyzer", "GenericName is not Wi-Fi Analyzer")
    categories = entry.get("Categories")
    check(categories == "Network;Monitor;Qt;", "Categories: %s" % categories)
    check(entry.get("StartupWMClass") == "tolvane", "StartupWMClass is not the window's class")
    # The fifteen languages: en-US in the plain keys, the fourteen others translated.
    for key in ("GenericName", "Comment", "Keywords"):
        languages = [k for k in entry if k.startswith(key + "[")]
        check(len(languages) == 14,
              "%s is translated into %d languages, not 14" % (key, len(languages)))
    executable = entry.get("Exec", "").split()[0]
    check(os.access(os.path.join(root, "bin", executable), os.X_OK),
          "Exec=%s is not installed in bin/" % executable)
    icon = entry.get("Icon")
    check(icon == app_id, "Icon=%s is not the app id" % icon)
    hicolor = os.path.join(root, "share/icons/hicolor")
    check(os.path.isfile(os.path.join(hicolor, "scalable/apps", icon + ".svg")), "no scalable icon")
    for size in (16, 24, 32, 48, 64, 128, 256):
        png = os.path.join(hicolor, "%dx%d/apps" % (size, size), icon + ".png")
        if check(os.path.isfile(png), "no %d px icon" % size):
            check(png_size(png) == (size, size), "%s is %s" % (png, png_size(png)))


def check_metainfo(root, app_id):
    path = os.path.join(root, "share/metainfo", app_id + ".metainfo.xml")
    if not check(os.path.isfile(path), "no metainfo at " + path):
        return
    result = run(["appstreamcli", "validate", "--no-net", path])
    check(result.returncode == 0, "appstreamcli validate: " + result.stdout + result.stderr)
    component = ElementTree.parse(path).getroot()
    check(component.findtext("id") == app_id, "the metainfo's id is not the app id")
    check(component.findtext("project_license") == "GPL-3.0-or-later", "project_license")
    launchable = component.findtext("launchable")
    check(os.path.isfile(os.path.join(root, "share/applications", launchable or "-")),
          "the launchable %s is not installed" % launchable)
    binary = component.findtext("provides/binary")
    check(os.access(os.path.join(root, "bin", binary or "-"), os.X_OK),
          "the provided binary %s is not installed" % binary)
    images = [image.text.strip() for image in component.iter("image")]
    check(images, "the metainfo shows no screenshot")
    for image in images:
        shipped = os.path.join(root, "share/tolvane/screenshots", image.rsplit("/", 1)[-1])
        if check(os.path.isfile(shipped), "screenshot %s is not shipped" % image):
            check(png_size(shipped) is not None, shipped + " is no PNG")


def check_units(root, prefix):
    units = os.path.join(root, "lib/systemd/user")
    service = os.path.join(units, "tolvane-live-tile.service")
    check(os.path.isfile(os.path.join(units, "tolvane-live-tile.timer")), "no timer unit")
    if not check(os.path.isfile(service), "no service unit"):
        return
    text = open(service, encoding="utf-8").read()
    check("@" not in text, "the service keeps a placeholder")
    start = re.search(r"^ExecStart=(\S+)", text, re.M)
    check(start and start.group(1) == prefix + "/bin/tolvane",
          "ExecStart does not name the installed binary: %s" % (start and start.group(1)))
    docs = re.search(r"^Documentation=file://(\S+)", text, re.M)
    check(docs and os.path.isfile(root + docs.group(1)[len(prefix):]),
          "the service's documentation page is not installed")


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.targets = []

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name in ("href", "src") and value and not re.match(r"^[a-z]+:", value):
                self.targets.append(value.split("#")[0])


def check_help(root):
    folder = os.path.join(root, "share/tolvane/help")
    pages = [p for p in os.listdir(folder) if p.endswith(".html")] \
        if os.path.isdir(folder) else []
    check("index.html" in pages, "no help index installed")
    for page in pages:
        links = Links()
        links.feed(open(os.path.join(folder, page), encoding="utf-8").read())
        for target in links.targets:
            check(os.path.isfile(os.path.join(folder, target)),
                  "%s links to missing %s" % (page, target))
    check(os.path.isfile(os.path.join(root, "share/doc/tolvane/LICENSE")), "no LICENSE installed")
    with open(os.path.join(root, "share/doc/tolvane/copyright"), encoding="utf-8") as notice:
        copyright_text = notice.read()
    check("GPL-3.0-or-later" in copyright_text and "Apache-2.0" in copyright_text,
          "the copyright file does not name both licences")


TILE_IMAGES = ("LinkSpeedSlow.png", "LinkSpeedFast.png", "LinkSpeedExcellent.png",
               "Encryption.png", "EncryptionNone.png", "InternetAccess.png", "ErrorLogo.png")


def check_tile_images(root):
    for image in TILE_IMAGES:
        path = os.path.join(root, "share/tolvane/livetile", image)
        check(os.path.isfile(path) and png_size(path) is not None,
              "the tile image %s is not installed as a PNG" % image)


def check_tile(prefix, env, wrapper, expected_image):
    """One background refresh of the moved copy; every image its tile names is a file of the
    moved copy, each size names one, and among them is expected_image."""
    result = run(wrapper + ["tolvane", "--background-task", "LiveTileTimeTrigger"], env=env,
                 cwd=env["HOME"], timeout=60)
    check(result.returncode == 0, "the background task failed: " + result.stderr)
    path = os.path.join(env["XDG_STATE_HOME"], "tolvane/tile.xml")
    if not check(os.path.isfile(path), "the background task wrote no tile"):
        return
    bindings = ElementTree.parse(path).getroot().findall("visual/binding")
    check([b.get("template") for b in bindings] == ["TileMedium", "TileWide", "TileLarge"],
          "the tile's bindings are %s" % [b.get("template") for b in bindings])
    named = set()
    folder = os.path.join(prefix, "share/tolvane/livetile")
    for binding in bindings:
        sources = [image.get("src") for image in binding.iter("image")]
        check(sources, "the %s binding shows no image" % binding.get("template"))
        for source in sources:
            address = urllib.parse.urlparse(source)
            file = urllib.parse.unquote(address.path)
            check(address.scheme == "file" and os.path.dirname(file) == folder,
                  "%s is not an image of the moved copy" % source)
            check(os.path.isfile(file) and png_size(file) is not None,
                  "%s names no PNG file" % source)
            named.add(os.path.basename(file))
    check(expected_image in named, "the tile names %s, not %s" % (sorted(named), expected_image))


def hiding(folders):
    """The command prefix that runs a program with these folders covered by empty ones."""
    mounts = " && ".join('mount -t tmpfs tmpfs "%s"' % f for f in folders)
    for unshare in (["unshare", "--mount"], ["unshare", "--mount", "--map-root-user"]):
        probe = run(unshare + ["sh", "-c", mounts + ' && [ -z "$(ls -A "%s")" ]' % folders[0]])
        if probe.returncode == 0:
            return unshare + ["sh", "-c", mounts + ' && exec "$@"', "sh"]
    return None


def grab(env, keep=None):
    xwd = run(["xwd", "-root", "-silent"], env=env, text=False).stdout
    png = subprocess.run(["sh", "-c", "xwdtopnm 2>/dev/null | pnmtopng"], input=xwd,
                         capture_output=True).stdout
    path = keep or os.path.join(env["XDG_RUNTIME_DIR"], "grab.png")
    with open(path, "wb") as out:
        out.write(png)
    return run(["tesseract", path, "-"]).stdout


def run_installed(root, source, build, picture):
    moved = tempfile.mkdtemp(prefix="tolvane-moved-")
    # Another prefix than the one built for: the binary finds its pages from where it lies.
    prefix = os.path.join(moved, "opt/tolvane")
    shutil.copytree(root, prefix, symlinks=True)
    covered = [source] + ([build] if not build.startswith(source + os.sep) else [])
    wrapper = hiding(covered)
    if wrapper is None:
        # Some machines (a chroot, a container without the right to mount) make no mount
        # namespace: the copy of the install tree alone, in a prefix the build never named,
        # is then what shows that the app needs nothing else.
        print("note: no mount namespace to hide the source tree in; the copy of the install "
              "tree runs beside it", file=sys.stderr)
        wrapper = []
    xvfb, display = start_xvfb()
    home = tempfile.mkdtemp(prefix="tolvane-home-")
    env = {"PATH": os.path.join(prefix, "bin") + ":/usr/bin:/bin", "HOME": home,
           "DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "TOLVANE_WIFI": "simulated",
           "XDG_CONFIG_HOME": os.path.join(home, "config"),
           "XDG_STATE_HOME": os.path.join(home, "state"), "XDG_RUNTIME_DIR": home,
           "XDG_DATA_DIRS": os.path.join(prefix, "share") + ":/usr/share",
           "LANG": "de_DE.UTF-8", "LANGUAGE": "de"}
    # A sanitizer build's binary keeps the suite's sanitizer settings.
    env.update({k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")})
    # Fresh settings name no adapter yet: the refresh gives the error tile.
    check_tile(prefix, env, wrapper, "ErrorLogo.png")
    started = False
    app = subprocess.Popen(wrapper + ["tolvane"], env=env, cwd=home,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        window = None
        deadline = time.time() + 40
        while time.time() < deadline and not window and app.poll() is None:
            # The desktop finds the window by the class its entry names.
            found = run(["xdotool", "search", "--onlyvisible", "--class", "^tolvane$"], env=env)
            window = found.stdout.split()[:1]
            time.sleep(0.3)
        if not check(window, "no window of class tolvane appeared"):
            return
        started = True
        run(["xdotool", "windowsize", window[0], "800", "760"], env=env)
        run(["xdotool", "windowmove", window[0], "0", "0"], env=env)
        text = ""
        deadline = time.time() + 30
        german = ("Vereinigte Staaten", "Einstellungen")
        while time.time() < deadline:
            time.sleep(1.0)
            text = grab(env)
            if all(word in text for word in german):
                break
        grab(env, keep=picture)
        for word in german:
            check(word in text, "the page does not read %r in German" % word)
        for word in ("United States", "Settings"):
            check(word not in text, "the page reads %r in English" % word)
        check(app.poll() is None, "the installed app ended by itself")
    finally:
        app.send_signal(signal.SIGTERM)
        try:
            _, errors = app.communicate(timeout=15)
        except subprocess.TimeoutExpired:
            app.kill()
            _, errors = app.communicate()
        if started:
            # The app chose the simulated adapter: the tile is the connected network's.
            check_tile(prefix, env, wrapper, "InternetAccess.png")
        xvfb.terminate()
        xvfb.wait()
        if failures:
            print(errors.decode(errors="replace"), file=sys.stderr)
        shutil.rmtree(moved, ignore_errors=True)
        shutil.rmtree(home, ignore_errors=True)


def main():
    build, source, app_id, picture = (os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2]),
                                      sys.argv[3], os.path.abspath(sys.argv[4]))
    work = tempfile.mkdtemp(prefix="tolvane-install-")
    try:
        prefix, root = install(build, os.path.join(work, "dest"))
        entry = desktop_entry(root, app_id)
        if entry is not None:
            check_desktop_entry(root, entry, app_id)
        check_metainfo(root, app_id)
        check_units(root, prefix)
        check_help(root)
        check_tile_images(root)
        run_installed(root, source, build, picture)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    finish("install", "installed into a DESTDIR, validated, moved and started in German, its tile's "
           "images resolved; grab in " + picture)


if __name__ == "__main__":
    main()
