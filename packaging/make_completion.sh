#!/usr/bin/env bash
# Build step: writes the bash completion of vantrel-report from the program
# itself, so a new option or command is completed without touching this file.
#   make_completion.sh VANTREL_REPORT COMMAND_NAMES OUTPUT
# The options are the option lines of `vantrel-report --help` ("  --name VALUE"
# or "  -x, --name"); an option followed by an upper-case word takes a value,
# the value CMDS is a comma-separated list of the names COMMAND_NAMES prints,
# and the value LIST one of the practice kinds `COMMAND_NAMES --kinds` prints.
set -euo pipefail
report="$1"
command_names="$2"
output="$3"

options=()
valued=()
listed=()
kind_listed=()
while IFS= read -r line; do
  [[ $line =~ ^\ \ -[^\ ] ]] || continue
  read -ra words <<<"${line//,/ }"
  last=""
  for word in "${words[@]}"; do
    if [[ $word == -* ]]; then
      options+=("$word")
      last="$word"
    else
      if [[ $word =~ ^[A-Z]+$ && -n $last ]]; then
        valued+=("$last")
        [[ $word == CMDS ]] && listed+=("$last")
        [[ $word == LIST ]] && kind_listed+=("$last")
      fi
      break
    fi
  done
done < <("$report" --help)
((${#options[@]} > 0)) || { echo "make_completion.sh: no options in $report --help" >&2; exit 1; }

mapfile -t commands < <("$command_names")
((${#commands[@]} > 0)) || { echo "make_completion.sh: no command names" >&2; exit 1; }
mapfile -t kinds < <("$command_names" --kinds)
((${#kinds[@]} > 0)) || { echo "make_completion.sh: no practice kinds" >&2; exit 1; }

cat >"$output.tmp" <<SCRIPT
# bash completion for vantrel-report                       -*- shell-script -*-
# Generated at build time from vantrel-report --help and its command table.

_vantrel_report() {
    local options='${options[*]}'
    local valued=' ${valued[*]} '
    local listed=' ${listed[*]} '
    local kind_listed=' ${kind_listed[*]} '
    local commands='${commands[*]}'
    local kinds='${kinds[*]}'
    local cur="\${COMP_WORDS[COMP_CWORD]}"
    local option="" head=""
    COMPREPLY=()

    # The option whose value is being typed: "--opt VALUE", "--opt=VALUE"
    # (with '=' a word break, the line reads "--opt" "=" "VALUE").
    if [[ \$cur == --*=* ]]; then
        option="\${cur%%=*}"
        head="\$option="
        cur="\${cur#*=}"
    elif [[ \$cur == "=" ]] && ((COMP_CWORD >= 1)); then
        option="\${COMP_WORDS[COMP_CWORD - 1]}"
        cur=""
    elif ((COMP_CWORD >= 2)) && [[ \${COMP_WORDS[COMP_CWORD - 1]} == "=" ]]; then
        option="\${COMP_WORDS[COMP_CWORD - 2]}"
    elif ((COMP_CWORD >= 1)); then
        option="\${COMP_WORDS[COMP_CWORD - 1]}"
        [[ \$valued == *" \$option "* ]] || option=""
    fi

    if [[ -n \$option ]]; then
        local names=""
        [[ \$listed == *" \$option "* ]] && names="\$commands"
        [[ \$kind_listed == *" \$option "* ]] && names="\$kinds"
        if [[ -n \$names ]]; then
            # A comma-separated list: complete the name after the last comma.
            local prefix="\$head"
            [[ \$cur == *,* ]] && prefix+="\${cur%,*},"
            mapfile -t COMPREPLY < <(compgen -P "\$prefix" -W "\$names" -- "\${cur##*,}")
            [[ \${#COMPREPLY[@]} -gt 0 ]] && compopt -o nospace 2>/dev/null
        fi
        return 0
    fi

    # No options after "--"; a WORD is hexadecimal digits, nothing to offer.
    local index
    for ((index = 1; index < COMP_CWORD; index++)); do
        [[ \${COMP_WORDS[index]} == "--" ]] && return 0
    done
    if [[ \$cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "\$options" -- "\$cur")
    fi
    return 0
}
complete -F _vantrel_report vantrel-report
SCRIPT
mv "$output.tmp" "$output"
