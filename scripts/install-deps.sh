#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the suite need.
# Does nothing when everything is already there; otherwise needs root (or sudo).
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    libgtest-dev
    qt6-base-dev libgl-dev
    libsdl2-dev libx11-dev libpng-dev libfreetype-dev libfontconfig-dev fonts-liberation
    xvfb xauth xdotool imagemagick time bc
    desktop-file-utils appstream dpkg-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
