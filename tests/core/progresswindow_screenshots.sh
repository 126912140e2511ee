#!/usr/bin/env bash
# Shows the progress window on a virtual display with a window manager and
# checks screenshots of it: at its first appearance and in the middle of each
# long run (open, list fill, Export All, Import All), with the program busy
# and handling no events, the window's caption, title line and bar are drawn,
# and the bar shows the run's progress. Not run by CTest.
#
# Usage: tests/core/progresswindow_screenshots.sh [BIN_DIR] [OUT_DIR]
#   BIN_DIR holds progresswindow_xrun (default build/bin); the screenshots and
#   frames.txt go to OUT_DIR (default a new temporary folder).
# Needs Xvfb, openbox, ImageMagick (import, convert) and python3.
set -eu
bin=${1:-build/bin}
out=${2:-$(mktemp -d)}
mkdir -p "$out"
: > "$out/frames.txt"

display=":$((150 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xserver=$!
export DISPLAY=$display
sleep 1
openbox >/dev/null 2>&1 &
windowmanager=$!
trap 'kill $windowmanager $xserver 2>/dev/null' EXIT
sleep 0.5

# The program holds still after each line it prints: time for one screenshot.
"$bin/progresswindow_xrun" -platform xcb | while read -r run moment rest; do
  import -window root "$out/$run-$moment.png"
  echo "$run $moment $rest" >>"$out/frames.txt"
done

python3 - "$out" <<'PYTHON'
import subprocess, sys

out = sys.argv[1]

def load(path):
    # The screenshot as rows of (r, g, b), through a plain PPM.
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    fields, at = [], 0
    while len(fields) < 4:
        while ppm[at:at + 1].isspace():
            at += 1
        start = at
        while not ppm[at:at + 1].isspace():
            at += 1
        fields.append(ppm[start:at])
    width, height = int(fields[1]), int(fields[2])
    data = ppm[at + 1:]
    return lambda x, y: tuple(data[3 * (y * width + x):3 * (y * width + x) + 3])

def far(a, b):
    return sum(abs(p - q) for p, q in zip(a, b)) > 60

def marks(pixel, left, top, width, height, base):
    # How many pixels of the rectangle stand apart from the colour base.
    return sum(far(pixel(x, y), base) for y in range(top, top + height) for x in range(left, left + width))

failed = False
print(f"{'frame':22} {'caption':>8} {'title':>6} {'bar':>4} {'fill':>5}  result")
for line in open(f"{out}/frames.txt"):
    run, moment, *numbers = line.split()
    cx, cy, tx, ty, tw, th, bx, by, bw, bh, percent = map(int, numbers)
    pixel = load(f"{out}/{run}-{moment}.png")
    background = pixel(cx + 2, cy + 2)
    # The window manager's title bar above the client area holds the caption's
    # text: pixels far from the colour of their row (the bar may be shaded).
    caption = 0
    for y in range(max(cy - 18, 0), cy - 4):
        row = sorted(pixel(x, y) for x in range(cx + 60, cx + 320))
        caption += sum(far(pixel(x, y), row[len(row) // 2]) for x in range(cx + 60, cx + 320))
    title = marks(pixel, tx, ty, tw, th, background)
    middle = by + bh // 2
    frame = marks(pixel, bx, by, bw, bh, background)
    quarter, threequarters = pixel(bx + bw // 4, middle), pixel(bx + 3 * bw // 4, middle)
    filled = far(quarter, threequarters)
    expectfilled = percent >= 40
    ok = caption >= 20 and title >= 20 and frame >= 2 * bw and filled == expectfilled
    failed |= not ok
    print(f"{run + ' ' + moment:22} {caption:8} {title:6} {'yes' if frame >= 2 * bw else 'no':>4} "
          f"{('filled' if filled else 'empty'):>6}  {'ok' if ok else 'FAILED'} (bar at {percent}%)")
print(f"screenshots in {out}")
sys.exit(1 if failed else 0)
PYTHON
