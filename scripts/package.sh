#!/usr/bin/env bash
# Builds the Debian package in a build directory of its own (default build-deb/): the program only,
# a release build with Debian's compiler and linker flags (dpkg-buildflags, hardening with
# bindnow), then `cpack -G DEB` and lintian. Prints the package's path and its control fields.
# Usage: scripts/package.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-deb}
scripts/setup.sh test

# CMake takes CFLAGS, CXXFLAGS and LDFLAGS from the environment on the first configure; it has no
# CPPFLAGS, so the preprocessor flags (_FORTIFY_SOURCE) go with the compiler flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+bindnow
eval "$(dpkg-buildflags --export=sh)"
export CFLAGS="$CPPFLAGS $CFLAGS" CXXFLAGS="$CPPFLAGS $CXXFLAGS"
launcher=()
command -v ccache >/dev/null &&
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# Configured for /usr, where the package installs, so that any path the build derives from the
# prefix (GNUInstallDirs' multiarch library folder, say) is the package's.
rm -f "$dir"/CMakeCache.txt
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DEXTORA_TESTS=OFF -DEXTORA_BENCH=OFF -DEXTORA_FUZZ=OFF "${launcher[@]}" >/dev/null
cmake --build "$dir" -j"${JOBS:-$(nproc)}"
rm -f "$dir"/extora_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/extora_*.deb)
lintian --fail-on error "$deb"
dpkg-deb --info "$deb"
echo "package: $deb"
