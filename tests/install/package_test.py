#!/usr/bin/env python3
"""The Debian package from the same install rules: `cpack -G DEB` builds it, its file list holds
the binary, the desktop entry, the icons, the metainfo, the help pages, the units and the
copyright file, its Depends come from dpkg-shlibdeps (plus the Qt Quick modules), and the units
it carries name the binary under /usr.

    package_test.py BUILD_DIR APP_ID
"""
import os
import shutil
import subprocess
import sys
import tempfile

from checks import check, finish

def run(command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        print(result.stdout + result.stderr, file=sys.stderr)
        sys.exit("%s failed" % command[0])
    return result.stdout


def main():
    build, app_id = os.path.realpath(sys.argv[1]), sys.argv[2]
    work = tempfile.mkdtemp(prefix="tolvane-package-")
    try:
        run(["cpack", "-G", "DEB", "-B", work,
             "--config", os.path.join(build, "CPackConfig.cmake")])
        debs = [f for f in os.listdir(work) if f.endswith(".deb")]
        if not check(len(debs) == 1, "cpack made %s" % debs):
            return
        deb = os.path.join(work, debs[0])
        listed = {line.split()[-1].lstrip(".")
                  for line in run(["dpkg-deb", "-c", deb]).splitlines()}
        for path in ["/usr/bin/tolvane",
                     "/usr/share/applications/%s.desktop" % app_id,
                     "/usr/share/icons/hicolor/scalable/apps/%s.svg" % app_id,
                     "/usr/share/icons/hicolor/48x48/apps/%s.png" % app_id,
                     "/usr/share/metainfo/%s.metainfo.xml" % app_id,
                     "/usr/share/tolvane/help/index.html",
                     "/usr/share/tolvane/livetile/ErrorLogo.png",
                     "/usr/lib/systemd/user/tolvane-live-tile.timer",
                     "/usr/share/doc/tolvane/copyright"]:
            check(path in listed, "the package holds no " + path)
        depends = run(["dpkg-deb", "-f", deb, "Depends"])
        for package in ("libqt6core6", "libqt6quick6", "libnl-genl-3-200",
                        "qml6-module-qtquick-controls"):
            check(package in depends, "Depends lacks %s: %s" % (package, depends.strip()))
        unpacked = os.path.join(work, "unpacked")
        run(["dpkg-deb", "-x", deb, unpacked])
        service = open(os.path.join(unpacked, "usr/lib/systemd/user/tolvane-live-tile.service"),
                       encoding="utf-8").read()
        check("ExecStart=/usr/bin/tolvane " in service, "the packaged service names " +
              next((l for l in service.splitlines() if l.startswith("ExecStart")), "nothing"))
        copyright_text = open(os.path.join(unpacked, "usr/share/doc/tolvane/copyright"),
                              encoding="utf-8").read()
        check("License: GPL-3.0-or-later" in copyright_text
              and "License: Apache-2.0" in copyright_text,
              "the copyright file does not name both licences")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    finish("package", "cpack -G DEB built a package with the app's files and its Depends")


if __name__ == "__main__":
    main()
