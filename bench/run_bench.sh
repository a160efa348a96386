#!/usr/bin/env bash
# Start-up against the floor: whole processes, from exec to exit, each run a fresh process
# (hyperfine when installed, otherwise a date loop); the autoplay soak's speed and peak
# memory. Then, if make bench left BUILD/bench/smile_bench.json, the frame and save-write
# figures beside their bare programs (the level and win frames against the same frames
# replayed with plain SDL calls: bench/level_bench.cpp).
# Every figure comes with its ratio to the bare program and the target ratio.
# Windowed start-up is timed under Xvfb when it is installed (make bench installs it).
#   bench/run_bench.sh [BUILD_DIR]    default build/release; BENCH_RUNS (default 20),
#                                     AUTOPLAY_RUNS (default 5)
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
  "game start + 1 frame (no draw)|$no_draw"
  "game first frame+png|$first_frame"
  "game --screenshot (60 frames)+png|$game --headless --data-dir $work/data --screenshot $work/shot.png"
)
# Windowed, under a virtual X server when there is one: both open a 540 x 960 window with
# the same renderer flags; the game draws its first frame, then reads "quit" on its port.
# Sound goes to SDL's dummy driver: a bench machine has no sound card.
if command -v Xvfb >/dev/null; then
  display=:$((100 + RANDOM % 800))
  Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
  sleep 1
  windowed="env DISPLAY=$display SDL_AUDIODRIVER=dummy"
  commands+=(
    "window: bare|$windowed $bare --window"
    "window: game start + 1 drawn frame|printf '%s\n' '{\"cmd\":\"quit\"}' | $windowed $game --control --data-dir $work/data"
  )
fi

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
    if ($1 == "bare") floor = $2 * 1000
    if ($1 == "bare+png") floorPng = $2 * 1000
    if ($1 == "window: bare") floorWindow = $2 * 1000 }
  END {
    printf "| %-38s | %9s | %7s | %9s | %8s | %6s |\n", "process", "mean ms", "± ms", "median ms", "min ms", "× bare"
    print "|----------------------------------------|----------:|--------:|----------:|---------:|-------:|"
    for (i = 1; i <= NR; ++i)
      printf "| %-38s | %9.1f | %7.1f | %9.1f | %8.1f | %6.2f |\n", name[i], mean[i], sd[i], med[i], min[i],
             mean[i] / (name[i] ~ /png$/ ? floorPng : name[i] ~ /^window/ ? floorWindow : floor)
    print "× bare: against bare, against bare+png for a row that writes a PNG too, against the bare window for a windowed row."
    print "Target: the game to its first frame ≤ 2 × bare."
  }' "$times"

# Autoplay soak without drawing: the bot's summary line gives levels per wall second and its
# own peak memory (getrusage); the bare start's peak comes from GNU time when installed,
# else from Python's getrusage of the finished child.
peak_kb() {
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f '%M' -o "$work/peak" "$@" >/dev/null 2>&1 && cat "$work/peak"
  else
    python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
  fi
}
autoplay_runs=${AUTOPLAY_RUNS:-5}
autoplay_levels=100
bare_peak=$(for ((i = 0; i < autoplay_runs; ++i)); do peak_kb "$bare"; done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo
echo "Autoplay, $autoplay_levels levels headless and undrawn (median of $autoplay_runs runs, each from a new save)"
printf '| %-38s | %9s | %9s | %9s | %10s | %8s | %10s |\n' "run" "levels/s" "wall s" "game s" "game s/lvl" "peak MB" "× bare RSS"
echo "|----------------------------------------|----------:|----------:|----------:|-----------:|---------:|-----------:|"
for mistakes in 0 0.2; do
  for ((i = 0; i < autoplay_runs; ++i)); do
    "$game" --headless --autoplay "$autoplay_levels" --mistakes "$mistakes" --data-dir "$work/autoplay$mistakes.$i" 2>/dev/null |
      grep '^autoplay: levels played'
  done | awk -v name="mistakes $mistakes" -v bare="$bare_peak" -v levels="$autoplay_levels" '
    # "… game seconds G, wall seconds W, levels per wall second L, peak memory M MB"
    { match($0, /game seconds [0-9.]+/); game[NR] = substr($0, RSTART + 13, RLENGTH - 13)
      match($0, /wall seconds [0-9.]+/); wall[NR] = substr($0, RSTART + 13, RLENGTH - 13)
      match($0, /peak memory [0-9.]+/); peak[NR] = substr($0, RSTART + 12, RLENGTH - 12) }
    function median(a,   n, i, j, t, s) {
      n = 0; for (i in a) s[++n] = a[i] + 0
      for (i = 2; i <= n; ++i) for (j = i; j > 1 && s[j - 1] > s[j]; --j) { t = s[j]; s[j] = s[j - 1]; s[j - 1] = t }
      return s[int((n + 1) / 2)]
    }
    END {
      if (NR == 0) { printf "| %-38s | %s |\n", name, "no summary line: the run failed"; exit }
      w = median(wall); g = median(game); m = median(peak)
      printf "| %-38s | %9.1f | %9.2f | %9.1f | %10.2f | %8.1f | %10.2f |\n", name, levels / w, w, g, g / levels, m, m * 1024 / bare
    }'
done
printf 'Bare start peak RSS: %.1f MB. Targets: ≥ 100 levels per wall second; peak memory ≤ 2 × bare.\n' "$(awk -v k="$bare_peak" 'BEGIN { print k / 1024 }')"

results=$build/bench/smile_bench.json
[ -f "$results" ] || exit 0
echo
echo "Frame and save write (smile_bench, ${results#"$root"/})"
# Google Benchmark's JSON puts one field a line: "name", then "real_time", "time_unit" and
# the counters of that benchmark.
awk '
  function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
  /^ *"name":/      { name = value($0) }
  /^ *"real_time":/ { time[name] = value($0) }
  /^ *"time_unit":/ { unit[name] = value($0) }
  /^ *"(bare|prefs)_p(50|99)_us":/ { key = $1; gsub(/[": ]/, "", key); counter[name, key] = value($0) }
  # A benchmark by its name without the trailing aggregate; the median of repeated runs
  # where there is one.
  function find(pattern,   n, single) {
    for (n in time) {
      if (n ~ ("^" pattern "_median$")) return n
      if (n ~ ("^" pattern "$")) single = n
    }
    return single
  }
  function row(what, ours, floor, target,   o, f) {
    o = find(ours); f = find(floor)
    if (o == "" || f == "") { printf "| %-48s | %37s |\n", what, "not in this run"; return }
    printf "| %-48s | %10.3f %-2s | %10.3f %-2s | %6.2f | %6s |\n", what, time[o], unit[o], time[f], unit[f], time[o] / time[f], target
  }
  function pct(what, p, target,   n, ours, bare) {
    n = find("BM_SaveWrite.*"); ours = counter[n, "prefs_" p "_us"]; bare = counter[n, "bare_" p "_us"]
    if (n == "" || bare == "") { printf "| %-48s | %37s |\n", what, "not in this run"; return }
    printf "| %-48s | %10.2f us | %10.2f us | %6.2f | %6s |\n", what, ours, bare, ours / bare, target
  }
  END {
    printf "| %-48s | %13s | %13s | %6s | %6s |\n", "measure", "ours", "bare", "ratio", "target"
    print "|--------------------------------------------------|--------------:|--------------:|-------:|-------:|"
    row("frame, 200 emoji", "BM_EngineFrame/spin:0/text:0(/lines:0)?", "BM_BareSdlFrame/spin:0", "≤ 1.5")
    row("frame, 200 emoji turning", "BM_EngineFrame/spin:1/text:0(/lines:0)?", "BM_BareSdlFrame/spin:1", "≤ 1.5")
    row("frame, + 20 texts + 10 lines (more than bare)", "BM_EngineFrame/spin:0/text:1(/lines:1)?", "BM_BareSdlFrame/spin:0", "-")
    row("frame, turning + texts + lines (more than bare)", "BM_EngineFrame/spin:1/text:1(/lines:1)?", "BM_BareSdlFrame/spin:1", "-")
    row("level 5+5+5, 9 lines + the 10th held", "BM_LevelFrame(/repeats:[0-9]+)?", "BM_BareLevelFrame/pretinted:1(/repeats:[0-9]+)?", "≤ 1.5")
    row("  against the bare replay without pretinting", "BM_LevelFrame(/repeats:[0-9]+)?", "BM_BareLevelFrame/pretinted:0(/repeats:[0-9]+)?", "-")
    row("painting, 5 strokes + the 6th being drawn", "BM_PaintingFrame(/repeats:[0-9]+)?", "BM_BarePaintingFrame/pretinted:1(/repeats:[0-9]+)?", "≤ 1.5")
    row("  against the bare replay without pretinting", "BM_PaintingFrame(/repeats:[0-9]+)?", "BM_BarePaintingFrame/pretinted:0(/repeats:[0-9]+)?", "-")
    row("win panel while the fireworks fly", "BM_WinFrame(/repeats:[0-9]+)?", "BM_BareWinFrame/pretinted:1(/repeats:[0-9]+)?", "≤ 1.5")
    row("  against the bare replay without pretinting", "BM_WinFrame(/repeats:[0-9]+)?", "BM_BareWinFrame/pretinted:0(/repeats:[0-9]+)?", "-")
    pct("save write p50 (SetInt vs bare upsert)", "p50", "-")
    pct("save write p99 (SetInt vs bare upsert)", "p99", "≤ 1.5")
  }' "$results"
