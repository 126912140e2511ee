#!/usr/bin/env bash
# Refuses includes whose path holds "..": a header is included by its path
# from the project root ("tables/obj.h"), which the build hands only to the
# layers above it, and a path that climbs out of a folder would pass that fence.
# Usage: check_includes.sh [ROOT]; names the files and lines that climb.
set -euo pipefail
cd "${1:-.}"
found=$(find . \( -path './build*' -o -path './.git' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]*\.\./' -- /dev/null | sort || true)
[ -z "$found" ] && exit 0
echo 'These files include a path with "..", which climbs past the layers (include a header by its path from the project root, e.g. "tables/obj.h"):' >&2
echo "$found" >&2
exit 1
