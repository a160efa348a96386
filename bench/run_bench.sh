#!/usr/bin/env bash
# Start-up against the floor: whole processes, from exec to exit, each run a fresh process
# (hyperfine when installed, otherwise a date loop). Then, if make bench left
# BUILD/bench/smile_bench.csv, the frame and save-write figures beside their bare programs.
# Every figure comes with its ratio to the bare program and the target ratio.
#   bench/run_bench.sh [BUILD_DIR]    default build/release; BENCH_RUNS (default 20)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
runs=${BENCH_RUNS:-20}
game=$build/smilelink
bare=$build/bench/bare_sdl_start
for program in "$game" "$bare"; do
  [ -x "$program" ] || { echo "run_bench: $program is not built" >&2; exit 1; }
done
work=$(mktemp -d /tmp/smile_bench.XXXXXX)
trap 'rm -rf "$work"' EXIT

# name|command. The game keeps one data folder, so runs after the first open an existing save,
# as a returning player's launch does. Headless, the game draws only for a screenshot, so its
# first drawn frame includes a PNG; bare+png pays for one too, and the undrawn start shows
# what the game costs before drawing.
first_frame="printf '%s\n' '{\"cmd\":\"step\",\"seconds\":0.0167}' '{\"cmd\":\"screenshot\",\"file\":\"$work/game.png\"}' '{\"cmd\":\"quit\"}'"
first_frame+=" | $game --headless --control --data-dir $work/data"
no_draw="printf '%s\n' '{\"cmd\":\"step\",\"seconds\":0.0167}' '{\"cmd\":\"quit\"}'"
no_draw+=" | $game --headless --control --data-dir $work/data"
commands=(
  "bare|$bare"
  "bare+png|$bare $work/bare.png"
  "game start + 1 frame, not drawn|$no_draw"
  "game first frame+png|$first_frame"
  "game --screenshot (60 frames)+png|$game --headless --data-dir $work/data --screenshot $work/shot.png"
)

# One CSV row a command: name,mean,stddev,median,min (seconds), like hyperfine's export.
times=$work/start.csv
if command -v hyperfine >/dev/null; then
  args=()
  for entry in "${commands[@]}"; do args+=(-n "${entry%%|*}" "${entry#*|}"); done
  hyperfine --style basic --warmup 3 --runs "$runs" --export-csv "$work/hyperfine.csv" "${args[@]}" >&2
  tail -n +2 "$work/hyperfine.csv" | cut -d, -f1-4,7 >"$times"
  timer="hyperfine, $runs runs after 3 warm-up runs, shell start subtracted"
else
  : >"$times"
  for entry in "${commands[@]}"; do
    for ((i = -3; i < runs; ++i)); do
      start=$(date +%s%N)
      bash -c "${entry#*|}" >/dev/null 2>&1
      end=$(date +%s%N)
      ((i >= 0)) && echo $((end - start))
    done | sort -n | awk -v name="${entry%%|*}" '
      { t[NR] = $1 / 1e9; sum += t[NR]; sq += t[NR] * t[NR] }
      END { mean = sum / NR; sd = sqrt(sq / NR - mean * mean); med = t[int((NR + 1) / 2)]
            printf "%s,%.6f,%.6f,%.6f,%.6f\n", name, mean, sd, med, t[1] }' >>"$times"
  done
  timer="date loop, $runs runs after 3 warm-up runs, bash start included"
fi

echo
echo "Start-up to the first frame ($timer)"
awk -F, '
  { name[NR] = $1; mean[NR] = $2 * 1000; sd[NR] = $3 * 1000; med[NR] = $4 * 1000; min[NR] = $5 * 1000
    if ($1 == "bare+png") floor = $2 * 1000 }
  END {
    printf "| %-34s | %9s | %8s | %9s | %8s | %12s |\n", "process", "mean ms", "± ms", "median ms", "min ms", "× bare+png"
    printf "|%s|%s|%s|%s|%s|%s|\n", "------------------------------------", "-----------:", "---------:", "-----------:", "---------:", "-------------:"
    for (i = 1; i <= NR; ++i)
      printf "| %-34s | %9.1f | %8.1f | %9.1f | %8.1f | %12.2f |\n", name[i], mean[i], sd[i], med[i], min[i], mean[i] / floor
    print "Target: game first frame+png ≤ 2.00 × bare+png"
  }' "$times"

csv=$build/bench/smile_bench.csv
[ -f "$csv" ] || exit 0
echo
echo "Frame and save write (smile_bench, $csv)"
# Google Benchmark CSV: the run's context lines, then a header (name, iterations, real_time,
# cpu_time, time_unit, ..., the counters by name) and a row per benchmark.
awk -F, '
  !header && $1 == "name" { header = 1; for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); col[$i] = i }; next }
  !header { next }
  { gsub(/"/, "", $1); name = $1
    time[name] = $(col["real_time"]); unit[name] = $(col["time_unit"])
    if ("p50_us" in col) { p50[name] = $(col["p50_us"]); p99[name] = $(col["p99_us"]) } }
  # The median of repeated runs where there is one, else the single run.
  function find(prefix,   n, single) {
    for (n in time) if (index(n, prefix) == 1) { if (n ~ /_median$/) return n; if (n !~ /_(mean|stddev|cv)$/) single = n }
    return single
  }
  function row(what, ours, floor, target,   o, f) {
    o = find(ours); f = find(floor); if (o == "" || f == "") return
    printf "| %-40s | %10.3f %-2s | %10.3f %-2s | %6.2f | ≤ %.1f |\n", what, time[o], unit[o], time[f], unit[f], time[o] / time[f], target
  }
  function pct(what, arr, target,   o, f) {
    o = find("BM_PlayerPrefsSetInt"); f = find("BM_BareSqliteUpsert"); if (o == "" || f == "") return
    printf "| %-40s | %10.2f us | %10.2f us | %6.2f | %s |\n", what, arr[o], arr[f], arr[o] / arr[f], target
  }
  END {
    printf "| %-40s | %13s | %13s | %6s | %5s |\n", "measure", "ours", "bare", "ratio", "target"
    print "|------------------------------------------|--------------:|--------------:|-------:|------:|"
    row("frame, 200 emoji", "BM_EngineFrame/spin:0/text:0", "BM_BareSdlFrame/spin:0", 1.5)
    row("frame, 200 emoji turning", "BM_EngineFrame/spin:1/text:0", "BM_BareSdlFrame/spin:1", 1.5)
    row("frame, 200 emoji + 20 UI texts", "BM_EngineFrame/spin:0/text:1", "BM_BareSdlFrame/spin:0", 1.5)
    row("frame, turning + 20 UI texts", "BM_EngineFrame/spin:1/text:1", "BM_BareSdlFrame/spin:1", 1.5)
    pct("save write p50 (SetInt vs bare upsert)", p50, "  -  ")
    pct("save write p99 (SetInt vs bare upsert)", p99, "≤ 1.5")
  }' "$csv"
