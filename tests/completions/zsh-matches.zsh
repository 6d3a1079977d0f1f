# zsh -f zsh-matches.zsh COMPLETIONS_DIR LINE...: for each LINE, "== LINE" and then every match
# zsh's completion system offers after it, one a line, as "MATCH" or "MATCH -- DESCRIPTION".
# The system runs in an interactive zsh on a pseudo-terminal (zpty), with COMPLETIONS_DIR first
# in its fpath; compadd is wrapped to print what each call adds, and the line is typed with a Tab.
zmodload zsh/zpty
dir=$1
shift
zpty z zsh -f -i
zpty -w z "PS1=''; fpath=(${(q)dir} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w z "zstyle ':completion:*' list-grouped false; zstyle ':completion:*' format ''"
# Calls that only collect matches (-O, -A, -D) add nothing and are passed on as they are.
zpty -w z 'compadd() {
  if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then builtin compadd "$@"; return; fi
  local -a __hits __dscr
  if (( $@[(I)-d] )); then __dscr=( "${(@P)${@[$(( ${@[(i)-d]} + 1 ))]}}" ); fi
  builtin compadd -A __hits -D __dscr "$@"
  builtin compadd "$@"
  local i; for i in {1..$#__hits}; do
    print -r -- "<mat""ch>$__hits[$i]${__dscr[$i]:+ -- $__dscr[$i]}</mat""ch>"
  done
}'
zpty -w z 'bindkey "^I" complete-word'
# The terminal echoes what is typed: each marker is split where it is typed, so that only the
# shell's output holds it whole.
zpty -w z 'print "<rea""dy>"'
zpty -r z line '*<ready>*'
for request in "$@"; do
  print -r -- "== $request"
  # The line and a Tab, then Ctrl-U to clear whatever the completion inserted.
  zpty -w -n z "$request"$'\t'
  zpty -w z $'\x15print "<do""ne>"'
  while zpty -r z line; do
    [[ $line == *'<done>'* ]] && break
    [[ $line == *'<match>'* ]] && print -r -- ${${line#*<match>}%%</match>*}
  done
done
zpty -d z
