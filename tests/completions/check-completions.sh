#!/usr/bin/env bash
# Runs each shell's completion of extora in that shell, as a user's Tab would: bash through
# bash-completion with the words of the line, zsh through its completion system on a
# pseudo-terminal (zsh-matches.zsh), fish with `complete -C`. The folder to complete in holds
# entries of several extensions, and the program (found on PATH as extora) has kept two runs.
# Usage: check-completions.sh EXTORA COMPLETIONS_DIR
set -euo pipefail
extora=$(realpath "$1") completions=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "completions: $*" >&2
    exit 1
}
skip() {
    echo "completions: skipped: $*"
    exit 77
}
[ -r /usr/share/bash-completion/bash_completion ] || skip "bash-completion is not installed"
command -v zsh >/dev/null || skip "zsh is not installed"
command -v fish >/dev/null || skip "fish is not installed"

mkdir -p "$work/bin" "$work/photos/sub dir" "$work/other" "$work/lists" "$work/my photos"
# A link: the program finds its installed defaults beside its real place in the build tree.
ln -s "$extora" "$work/bin/extora"
export PATH=$work/bin:$PATH XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config HOME=$work
unset DISPLAY WAYLAND_DISPLAY
for name in a.001 b.001 c.TXT d.tar.gz noext end. .hidden.cfg; do : >"$work/photos/$name"; done
: >"$work/other/x.jpg" && : >"$work/lists/result.txt" && : >"$work/my photos/p.raw"
# Two kept runs: 1 the newest (in other), 2 in photos.
(cd "$work" && extora /a photos /d 001 /b hgl && extora /a other /d jpg /b png) ||
    fail "the runs for --history failed"
mv "$work/photos/a001.hgl" "$work/photos/a.001" && mv "$work/photos/b001.hgl" "$work/photos/b.001"

# expect SHELL LINE GOT WANT...: every WANT is among the lines of GOT, and nothing else when the
# first WANT is "=only".
expect() {
    local shell=$1 line=$2 got=$3
    shift 3
    local only=
    [ "${1-}" = =only ] && only=1 && shift
    for want in "$@"; do
        grep -qxF -- "$want" <<<"$got" || fail "$shell: '$line' does not offer '$want': [$got]"
    done
    if [ -n "$only" ]; then
        [ "$(grep -c . <<<"$got")" -eq $# ] || fail "$shell: '$line' offers more than $*: [$got]"
    fi
}

# bash: the words as bash splits the line (COMP_WORDBREAKS makes "=" a word of its own).
bash_offers() {
    local line=$1
    shift
    (
        cd "$work"
        # As in a user's shell: bash-completion is not written for -e, -u or pipefail.
        set +eu +o pipefail
        # shellcheck disable=SC1091
        source /usr/share/bash-completion/bash_completion
        # shellcheck disable=SC1090
        source "$completions/extora.bash"
        COMP_LINE=$line COMP_POINT=${#line} COMP_WORDS=("$@") COMP_CWORD=$(($# - 1))
        COMPREPLY=()
        _extora extora "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf '%s\n' "${COMPREPLY[@]}"
    )
}
expect bash "extora " "$(bash_offers 'extora ' extora '')" =only /a /b /c /d
expect bash "extora /a ph" "$(bash_offers 'extora /a ph' extora /a ph)" =only photos
expect bash "extora --folder=ot" "$(bash_offers 'extora --folder=ot' extora --folder = ot)" =only other
expect bash "extora /c lists/" "$(bash_offers 'extora /c lists/' extora /c lists/)" =only lists/result.txt
expect bash "extora /a photos /d " "$(bash_offers 'extora /a photos /d ' extora /a photos /d '')" \
    =only 001 TXT gz cfg '\*'
expect bash "extora /a other /a photos /d 0" \
    "$(bash_offers 'extora /a other /a photos /d 0' extora /a other /a photos /d 0)" =only 001
expect bash "extora /a my\\ photos /d " \
    "$(bash_offers 'extora /a my\ photos /d ' extora /a 'my\ photos' /d '')" =only raw '\*'
expect bash "extora /a 'my photos' /d " \
    "$(bash_offers "extora /a 'my photos' /d " extora /a "'my photos'" /d '')" =only raw '\*'
# What the line holds is never run.
bash_offers 'extora /a $(touch ran) /d ' extora /a '$(touch ran)' /d '' >/dev/null
[ ! -e "$work/ran" ] || fail "bash: completing /d ran what the line held"
expect bash "extora --undo=" "$(bash_offers 'extora --undo=' extora --undo = '')" =only 1 2
expect bash "extora --hi" "$(bash_offers 'extora --hi' extora --hi)" =only --history

# zsh: matches, with their descriptions after " -- " where the completion gives them.
zsh_offers() {
    (cd "$work" && zsh -f "$here/zsh-matches.zsh" "$completions" "$1" | sed 1d)
}
expect zsh "extora /a ph" "$(zsh_offers 'extora /a ph')" photos
expect zsh "extora /c lists/" "$(zsh_offers 'extora /c lists/')" result.txt
expect zsh "extora /a photos /d " "$(zsh_offers 'extora /a photos /d ')" =only 001 TXT gz cfg '\*'
got=$(zsh_offers 'extora --undo=')
grep -qx "1 -- .*$work/other" <<<"$got" && grep -qx "2 -- .*$work/photos" <<<"$got" ||
    fail "zsh: 'extora --undo=' does not offer the runs with their folders: [$got]"
got=$(zsh_offers 'extora /')
for switch in /a /b /c /d; do grep -q "^$switch -- " <<<"$got" || fail "zsh: no $switch: [$got]"; done

# fish: "completion<TAB>description".
fish_offers() {
    (cd "$work" && fish --no-config -c "source $completions/extora.fish; complete -C '$1'")
}
expect fish "extora /a ph" "$(fish_offers 'extora /a ph' | cut -f1)" =only photos/
expect fish "extora /c lists/" "$(fish_offers 'extora /c lists/' | cut -f1)" =only lists/result.txt
expect fish "extora /a photos /d " "$(fish_offers 'extora /a photos /d ' | cut -f1)" \
    =only 001 TXT gz cfg '*'
expect fish "extora --undo=" "$(fish_offers 'extora --undo=')" =only \
    "--undo=1	$work/other" "--undo=2	$work/photos"
expect fish "extora /" "$(fish_offers 'extora /' | cut -f1)" /a /b /c /d
echo "completions: bash, zsh and fish complete folders, files, extensions and runs"
