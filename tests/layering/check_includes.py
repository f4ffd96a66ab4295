#!/usr/bin/env python3
"""Fails when a folder includes a folder above it.

The tree is layered: platform/ (the stand-in for what Linux offers) at the bottom, then the
app-wide values in shell/, the Wi-Fi engine in wifi/, the companions, the page in ui/, and the
app's root in app/ at the top. A file may include its own folder and the folders below it. The
tests, benchmarks, fuzzers and tools stand above the app: they may reach any layer.

Usage: check_includes.py SOURCE_DIR
"""
import pathlib
import re
import sys

LAYERS = ["platform", "shell", "wifi", "companions", "ui", "app"]
LEVEL = {name: level for level, name in enumerate(LAYERS)}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]*"')
SUFFIXES = {".h", ".cpp", ".hpp", ".cc"}


def layer_of(root, path):
    parts = path.relative_to(root).parts
    return parts[0] if parts[0] in LEVEL and len(parts) > 1 else None


def violations(root):
    found = []
    for path in sorted(p for layer in LAYERS for p in (root / layer).rglob("*")):
        if path.suffix not in SUFFIXES:
            continue
        own = layer_of(root, path)
        if own is None:
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and match.group(1) in LEVEL and LEVEL[match.group(1)] > LEVEL[own]:
                found.append(f"{path.relative_to(root)}:{number}: {own}/ includes "
                             f"{match.group(1)}/, a layer above it ({line.strip()})")
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = violations(root)
    for line in found:
        print(line)
    if found:
        print(f"\nThe layers, bottom to top: {' -> '.join(LAYERS)}; a folder includes only "
              "itself and the folders below it.")
        return 1
    print(f"Every include keeps the layers ({' -> '.join(LAYERS)}).")
    return 0


if __name__ == "__main__":
    sys.exit(main())
