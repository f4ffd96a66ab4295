#!/bin/sh
# Installs (or, with --remove, removes) the user timer that refreshes the live tile while
# Tolvane is not running, for a Tolvane built in its checkout. Run this yourself once. (An
# installed Tolvane brings the units along: `systemctl --user enable --now
# tolvane-live-tile.timer` is all it takes there.)
#   scripts/install-live-tile-timer.sh [PATH_TO_TOLVANE]
#   scripts/install-live-tile-timer.sh --remove
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
units="${XDG_CONFIG_HOME:-$HOME/.config}/systemd/user"

if [ "${1:-}" = "--remove" ]; then
    systemctl --user disable --now tolvane-live-tile.timer 2>/dev/null || true
    rm -f "$units/tolvane-live-tile.service" "$units/tolvane-live-tile.timer"
    systemctl --user daemon-reload
    exit 0
fi

binary=$(realpath "${1:-$here/build/tolvane}")
if [ ! -x "$binary" ]; then
    echo "No Tolvane program at $binary: build it first or name it." >&2
    exit 1
fi
case "$binary" in
    *[!A-Za-z0-9_./-]*) echo "Please use a path without spaces or special characters: $binary" >&2; exit 1 ;;
esac

mkdir -p "$units"
sed -e "s|@TOLVANE_BINARY@|$binary|" \
    -e "s|@TOLVANE_DOCUMENTATION@|file://$here/docs/help/livetile.html|" \
    "$here/dist/systemd/tolvane-live-tile.service" > "$units/tolvane-live-tile.service"
cp "$here/dist/systemd/tolvane-live-tile.timer" "$units/tolvane-live-tile.timer"
systemctl --user daemon-reload
systemctl --user enable --now tolvane-live-tile.timer
echo "The live tile is refreshed every 15 minutes by $binary."
