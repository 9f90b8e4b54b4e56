#!/usr/bin/env bash
# The Debian package as CPack builds it from this build tree: its file list and
# control fields, lintian, desktop-file-validate and appstreamcli, the man pages
# and the completion against the programs' own --help, and both programs run
# from the package unpacked with dpkg-deb -x.
#   package_test.sh BUILD_DIR VERSION
set -uo pipefail
build="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [[ ! -f $build/CPackConfig.cmake ]]; then
  echo "FAIL: no package in $build: help2man was missing at configure time (scripts/setup.sh package)"
  exit 1
fi
if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "0 passed, 1 failed"
  exit 1
fi
arch="$(dpkg --print-architecture)"
deb="$work/out/vantrel_${version}_${arch}.deb"
root="$work/root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: no $deb to unpack"; exit 1; }

passed=0
failed=0
check() {  # description, command...
  local description="$1"
  shift
  if "$@"; then
    echo "ok   $description"
    passed=$((passed + 1))
  else
    echo "FAIL $description"
    failed=$((failed + 1))
  fi
}
same() {  # expected, actual: equal, or both shown
  [[ "$1" == "$2" ]] && return 0
  diff <(printf '%s\n' "$1") <(printf '%s\n' "$2") | sed 's/^/     /'
  return 1
}
quiet() {  # command...: succeeds and prints nothing (the output is shown otherwise)
  local output
  output="$("$@" 2>&1)" && [[ -z $output ]] && return 0
  printf '%s\n' "$output" | sed 's/^/     /'
  return 1
}

# --- Contents -----------------------------------------------------------------
sizes=(16 22 24 32 48 64 128 256)
expected_files="$(
  {
    printf '%s\n' ./usr/bin/vantrel ./usr/bin/vantrel-report \
      ./usr/share/applications/vantrel.desktop \
      ./usr/share/bash-completion/completions/vantrel-report \
      ./usr/share/doc/vantrel/changelog.gz ./usr/share/doc/vantrel/copyright \
      ./usr/share/lintian/overrides/vantrel \
      ./usr/share/man/man1/vantrel.1.gz ./usr/share/man/man1/vantrel-report.1.gz \
      ./usr/share/metainfo/org.vantrel.vantrel.metainfo.xml
    for size in "${sizes[@]}"; do echo "./usr/share/icons/hicolor/${size}x${size}/apps/vantrel.png"; done
  } | sort
)"
listing="$(dpkg-deb -c "$deb")"
check "file list" same "$expected_files" "$(awk '$1 !~ /^d/ {print $6}' <<<"$listing" | sort)"
check "owned by root, programs 0755, the rest 0644, folders 0755" same "" "$(awk '
  $2 != "root/root" ||
  ($1 ~ /^d/ && $1 != "drwxr-xr-x") ||
  ($1 ~ /^-/ && $6 ~ /\/bin\// && $1 != "-rwxr-xr-x") ||
  ($1 ~ /^-/ && $6 !~ /\/bin\// && $1 != "-rw-r--r--")' <<<"$listing")"
for size in "${sizes[@]}"; do
  check "icon ${size}x${size} is a PNG of that size" same "PNG ${size}x${size}" \
    "$(identify -format '%m %wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/vantrel.png")"
done

# --- Control fields: Depends found by dpkg-shlibdeps, not written by hand -------
check "package name and version" same "vantrel $version" "$(dpkg-deb -f "$deb" Package Version | sed 's/^.*: //' | paste -sd' ')"
depends="$(dpkg-deb -f "$deb" Depends)"
depends_on() { [[ ", $depends" == *", $1 (>= "* ]]; }
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  check "Depends has $library with a version" depends_on "$library"
done

# --- Validators ---------------------------------------------------------------
lintian_output() {
  lintian --fail-on error,warning,info,pedantic --info --pedantic "$deb" 2>&1 |
    grep -v '^running with root privileges'
  return "${PIPESTATUS[0]}"
}
check "lintian: no tag left (overrides are commented)" quiet lintian_output
check "desktop-file-validate" quiet desktop-file-validate "$root/usr/share/applications/vantrel.desktop"
appstream_clean() {  # validate FILE | validate-tree FOLDER: the success line and nothing else
  local output
  output="$(appstreamcli "$1" --no-net --pedantic "$2" 2>&1)" &&
    [[ $output == *"Validation was successful." && $(wc -l <<<"$output") -eq 1 ]] && return 0
  printf '%s\n' "$output" | sed 's/^/     /'
  return 1
}
check "appstreamcli validate" \
  appstream_clean validate "$root/usr/share/metainfo/org.vantrel.vantrel.metainfo.xml"
check "appstreamcli validate-tree (the metainfo with its desktop entry and icons)" \
  appstream_clean validate-tree "$root"

# --- The programs, run from the unpacked package ----------------------------------
report="$root/usr/bin/vantrel-report"
program="$root/usr/bin/vantrel"
check "vantrel-report --version" same "vantrel-report $version" "$("$report" --version)"
check "vantrel-report reports a word as the built one does" \
  same "$(LC_ALL=C "$build/tools/vantrel-report" --apply f0.1,fmul10 0)" \
  "$(LC_ALL=C "$report" --apply f0.1,fmul10 0)"
check "vantrel-report's report of 1.0" grep -qx 'Single Precision ------- +1' \
  <<<"$(LC_ALL=C "$report" 3F800000)"
check "vantrel --version (offscreen)" same "vantrel $version" \
  "$(QT_QPA_PLATFORM=offscreen "$program" --version)"
check "vantrel --version (no display at all)" same "vantrel $version" \
  "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)"
runs_until_stopped() {  # the packaged window starts on its libraries and keeps running
  QT_QPA_PLATFORM=offscreen timeout 3 "$program" >/dev/null 2>&1
  [[ $? -eq 124 ]]
}
check "vantrel opens its window (offscreen) and runs until stopped" runs_until_stopped

# --- Man pages and completion against the programs' own --help ---------------------
help_options() {  # the options of an option line: "  -h, --help", "  --apply CMDS"
  "$1" --help | grep -E '^  -[^ ]' | sed -E 's/^  //; s/  .*//; s/,//g' | tr ' ' '\n' | grep '^-'
}
help_commands() {  # the short names of the command list, the only lines indented by four
  "$1" --help | sed -nE 's/^    ([^ ]+) .*/\1/p'
}
help_statuses() {  # the numbers under "Exit status:"
  "$1" --help | sed -n '/^Exit status:/,/^$/p' | sed -nE 's/^  ([0-9]+)  .*/\1/p'
}
man_source() { zcat "$root/usr/share/man/man1/$1.1.gz"; }
man_lists() {  # man page, kind, items...: every item appears in the page's roff source
  local page="$1" kind="$2" missing=()
  shift 2
  local source
  source="$(man_source "$page")"
  for item in "$@"; do
    case "$kind" in
      option) grep -qF "\\fB${item//-/\\-}\\fR" <<<"$source" || missing+=("$item") ;;
      line) grep -qxF "${item//-/\\-}" <<<"$source" || missing+=("$item") ;;
    esac
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  echo "     $page(1) lacks: ${missing[*]}"
  return 1
}
mapfile -t report_options < <(help_options "$report")
mapfile -t program_options < <(help_options "$program")
mapfile -t commands < <(help_commands "$report")
mapfile -t report_statuses < <(help_statuses "$report")
mapfile -t program_statuses < <(help_statuses "$program")
check "--help lists options, commands and exit statuses to compare with" \
  test "${#report_options[@]}" -ge 6 -a "${#commands[@]}" -ge 40 -a "${#report_statuses[@]}" -eq 4 \
  -a "${#program_options[@]}" -ge 3 -a "${#program_statuses[@]}" -eq 2
check "vantrel-report(1) lists every option" man_lists vantrel-report option "${report_options[@]}"
check "vantrel-report(1) lists every command" man_lists vantrel-report line "${commands[@]}"
check "vantrel-report(1) lists every exit status" man_lists vantrel-report line "${report_statuses[@]}"
check "vantrel(1) lists every option" man_lists vantrel option "${program_options[@]}"
check "vantrel(1) lists every exit status" man_lists vantrel line "${program_statuses[@]}"
check "man pages are named and cross-referenced" same "vantrel-report vantrel" \
  "$(man_source vantrel | grep -o '^\.BR [a-z-]*' | cut -c5-) $(man_source vantrel-report | grep -o '^\.BR [a-z-]*' | cut -c5-)"

completions() {  # words...: what the completion offers for the last word
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _vantrel_report
           printf "%s\n" "${COMPREPLY[@]}"' \
    _ "$root/usr/share/bash-completion/completions/vantrel-report" vantrel-report "$@"
}
sorted() { printf '%s\n' "$@" | sort; }
check "completion is registered for vantrel-report" grep -qx 'complete -F _vantrel_report vantrel-report' \
  "$root/usr/share/bash-completion/completions/vantrel-report"
check "completion: every option" same "$(sorted "${report_options[@]}")" "$(completions - | sort)"
check "completion: --sep" same "--separator" "$(completions --sep)"
# A lab command is completed up to its operands: "add=Y" in the help, "add=" offered.
check "completion: every command after --apply" same \
  "$(printf '%s\n' "${commands[@]}" | sed -E 's/=.*/=/' | sort)" "$(completions --apply '' | sort)"
check "completion: a name after the comma of a list" same "f0.1,fmul10" "$(completions 0 --apply f0.1,fmul1)"
check "completion: --apply=LIST in one word" same "--apply=fsqrt" "$(completions --apply=fsqr)"
check "completion: --apply = LIST, '=' a word break" same "fsqrt" "$(completions --apply = fsqr)"
check "completion: a kind after the comma of --kinds" same "classify,fields" "$(completions --kinds classify,fi)"
check "completion: nothing for a --separator value" same "" "$(completions --separator '')"
check "completion: no options after --" same "" "$(completions -- -)"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
