#!/usr/bin/env bash
# Build step: writes the man page of a program from its own --help and
# --version with help2man, compressed as Debian ships man pages.
#   make_man_page.sh PROGRAM INCLUDE.h2m OUTPUT.1.gz
# --help lines the columns of a table with runs of spaces ("fsqrt  square root
# of x  SquareRoot_FloatClick", "EXAMPLE  what it gives"); a man page fills its
# text, so each such line gets its columns joined by a dash and a line break.
set -euo pipefail
program="$1"
include="$2"
output="$3"
page="${output%.gz}"
help2man --no-info --no-discard-stderr --include="$include" --output="$page" "$program"
sed -Ei '/^[^.].*[^ ]  +[^ ]/{
s/([^ ])  +/\1 \\(em /g
a\
.br
}' "$page"
gzip -9nf "$page"
