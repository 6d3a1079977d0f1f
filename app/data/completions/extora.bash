# bash completion for extora (bash-completion loads it by the command's name).
# The slash switches take the next word as their value: /a a folder, /c a file, /d one of the
# extensions present in the folder given after /a; --undo= takes a run number --history lists.

# The folder named after the last /a (or /A) before the word being completed, its quotes and
# backslashes taken off and its tilde expanded; empty when none was typed. The word is never
# evaluated: a Tab must not run what the line holds.
_extora_folder()
{
    local i folder=
    for ((i = 1; i < cword - 1; i++)); do
        if [[ ${words[i]} == /[aA] ]]; then
            folder=${words[i + 1]}
            ((i++))
        fi
    done
    case $folder in
    \'*\' | \"*\") folder=${folder:1:${#folder}-2} ;;
    *\\*) folder=$(printf '%s' "$folder" | command sed 's/\\\(.\)/\1/g') ;;
    esac
    [[ $folder == "~" || $folder == "~/"* ]] && folder=$HOME${folder:1}
    printf '%s' "$folder"
}

_extora()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
    /[aA] | --folder | --fo | --fol | --fold | --folde)
        _filedir -d
        return
        ;;
    /[cC])
        _filedir
        return
        ;;
    /[dD])
        local folder extension
        folder=$(_extora_folder)
        # The extension of a name is what follows its last dot; names without one are left out.
        # Matched here rather than by compgen -W, which would expand what a name holds.
        while IFS= read -r extension; do
            [[ $extension == "$cur"* ]] && COMPREPLY+=("$extension")
        done < <(command find "${folder:-.}" -mindepth 1 -maxdepth 1 -name '*.?*' \
            -printf '%f\n' 2>/dev/null | command sed 's/.*\.//' | LC_ALL=C command sort -u)
        # Every entry: "*", quoted so that the shell passes it on unexpanded.
        [[ -z $cur || $cur == '\' || $cur == '\*' || $cur == '*' ]] && COMPREPLY+=('\*')
        return
        ;;
    /[bB])
        return
        ;;
    --undo | --u | --un | --und)
        if [[ $split == true ]]; then
            # Each line of --history starts with its run's number and two spaces.
            local line run
            while IFS= read -r line; do
                run=${line%%  *}
                [[ $run == +([0-9]) && $run == "$cur"* ]] && COMPREPLY+=("$run")
            done < <("${words[0]}" --history 2>/dev/null)
            return
        fi
        ;;
    esac
    [[ $split == true ]] && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--dry-run --undo --undo= --history --verbose
            --interactive --json --null --folder --folder= --help --version -n -v -i -0 -h' -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
    else
        COMPREPLY=($(compgen -W '/a /b /c /d' -- "$cur"))
    fi
} &&
    complete -F _extora extora

# ex: filetype=sh
