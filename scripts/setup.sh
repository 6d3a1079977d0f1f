#!/usr/bin/env bash
# Installs, only when missing, the Debian 12 packages Extora needs. Safe to run again; does
# nothing when everything is present.
# Usage: scripts/setup.sh [run|test]
#   run   what building and running the program needs (scripts/run.sh)
#   test  that, plus what the tests, benchmarks, fuzzers and screenshots add (the default)
# Building renders the bitmap icons with rsvg-convert (librsvg2-bin); the tests check the AppStream
# record (appstream) and the Debian package (dpkg-dev for dpkg-shlibdeps, lintian, file), and run
# the completions in their shells (bash-completion, zsh, fish). The screenshots of the Chinese and
# Korean windows need a face with their characters (fonts-wqy-microhei; IPA Gothic has no Hangul
# and lacks simplified forms).
set -euo pipefail

side=${1:-test}
run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev libicu-dev
    libqt6svg6 qt6-wayland
    fonts-crosextra-carlito fonts-ipafont-gothic fonts-dejavu-core adwaita-icon-theme
    shared-mime-info
    xdg-utils
    librsvg2-bin
)
test_packages=(
    libgtest-dev libgmock-dev googletest tzdata
    xvfb xauth x11-utils x11-xserver-utils imagemagick at-spi2-core dbus python3-pyatspi openbox xdotool
    desktop-file-utils man-db clang-format fonts-wqy-microhei
    clang libclang-rt-14-dev
    appstream lintian dpkg-dev file
    exfat-fuse exfatprogs
    bash-completion zsh fish
    libfuse3-dev fuse3 xfsprogs e2fsprogs
)
case $side in
run) packages=("${run_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: scripts/setup.sh [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi
