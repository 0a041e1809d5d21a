#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tallix developers
# Measures how quickly Tallix shows its menu and how much memory it holds then.
#
#   scripts/measure-startup.sh [BUILD_FOLDER] [RUNS]
#
# Starts a private Xvfb screen of 1024 x 768 (unless DISPLAY is given in TALLIX_MEASURE_DISPLAY),
# then runs the program RUNS times (default 5) with TALLIX_STARTUP_PROBE set: the program prints the
# moment its menu was first painted, its resident memory and its processor time, and ends. The time
# counted runs from just before the process is started to that paint; on a busy machine the
# processor time shows what the program itself costs. Each run is followed by a run of a bare Qt
# window (bench/startup, started the same way and reporting its first paint the same way); the
# ratio of the two medians is what start-up costs beyond Qt itself.
set -eu

build=${1:-build}
runs=${2:-5}
program="$build/bin/tallix"
[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 2; }

runtime=$(mktemp -d)
export XDG_RUNTIME_DIR="$runtime"
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT INT TERM

if [ -n "${TALLIX_MEASURE_DISPLAY:-}" ]; then
    display="$TALLIX_MEASURE_DISPLAY"
else
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$runtime/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -s "$runtime/display" ] && break
        sleep 0.1
    done
    display=":$(cat "$runtime/display")"
fi

bare="$build/bin/tallix-bare-window"
[ -x "$bare" ] || { echo "no bare window at $bare (build the target tallix-bare-window)" >&2; exit 2; }

# One start of each first to warm the file cache, as a second start from a desktop menu would be.
DISPLAY="$display" TALLIX_STARTUP_PROBE=1 "$program" >/dev/null 2>&1 || true
DISPLAY="$display" "$bare" >/dev/null 2>&1 || true

# Starts one program and prints "milliseconds resident-KiB processor-ms".
measure() {
    start=$(date +%s%N)
    line=$(DISPLAY="$display" TALLIX_STARTUP_PROBE=1 "$1" 2>/dev/null | grep menu-painted-ns || true)
    [ -n "$line" ] || { echo "$1 did not report its first paint" >&2; exit 1; }
    painted=$(echo "$line" | awk '{print $2}')
    echo "$(( (painted - start) / 1000000 )) $(echo "$line" | awk '{print $4, $6}')"
}

# The program and the bare window take turns, so both see the same load on the machine.
results=""
baseline=""
i=0
while [ "$i" -lt "$runs" ]; do
    i=$((i + 1))
    set -- $(measure "$program")
    echo "run $i: menu painted after $1 ms (processor time $3 ms), resident $(($2 / 1024)) MiB ($2 KiB)"
    results="$results$1 $2 $3
"
    set -- $(measure "$bare")
    echo "run $i: bare Qt window painted after $1 ms (processor time $3 ms)"
    baseline="$baseline$1
"
done

bare_median=$(printf '%s' "$baseline" | sort -n | awk '{ ms[NR] = $1 } END { print ms[int((NR + 1) / 2)] }')
printf '%s' "$results" | sort -n | awk -v runs="$runs" -v bare="$bare_median" '
    { ms[NR] = $1; if ($2 > rss) rss = $2; cpu += $3 }
    END {
        median = ms[int((NR + 1) / 2)]
        printf "median start-up %d ms (target < 400), mean processor time %d ms, largest resident %.1f MiB (target < 60) over %d runs\n",
               median, cpu / NR, rss / 1024, runs
        ratio = bare > 0 ? median / bare : 0
        printf "median bare Qt window %d ms; ratio %.2f (target <= 1.30)\n", bare, ratio
    }'
