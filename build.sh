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
