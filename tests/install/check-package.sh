#!/usr/bin/env bash
# Builds the Debian package from the build with cpack into a temporary folder and checks what apt
# and lintian will see: the control fields, libraries found by dpkg-shlibdeps, the files Debian
# requires, nothing outside /usr, and no lintian error.
# Usage: check-package.sh CPACK BUILD_DIR VERSION
set -euo pipefail
cpack=$1 build=$2 version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
    echo "package: $*" >&2
    exit 1
}
# Built under a umask that lets the group write: the package's folders must be 0755 all the same
# (lintian's non-standard-dir-perm below).
(umask 002 && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1) ||
    fail "cpack failed: $(cat "$out/cpack.log")"
debs=("$out"/extora_"$version"-*_*.deb)
[ -f "${debs[0]}" ] || fail "no extora_${version}-*.deb in $(ls "$out")"
deb=${debs[0]}

# The desktop entry, the icon and the AppStream record are named after the application's id.
app_id=io.github.extora.Extora
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = extora ] || fail "Package is $(field Package)"
[ "$(field Section)" = utils ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
for dep in 'libqt6widgets6 (>=' 'libc6 (>=' libqt6svg6; do
    grep -qF "$dep" <<<"$(field Depends)" || fail "Depends lacks $dep: $(field Depends)"
done
grep -qF python3-nautilus <<<"$(field Suggests)" || fail "Suggests lacks python3-nautilus: $(field Suggests)"
grep -qF qt6-translations-l10n <<<"$(field Recommends)" ||
    fail "Recommends lacks qt6-translations-l10n: $(field Recommends)"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/extora ./usr/share/doc/extora/copyright ./usr/share/doc/extora/changelog.Debian.gz \
    ./usr/share/man/man1/extora.1.gz ./usr/share/applications/$app_id.desktop \
    ./usr/share/metainfo/$app_id.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/$app_id.png \
    ./usr/share/bash-completion/completions/extora ./usr/share/zsh/vendor-completions/_extora \
    ./usr/share/fish/vendor_completions.d/extora.fish ./usr/share/nemo/actions/extora.nemo_action \
    ./usr/share/nautilus-python/extensions/extora.py; do
    grep -qxF "$f" <<<"$files" || fail "the package lacks $f"
done
outside=$(grep -v -e '^\./$' -e '^\./usr/' <<<"$files" || true)
[ -z "$outside" ] && ! grep -q '^\./usr/local/' <<<"$files" ||
    fail "the package installs outside /usr: $outside $(grep '^\./usr/local/' <<<"$files")"

# The package installs no maintainer scripts: nothing it holds needs ldconfig or anything else.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'postinst|postrm|preinst|prerm' || true)
[ -z "$scripts" ] || fail "the package has maintainer scripts: $scripts"

# What a software centre and the desktop read from the unpacked package.
dpkg-deb -x "$deb" "$out/root"
desktop-file-validate "$out/root/usr/share/applications/$app_id.desktop" ||
    fail "the packaged desktop entry is not valid"
appstreamcli validate --no-net "$out/root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "appstreamcli rejects the packaged record: $(appstreamcli validate --no-net \
        "$out/root/usr/share/metainfo/$app_id.metainfo.xml")"

# No lintian error and no warning, but for the one a package outside Debian's archive cannot
# avoid (its changelog closes no ITP bug).
lintian --fail-on error "$deb" >"$out/lintian.log" 2>&1 ||
    fail "lintian: $(grep -v 'root privileges' "$out/lintian.log")"
grep -v 'root privileges' "$out/lintian.log" || true
warnings=$(grep '^W: ' "$out/lintian.log" | grep -v ' initial-upload-closes-no-bugs' || true)
[ -z "$warnings" ] || fail "lintian warns: $warnings"
echo "package: $(basename "$deb") is fine"
