# fish completion for extora. The slash switches take the next word as their value: /a a folder,
# /c a file, /d one of the extensions present in the folder given after /a; --undo= takes a run
# number --history lists, described by its folder.

# The folder named after the last /a (or /A) on the command line; empty when none was typed.
function __extora_folder
    set -l words (commandline -opc)
    set -l folder
    set -l i 2
    while test $i -lt (count $words)
        if string match -qr '^/[aA]$' -- $words[$i]
            set folder $words[(math $i + 1)]
            set i (math $i + 1)
        end
        set i (math $i + 1)
    end
    string replace -r '^~(?=/|$)' -- $HOME $folder
end

# The extensions of the names in that folder: what follows the last dot, names without one left
# out; then "*" for every entry.
function __extora_extensions
    set -l folder (__extora_folder)
    test -n "$folder"; or set folder .
    for name in $folder/*.?* $folder/.*.?*
        string replace -r '.*\.' '' -- (path basename -- $name)
    end | sort -u
    printf '%s\tevery entry\n' '*'
end

# The runs --history lists: "N  TIME  K entries  STATE  FOLDER", as N with its folder.
function __extora_runs
    set -l program (commandline -opc)[1]
    command -q $program; or return
    for line in ($program --history 2>/dev/null)
        string match -qr '^[0-9]+  ' -- $line; or continue
        set -l fields (string split -m 4 '  ' -- $line)
        printf '%s\t%s\n' $fields[1] $fields[-1]
    end
end

# True when the word before the one being completed is one of `argv`.
function __extora_after
    set -l words (commandline -opc)
    contains -- $words[-1] $argv
end

complete -c extora -f
set -l __extora_valued /a /A /b /B /c /C /d /D --folder
complete -c extora -n "not __extora_after $__extora_valued" -a /a -d 'the folder whose entries are renamed'
complete -c extora -n "not __extora_after $__extora_valued" -a /b -d 'the extension after change'
complete -c extora -n "not __extora_after $__extora_valued" -a /c -d 'the file that receives the result lines'
complete -c extora -n "not __extora_after $__extora_valued" -a /d -d 'the extension before change'
complete -c extora -n '__extora_after /a /A' -x -a '(__fish_complete_directories)'
complete -c extora -n '__extora_after /c /C' -F -r
complete -c extora -n '__extora_after /d /D' -x -a '(__extora_extensions)'
complete -c extora -n '__extora_after /b /B' -x
complete -c extora -s n -l dry-run -d 'print the lines the run would give, rename nothing'
complete -c extora -l undo -f -a '(__extora_runs)' -d 'rename back the entries of a run'
complete -c extora -l history -d 'list the kept runs, newest first, numbered'
complete -c extora -s v -l verbose -d 'print each result line as it is made'
complete -c extora -s i -l interactive -d 'show the preview, ask once, rename exactly what it showed'
complete -c extora -l json -d 'print the lines as JSON objects, one a line'
complete -c extora -s 0 -l null -d 'end each line on stdout with NUL instead of a newline'
complete -c extora -l folder -x -a '(__fish_complete_directories)' -d 'open the window with a folder, start nothing'
complete -c extora -s h -l help -d 'print the usage text and exit'
complete -c extora -l version -d 'print the version and exit'
