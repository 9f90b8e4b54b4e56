#!/usr/bin/env bash
# Prints the core and ops benchmark figures with their ratios, then times
# vantrel-report --raw over 1,000,000 words read from a file (output to
# /dev/null) and compares it with the report-build benchmark on the same words,
# and --json with --raw.
#
#   bench/run_benchmarks.sh [BUILD_DIR]     (default: build-bench beside bench/)
#
# Extra Google Benchmark flags can be passed in BENCH_FLAGS, for example
# BENCH_FLAGS=--benchmark_filter=Float to time only the float texts (the
# command-line comparison then has no report figure and is skipped).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build-bench}
words=1000000

if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTREL_BUILD_UI=OFF \
        -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCH=ON > /dev/null
fi
cmake --build "$build" -j2 --target vantrel_bench vantrel-report vantrel-spread-words > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== Core and ops benchmarks"
# shellcheck disable=SC2086  # BENCH_FLAGS is a list of flags
"$build/bench/vantrel_bench" ${BENCH_FLAGS:-} | tee "$work/bench.txt"
report_ns=$(awk '$1 == "report_build_ns_per_word" { print $2 }' "$work/bench.txt")
if [[ -z $report_ns ]]; then
    echo "(no report-build figure in this run: command-line comparison skipped)"
    exit 0
fi

echo
echo "== vantrel-report over $words words from a file"
"$build/bench/vantrel-spread-words" "$words" > "$work/words.txt"
for mode in --raw "" --json; do
    hyperfine --style basic --warmup 2 --runs 5 --export-csv "$work/cli$mode.csv" \
        "$build/tools/vantrel-report $mode < $work/words.txt > /dev/null"
done
cli_raw_s=$(awk -F, 'NR == 2 { print $4 }' "$work/cli--raw.csv")
cli_utf8_s=$(awk -F, 'NR == 2 { print $4 }' "$work/cli.csv")
cli_json_s=$(awk -F, 'NR == 2 { print $4 }' "$work/cli--json.csv")

echo "(medians of the hyperfine runs)"
awk -v raw="$cli_raw_s" -v utf8="$cli_utf8_s" -v json="$cli_json_s" -v report="$report_ns" -v n="$words" 'BEGIN {
    raw_ns = raw * 1e9 / n
    utf8_ns = utf8 * 1e9 / n
    json_ns = json * 1e9 / n
    printf "vantrel-report --raw        %8.1f ns per word\n", raw_ns
    printf "vantrel-report (UTF-8)      %8.1f ns per word\n", utf8_ns
    printf "vantrel-report --json       %8.1f ns per word\n", json_ns
    printf "report build (benchmark)    %8.1f ns per word\n", report
    ratio = raw_ns / report
    printf "--raw / report build        %8.2fx (goal <= 2x): %s\n", ratio, ratio <= 2 ? "met" : "MISSED"
    ratio = json_ns / raw_ns
    printf "--json / --raw              %8.2fx (goal <= 5x): %s\n", ratio, ratio <= 5 ? "met" : "MISSED"
}'
