#!/usr/bin/env bash
# Checks the portable value text and float model against the x87 reference on
# all 2^32 words (x86-64 only; about an hour of two cores, so not part of the
# test command). Builds check_all_words in build/check, runs it at low priority.
#
#   check_all_words.sh [--text | --operations | --lab | --decimals] [first_word count_of_words [threads]]
#
# --lab checks the two-operand lab against the SSE and FMA instructions, x over
# the words and y, z at fixed interesting operands (days of two cores for all words:
# give it a range, such as --lab 0x3F800000 0x100000). --decimals checks the exact
# and shortest decimal texts against the big-number path (hours for all words).
#
# The last line says "differences found: N"; the exit status is 0 when N is 0.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$root" -B "$root/build/check" -DCMAKE_BUILD_TYPE=Release \
  -DVANTREL_BUILD_UI=OFF -DVANTREL_BUILD_BENCH=OFF -DVANTREL_BUILD_WEB=OFF >/dev/null
cmake --build "$root/build/check" --target check_all_words -j"$(nproc)"
exec nice -n 10 "$root/build/check/tests/exhaustive/check_all_words" "$@"
