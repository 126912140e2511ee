#!/usr/bin/env bash
# Sets ORVEL up on Debian 12: installs what is missing, builds, then either
# registers the codec library and starts the program (run) or runs every
# test (test).
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  g++ make cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
  qt6-base-dev qt6-qpa-plugins fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  libsndfile1-dev libsamplerate0-dev libasound2-dev
  imagemagick sox
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Every C++ file of the tree laid out as .clang-format says, and no include
# that climbs out of a folder with ".."; names the files that are not so.
check_format() {
  local report files climbs=0
  bash cmake/check_includes.sh . || climbs=1
  report=$(find . \( -path './build*' -o -path './.git' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run -Werror 2>&1 >/dev/null) && return $climbs
  files=$(sed -n 's/^\(\.\/[^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
  if [ -z "$files" ]; then
    echo "$report" >&2
  else
    echo "These files differ from .clang-format (clang-format -i FILE lays them out):" >&2
    echo "$files" >&2
  fi
  return 1
}

# The output of the failed tests of a test program's log, with the orders
# they ran in; the log's end when no test failed (the program ended early).
failures() {
  awk '
    /^\[ RUN      \]/ { buffer = $0 "\n"; running = 1; next }
    /^\[ +(OK|SKIPPED) +\]/ { running = 0; next }
    /^\[  FAILED  \]/ { if (running) printf "%s", buffer; print; running = 0; next }
    /^Repeating all tests|^Note: Randomizing/ { print; next }
    running { buffer = buffer $0 "\n" }
    END { if (running) printf "%s(the program ended inside this test)\n", buffer }' "$1"
  grep -q '^\[  FAILED  \]' "$1" || tail -n 20 "$1"
}

# Every test program run whole, then shuffled three times over, each in one
# process: a test that leaves state behind for the next fails here, where
# CTest, which runs each test alone, passes it. Prints one line a run with the
# seeds of the shuffled orders (--gtest_random_seed=N --gtest_repeat=3 runs an
# order again), and what failed in a run that fails.
run_in_any_order() {
  local program name log status seeds failed=0
  log=$(mktemp)
  for program in build/bin/*_tests; do
    name=$(basename "$program")
    for order in whole shuffled; do
      local options=()
      [ "$order" = shuffled ] && options=(--gtest_shuffle --gtest_repeat=3)
      if (cd build/bin && "./$name" "${options[@]}") >"$log" 2>&1; then status=passed; else status=FAILED; fi
      seeds=$(sed -n 's/^Note: Randomizing tests. orders with a seed of \([0-9]*\).*/\1/p' "$log" | paste -sd ' ')
      echo "$name $order: $status${seeds:+ (seeds $seeds)}"
      if [ "$status" = FAILED ]; then
        failed=1
        failures "$log"
      fi
    done
  done
  rm -f "$log"
  return "$failed"
}

build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build --parallel "$(nproc)"
}

case "${1:-}" in
  run)
    install_missing
    build
    build/bin/regsvr build/bin/ORVEL_Addon_Tobble.so
    exec build/bin/ORVEL
    ;;
  test)
    install_missing
    check_format
    build
    ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
    run_in_any_order
    # The decoders of outside input, fuzzed for a bounded time each.
    CC=clang CXX=clang++ cmake -S fuzz -B build/fuzz -G Ninja
    cmake --build build/fuzz --parallel "$(nproc)"
    ctest --test-dir build/fuzz --output-on-failure --parallel "$(nproc)"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
