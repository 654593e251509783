#!/usr/bin/env bash
# Installs the Debian packages a task needs, and only those that are missing:
#   install-deps.sh build   building and running the programs (make, make run)
#   install-deps.sh test    the above, plus what the tests need (make test)
#   install-deps.sh tools   the above, plus benchmarks, icons, screenshots and
#                           the fuzz harnesses (make fuzz)
#   install-deps.sh package the build dependencies of the Debian packages
#                           (debian/control's Build-Depends; make package)
# With everything installed it does nothing and needs no root; otherwise it
# says what it is about to install and uses apt-get (as root, or via sudo).
set -euo pipefail

build=(
    build-essential cmake pkg-config
    qt6-base-dev libgl-dev                        # the calculator's window
    qt6-l10n-tools                                # lrelease: Qt's dialogs in Romanian
    qt6-wayland                                   # the windows native on a Wayland desktop
    libsdl2-dev libx11-dev libpng-dev              # the demonstrations' window and icons
    libfreetype-dev libfontconfig-dev fonts-liberation # their text, in Arial's metric twin
)
test=(
    libgtest-dev
    clang                                         # a second compiler for the whole tree
    ninja-build                                   # its and the sanitized build's quick rebuilds
    xvfb xdotool x11-utils                        # the real programs under a private X server
    weston                                        # ... and under a private Wayland compositor
    poppler-utils                                 # pdftotext: the printed slips' text as laid out
    desktop-file-utils appstream dpkg-dev man-db lintian # the Debian packages and their files
    debhelper                                     # ... built as make package builds them
    shared-mime-info libglib2.0-bin               # the wheel document's type as a desktop sees it
    parallel rsync bc openssh-server openssh-client # scripts/make-wheel-library.sh across machines
)
tools=(
    time                                          # scripts/bench-wheel.sh (and bc, above)
    librsvg2-bin imagemagick                      # scripts/make-icons.sh, scripts/screenshots.sh
    libclang-rt-14-dev                            # clang's libFuzzer and sanitizers: scripts/fuzz.sh
)

mode=${1:-build}
case $mode in
build) packages=("${build[@]}") ;;
test) packages=("${build[@]}" "${test[@]}") ;;
tools) packages=("${build[@]}" "${test[@]}" "${tools[@]}") ;;
# dpkg-checkbuilddeps (dpkg-dev, with build-essential) reads the rest from
# debian/control.
package) packages=(build-essential debhelper) ;;
*) echo "usage: $0 [build|test|tools|package]" >&2; exit 2 ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
build_dependencies_met() {
    [ "$mode" != package ] || (cd "$root" && dpkg-checkbuilddeps >/dev/null 2>&1)
}
if [ ${#missing[@]} -eq 0 ] && build_dependencies_met; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Run as root, or install sudo, to install the missing packages." >&2; exit 1; }
    sudo="sudo"
fi
# The tests run their own sshd on the loopback address; the package alone
# would also start the system's SSH server, listening on every address.
# Debian's units and init script do not start it while this file exists.
for package in "${missing[@]}"; do
    if [ "$package" = openssh-server ] && [ ! -e /etc/ssh/sshd_not_to_be_run ]; then
        echo "openssh-server is for the tests' own sshd: the system's SSH server stays off" \
             "(/etc/ssh/sshd_not_to_be_run; remove it to run one)"
        $sudo mkdir -p /etc/ssh
        echo "made by lotosuite's scripts/install-deps.sh; remove it to run the SSH server" |
            $sudo tee /etc/ssh/sshd_not_to_be_run >/dev/null
    fi
done
$sudo apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing the missing Debian packages: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if ! build_dependencies_met; then
    echo "Installing the build dependencies of debian/control: $(cd "$root" && dpkg-checkbuilddeps 2>&1 | sed 's/.*: //')"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq --no-install-recommends "$root/"
fi
