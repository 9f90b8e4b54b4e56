#!/usr/bin/env bash
# The run command installs only what building and running need; the test
# command installs that and what the tests and benchmarks need; the package
# command what makes and checks the Debian package.
#
# Usage: setup_packages_test.sh SOURCE_DIR
set -euo pipefail
root="$1"
setup="$root/scripts/setup.sh"

failures=0
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

run_list="$(bash "$setup" --list run)" || { echo "FAIL setup.sh --list run"; exit 1; }
test_list="$(bash "$setup" --list test)" || { echo "FAIL setup.sh --list test"; exit 1; }
listed() { grep -qx -- "$2" <<<"$1"; }

for package in cmake g++ qt6-base-dev fonts-liberation2; do
  listed "$run_list" "$package" || fail "the run list lacks $package"
done
for package in libgtest-dev libbenchmark-dev xvfb xdotool x11-utils openbox xclip imagemagick \
  hyperfine; do
  listed "$run_list" "$package" && fail "the run list holds the test package $package"
  listed "$test_list" "$package" || fail "the test list lacks $package"
done
while read -r package; do
  listed "$test_list" "$package" || fail "the test list lacks the run package $package"
done <<<"$run_list"
package_list="$(bash "$setup" --list package)" || { echo "FAIL setup.sh --list package"; exit 1; }
for package in help2man dpkg-dev file lintian desktop-file-utils appstream; do
  listed "$run_list" "$package" && fail "the run list holds the packaging tool $package"
  listed "$package_list" "$package" || fail "the package list lacks $package"
  listed "$test_list" "$package" || fail "the test list lacks $package (the package is tested)"
done

grep -qE '^bash "\$root/scripts/setup.sh" run$' "$root/scripts/run.sh" ||
  fail "run.sh does not install the run packages alone"
grep -qE '^bash "\$root/scripts/setup.sh" test$' "$root/scripts/test.sh" ||
  fail "test.sh does not install the test packages"
grep -qE '^bash "\$root/scripts/setup.sh" package$' "$root/scripts/package.sh" ||
  fail "package.sh does not install the packaging tools"
bash "$setup" --list bogus >/dev/null 2>&1 && fail "an unknown purpose is accepted"

echo "$failures failed"
[[ "$failures" -eq 0 ]]
