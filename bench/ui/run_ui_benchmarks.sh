#!/usr/bin/env bash
# The desktop program's figures, each against its baseline, with the ratios:
#   1. start-up to the first painted frame: the program's start-up against a
#      minimal Qt main window with a menu bar and a text area (hyperfine, in a
#      private Xvfb), and the instructions of each (callgrind, if installed);
#   2. peak resident memory of the same two processes;
#   3. one command through the real window against the widget work alone
#      (Google Benchmark, offscreen).
#
#   bench/ui/run_ui_benchmarks.sh [BUILD_DIR]     (default: build-ui beside bench/)
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$repo/build-ui}
if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTREL_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" -j2 --target vantrel_ui_bench vantrel-startup-bench >/dev/null
startup="$build/bench/ui/vantrel-startup-bench"

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

display=""
for number in $(seq 60 99); do
    if [[ ! -e /tmp/.X${number}-lock && ! -e /tmp/.X11-unix/X${number} ]]; then
        display=":$number"
        break
    fi
done
Xvfb "$display" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 100); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "== Start-up to the first painted frame (Xvfb $display)"
hyperfine --style basic --warmup 3 --runs 30 --export-csv "$work/startup.csv" \
    "$startup vantrel" "$startup minimal"
# hyperfine's CSV: command,mean,stddev,median,user,system,min,max
program_s=$(awk -F, 'NR == 2 { print $2 }' "$work/startup.csv")
minimal_s=$(awk -F, 'NR == 3 { print $2 }' "$work/startup.csv")
program_median=$(awk -F, 'NR == 2 { print $4 }' "$work/startup.csv")
minimal_median=$(awk -F, 'NR == 3 { print $4 }' "$work/startup.csv")
program_cpu=$(awk -F, 'NR == 2 { print $5 + $6 }' "$work/startup.csv")
minimal_cpu=$(awk -F, 'NR == 3 { print $5 + $6 }' "$work/startup.csv")
echo "startup_ratio $(ratio "$program_median" "$minimal_median") (wall, medians, goal <= 1.2)," \
    "$(ratio "$program_s" "$minimal_s") (wall, means), $(ratio "$program_cpu" "$minimal_cpu") (user + system time)"

# Instructions are a figure the machine's other load leaves alone, unlike
# times: the same start-up counted by callgrind, where valgrind is installed.
if command -v valgrind >/dev/null; then
    instructions() {
        valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.%p" "$startup" "$1" \
            >/dev/null 2>&1
        # The process's own file is the largest (Qt may start helpers).
        awk '$1 == "totals:" { print $2 }' "$work"/callgrind.* | sort -n | tail -1
        rm -f "$work"/callgrind.*
    }
    program_ir=$(instructions vantrel)
    minimal_ir=$(instructions minimal)
    echo "instructions: program ${program_ir}, minimal window ${minimal_ir}," \
        "ratio $(ratio "$program_ir" "$minimal_ir")"
fi

echo
echo "== Peak resident memory (median of 5 runs)"
peak() {
    for _ in 1 2 3 4 5; do "$startup" "$1" | awk '$1 == "peak_rss_kib" { print $2 }'; done |
        sort -n | sed -n 3p
}
program_kib=$(peak vantrel)
minimal_kib=$(peak minimal)
echo "program ${program_kib} KiB, minimal window ${minimal_kib} KiB"
echo "memory_ratio $(ratio "$program_kib" "$minimal_kib") (goal <= 1.3)"

echo
echo "== One command through the window (offscreen)"
QT_QPA_PLATFORM=offscreen "$build/bench/ui/vantrel_ui_bench" --benchmark_color=false \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true | tee "$work/command.txt"
median() { awk -v name="$1" '$1 == name "/real_time_median" { print $2 }' "$work/command.txt"; }
echo "command_ratio_painted $(ratio "$(median BM_Window_Up_Key)" "$(median BM_Widget_Work_Painted)") (goal <= 1.5)"
echo "command_ratio_unpainted $(ratio "$(median BM_Run_Command)" "$(median BM_Widget_Work_Alone)")"
