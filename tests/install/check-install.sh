#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop, a software centre, a file
# manager and `man` will read there.
# Usage: check-install.sh CMAKE BUILD_DIR VERSION
set -euo pipefail
cmake=$1 build=$2 version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "install: $*" >&2
    exit 1
}
# The desktop entry, the icon and the AppStream record are named after the application's id.
app_id=io.github.extora.Extora
metainfo=share/metainfo/$app_id.metainfo.xml
action=share/file-manager/actions/extora.desktop
servicemenu=share/kio/servicemenus/extora.desktop
nemo_action=share/nemo/actions/extora.nemo_action
nautilus_extension=share/nautilus-python/extensions/extora.py
for f in bin/extora lib/extora/extora-window.so share/extora/Extora.par \
    share/applications/$app_id.desktop share/icons/hicolor/scalable/apps/$app_id.svg \
    share/man/man1/extora.1.gz $metainfo $action $servicemenu $nemo_action $nautilus_extension \
    share/bash-completion/completions/extora share/zsh/vendor-completions/_extora \
    share/fish/vendor_completions.d/extora.fish \
    share/extora/translations/extora_de.qm share/extora/translations/extora_en.qm \
    share/extora/translations/extora_es.qm share/extora/translations/extora_fr.qm \
    share/extora/translations/extora_it.qm share/extora/translations/extora_ja.qm \
    share/extora/translations/extora_ko.qm share/extora/translations/extora_pt_BR.qm \
    share/extora/translations/extora_ru.qm share/extora/translations/extora_zh_CN.qm; do
    [ -f "$prefix/$f" ] || fail "$f is missing"
done
[ -x "$prefix/bin/extora" ] || fail "bin/extora is not executable"
# The program runs without Qt; the window module brings it. (grep reads ldd's whole output: a
# grep -q leaving early would end ldd by SIGPIPE, which pipefail takes for a failure.)
! ldd "$prefix/bin/extora" | grep libQt >/dev/null || fail "bin/extora links Qt"
ldd "$prefix/lib/extora/extora-window.so" | grep libQt6Widgets >/dev/null ||
    fail "the window module does not link Qt Widgets"
[ "$(od -An -c "$prefix/share/extora/Extora.par" | tr -d ' \n')" = '\r\n*\r\nhgl\r\n\r\n' ] ||
    fail "the installed defaults are not the initial settings"
# An installed program runs a batch job at its first start and saves under XDG_CONFIG_HOME.
run=$(mktemp -d)
trap 'rm -rf "$prefix" "$run"' EXIT
mkdir "$run/folder" && : >"$run/folder/a.001"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$run/config" XDG_STATE_HOME="$run/state" \
    "$prefix/bin/extora" /a "$run/folder" /d 001 || fail "the first batch run failed"
[ -e "$run/folder/a001.hgl" ] || fail "the first batch run renamed nothing"
[ -f "$run/config/extora/Extora.par" ] && [ ! -e "$prefix/bin/Extora.par" ] ||
    fail "the settings were not saved under XDG_CONFIG_HOME"

desktop=$prefix/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
for line in 'Exec=extora' "Icon=$app_id" 'Categories=Utility;FileTools;'; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry lacks $line"
done
grep -q '^Name\[de\]=' "$desktop" && grep -q '^Name\[ja\]=' "$desktop" ||
    fail "the desktop entry lacks its German or Japanese name"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the icon is no SVG"
for size in 16 24 32 48 64 128 256; do
    icon=share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$prefix/$icon" ] || fail "$icon is missing"
    file -b "$prefix/$icon" | grep "^PNG image data, $size x $size," >/dev/null ||
        fail "$icon is no $size x $size PNG: $(file -b "$prefix/$icon")"
done

# The software centre's record: valid, for this version, naming the desktop entry it describes.
appstreamcli validate --no-net "$prefix/$metainfo" >/dev/null ||
    fail "appstreamcli rejects $metainfo: $(appstreamcli validate --no-net "$prefix/$metainfo")"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$prefix/$metainfo" ||
    fail "$metainfo has no release $version"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$prefix/$metainfo" ||
    fail "$metainfo does not launch $app_id.desktop"

# The folder actions open Extora on the folder; Dolphin needs its service menu executable.
grep -qxF 'Exec=extora --folder %f' "$prefix/$action" || fail "$action does not run extora --folder"
grep -qxF 'MimeTypes=inode/directory;' "$prefix/$action" || fail "$action is not for folders"
# PCManFM 1.3 crashes on a Schemes key and labels the entry with its Tooltip.
grep -q -e '^Schemes' -e '^Tooltip' "$prefix/$action" && fail "$action has a Schemes or Tooltip key"
grep -qxF 'Exec=extora --folder %f' "$prefix/$servicemenu" ||
    fail "$servicemenu does not run extora --folder"
[ -x "$prefix/$servicemenu" ] || fail "$servicemenu is not executable"
grep -qxF 'Exec=extora --folder %F' "$prefix/$nemo_action" || fail "$nemo_action does not run extora --folder"
grep -qxF 'Selection=s' "$prefix/$nemo_action" && grep -qxF 'Extensions=dir;' "$prefix/$nemo_action" ||
    fail "$nemo_action is not for one folder"
grep -qF '["extora", "--folder", path]' "$prefix/$nautilus_extension" ||
    fail "$nautilus_extension does not run extora --folder"
python3 -c 'import ast, sys; ast.parse(open(sys.argv[1]).read())' "$prefix/$nautilus_extension" ||
    fail "$nautilus_extension is no valid Python"
# Every folder item speaks the languages of the others.
for language in de es fr it ja ko pt_BR ru zh_CN; do
    for f in $action $servicemenu $nemo_action; do
        grep -q "^Name\[$language\]=" "$prefix/$f" || fail "$f has no name in $language"
    done
    grep -q "^    \"$language\": " "$prefix/$nautilus_extension" ||
        fail "$nautilus_extension has no label in $language"
done

# Installing makes Extora no handler of folders: the default for inode/directory is the same with
# the prefix's entries (and their MIME cache) visible as without them.
grep -q '^MimeType=' "$desktop" && fail "the desktop entry claims MIME types: $(grep '^MimeType=' "$desktop")"
update-desktop-database "$prefix/share/applications"
folder_handler() {
    XDG_CONFIG_HOME=$prefix/config XDG_CONFIG_DIRS=$prefix/config XDG_CURRENT_DESKTOP= \
        XDG_DATA_DIRS=$1 xdg-mime query default inode/directory
}
system_dirs=${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
[ "$(folder_handler "$prefix/share:$system_dirs")" = "$(folder_handler "$system_dirs")" ] ||
    fail "installing changes the default folder handler to $(folder_handler "$prefix/share:$system_dirs")"

page=$prefix/share/man/man1/extora.1.gz
warnings=$(MANPAGER=cat MANWIDTH=100 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
text=$(MANPAGER=cat MANWIDTH=100 man -l "$page" 2>/dev/null)
for expected in "extora $version" "SWITCHES" "/a folder" "/d old-ext" "--dry-run" "--undo" \
    "--verbose" "--help" "--version" "EXIT STATUS" "result list is incomplete" "FILES" \
    "XDG_CONFIG_HOME/extora/Extora.par" "XDG_STATE_HOME/extora/" "EXAMPLES"; do
    grep -qF -- "$expected" <<<"$text" || fail "the man page lacks \"$expected\""
done
# apropos finds the page by what it does: mandb indexes its NAME line in a manual of its own.
manual=$(mktemp -d)
trap 'rm -rf "$prefix" "$run" "$manual"' EXIT
mkdir "$manual/man1" && cp "$page" "$manual/man1/"
mandb -q -c "$manual" >/dev/null 2>&1 || fail "mandb cannot index the man page"
found=$(MANPATH=$manual man -k rename 2>/dev/null || true)
grep -q '^extora (1) ' <<<"$found" || fail "man -k rename does not find extora: $found"
echo "install: layout, desktop entry, icons, AppStream record, folder actions and man page are fine"
