#!/usr/bin/env bash
# Installs what Tolvane needs to build, run and test on Debian 12.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools
    qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-templates
    qml6-module-qtquick-window qml6-module-qtquick-shapes qml6-module-qtqml-workerscript
    qcoro-qt6-dev libnl-genl-3-dev libsdl2-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    python3 python3-dbusmock dbus xvfb openssl xdotool x11-apps netpbm
    fonts-dejavu-core fonts-noto-cjk fonts-noto-color-emoji fonts-lohit-beng-bengali
    clang libclang-rt-dev
    librsvg2-bin desktop-file-utils appstream dpkg-dev file tesseract-ocr util-linux
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
