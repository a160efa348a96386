#!/usr/bin/env bash
# Start-up against the floor: whole processes, from exec to exit, each run a fresh process
# (hyperfine when installed, otherwise a date loop), like for like; under Xvfb the frame
# benchmarks again in a window (smile_bench with SMILE_BENCH_WINDOW); autoplay over the whole
# content and by level type; peak memory of drawn sessions. Then, if make bench left
# BUILD/bench/smile_bench.json, the frame, cold-launch and save-write figures beside their
# bare programs. Every figure comes with its ratio to the bare program and the target.
#   bench/run_bench.sh [BUILD_DIR]    default build/release; BENCH_RUNS (default 20),
#                                     AUTOPLAY_RUNS (default 5), DRAWN_LEVELS (30),
#                                     WINDOW_LEVELS (10), BENCH_DISPLAY (X display for Xvfb)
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
# as a returning player's launch does. Like for like: headless, neither side draws (bare
# --no-draw opens the renderer and the emoji font; the game builds its scene and runs one
# frame undrawn), or both draw and write a PNG (the game draws only for a screenshot);
# windowed, both draw their first frame and present it.
first_frame="printf '%s\n' '{\"cmd\":\"step\",\"seconds\":0.0167}' '{\"cmd\":\"screenshot\",\"file\":\"$work/game.png\"}' '{\"cmd\":\"quit\"}'"
first_frame+=" | $game --headless --control --data-dir $work/data"
no_draw="printf '%s\n' '{\"cmd\":\"step\",\"seconds\":0.0167}' '{\"cmd\":\"quit\"}'"
no_draw+=" | $game --headless --control --data-dir $work/data"
commands=(
  "bare (no draw)|$bare --no-draw"
  "game start + 1 frame (no draw)|$no_draw"
  "bare: 200 emoji + png|$bare $work/bare.png"
  "game first frame + png|$first_frame"
)
# Windowed, under a virtual X server when there is one: both open a 540 x 960 window with
# the same renderer flags; the game draws its first frame, then reads "quit" on its port.
# Sound goes to SDL's dummy driver: a bench machine has no sound card.
if command -v Xvfb >/dev/null; then
  display=${BENCH_DISPLAY:-:$((100 + RANDOM % 800))}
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
    if ($1 == "bare (no draw)") floor = $2 * 1000
    if ($1 == "bare: 200 emoji + png") floorPng = $2 * 1000
    if ($1 == "window: bare") floorWindow = $2 * 1000 }
  END {
    printf "| %-38s | %9s | %7s | %9s | %8s | %6s |\n", "process", "mean ms", "± ms", "median ms", "min ms", "× bare"
    print "|----------------------------------------|----------:|--------:|----------:|---------:|-------:|"
    for (i = 1; i <= NR; ++i)
      printf "| %-38s | %9.1f | %7.1f | %9.1f | %8.1f | %6.2f |\n", name[i], mean[i], sd[i], med[i], min[i],
             mean[i] / (name[i] ~ /png$/ ? floorPng : name[i] ~ /^window/ ? floorWindow : floor)
    print "× bare: an undrawn row against the undrawn bare start, a PNG row against the bare PNG, a windowed row against the bare window."
    print "Target: the game to its first frame ≤ 2 × bare."
  }' "$times"

# Frames in a window: the level, the win panel and the cold launches drawn in a 540 x 960
# window under Xvfb, each against the same frames replayed there with SDL calls alone
# (bench/level_bench.cpp, bench/cold_start_bench.cpp), with the process's CPU time; once with
# the vsync off (a frame's own work) and once paced by it (the CPU a second of play). Mesa
# draws on a thread a core, so a busy machine slows both sides: their repetitions are
# interleaved in a random order, so that a busy spell falls on ours and the bare side alike.
window_results=$build/bench/smile_bench_window.json
if [ -n "${xvfb:-}" ] && [ -x "$build/bench/smile_bench" ]; then
  $windowed SMILE_BENCH_WINDOW=1 "$build/bench/smile_bench" --benchmark_filter='/window' --benchmark_enable_random_interleaving=true \
    --benchmark_out="$window_results" --benchmark_out_format=json >/dev/null 2>&1 || rm -f "$window_results"
fi

# Peak memory (the process's high-water mark, textures included: headless they are in its
# memory, and Mesa's software GL keeps them there too). Autoplay's own line gives it from
# getrusage; the bare start's comes from GNU time when installed, else from Python's
# getrusage of the finished child.
peak_kb() {
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f '%M' -o "$work/peak" "$@" >/dev/null 2>&1 && cat "$work/peak"
  else
    python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
  fi
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
summary_field() { sed -n "s/.*$1 \([0-9.]*\).*/\1/p"; }
autoplay_runs=${AUTOPLAY_RUNS:-5}
# The whole content: as many levels as levels.json lists, every type included.
content_levels=$(python3 -c 'import json, sys; print(sum(len(v) for v in json.load(open(sys.argv[1])).values() if isinstance(v, list)))' "$root/data/levels.json")
bare_peak=$(for ((i = 0; i < autoplay_runs; ++i)); do peak_kb "$bare"; done | median)
echo
echo "Autoplay over the whole content ($content_levels levels), headless and undrawn (median of $autoplay_runs runs, each from a new save)"
printf '| %-38s | %9s | %9s | %9s | %10s |\n' "run" "levels/s" "wall s" "game s" "game s/lvl"
echo "|----------------------------------------|----------:|----------:|----------:|-----------:|"
for mistakes in 0 0.2; do
  for ((i = 0; i < autoplay_runs; ++i)); do
    "$game" --headless --autoplay "$content_levels" --mistakes "$mistakes" --data-dir "$work/autoplay$mistakes.$i" 2>/dev/null |
      grep '^autoplay: levels played'
  done | awk -v name="mistakes $mistakes" -v levels="$content_levels" '
    # "… game seconds G, wall seconds W, levels per wall second L, peak memory M MB"
    { match($0, /game seconds [0-9.]+/); game[NR] = substr($0, RSTART + 13, RLENGTH - 13)
      match($0, /wall seconds [0-9.]+/); wall[NR] = substr($0, RSTART + 13, RLENGTH - 13) }
    function median(a,   n, i, j, t, s) {
      n = 0; for (i in a) s[++n] = a[i] + 0
      for (i = 2; i <= n; ++i) for (j = i; j > 1 && s[j - 1] > s[j]; --j) { t = s[j]; s[j] = s[j - 1]; s[j - 1] = t }
      return s[int((n + 1) / 2)]
    }
    END {
      if (NR == 0) { printf "| %-38s | %s |\n", name, "no summary line: the run failed"; exit }
      w = median(wall); g = median(game)
      printf "| %-38s | %9.1f | %9.2f | %9.1f | %10.2f |\n", name, levels / w, w, g, g / levels
    }'
done
echo "Target: ≥ 100 levels per wall second."
echo
echo "By level type (one run without mistakes, each level's wall time up to the next level's start)"
printf '| %-38s | %9s | %9s | %9s |\n' "type" "levels" "wall s" "levels/s"
echo "|----------------------------------------|----------:|----------:|----------:|"
"$game" --headless --verbose --autoplay "$content_levels" --data-dir "$work/bytype" 2>&1 >/dev/null |
  python3 "$root/bench/autoplay_by_type.py" "$root/data/levels.json" |
  awk -F, '{ printf "| %-38s | %9d | %9.3f | %9.1f |\n", $1, $2, $3, ($3 > 0 ? $2 / $3 : 0) }'

# Drawn sessions through every screen: the bot plays with every frame drawn, headless and in
# the window, each against the bare start that draws 200 emoji in the same kind of target.
drawn_levels=${DRAWN_LEVELS:-30}
window_levels=${WINDOW_LEVELS:-10}
echo
echo "Peak memory of a drawn session (median of 3 runs)"
printf '| %-52s | %8s | %8s | %7s |\n' "run" "peak MB" "bare MB" "× bare"
echo "|------------------------------------------------------|---------:|---------:|--------:|"
drawn_peak=$(for i in 1 2 3; do "$game" --headless --autoplay "$drawn_levels" --mistakes 0.2 --draw --data-dir "$work/drawn$i" 2>/dev/null | summary_field 'peak memory'; done | median)
awk -v p="$drawn_peak" -v b="$bare_peak" -v n="$drawn_levels" 'BEGIN {
  printf "| %-52s | %8.1f | %8.1f | %7.2f |\n", "headless, " n " levels drawn (mistakes 0.2)", p, b / 1024, p * 1024 / b }'
# Like for like: the bare start drawing, instead of its emoji, the heaviest frame of the same
# session (the most texture bytes a bare program needs to draw one of its frames).
heaviest=$build/bench/heaviest_frame
if [ -x "$heaviest" ] && "$heaviest" "$work/heaviest.frame" --headless --autoplay "$drawn_levels" --mistakes 0.2 --draw \
    --data-dir "$work/heaviest" 2>"$work/heaviest.log" >/dev/null; then
  bare_frame_peak=$(for i in 1 2 3; do peak_kb "$bare" --frame "$work/heaviest.frame"; done | median)
  awk -v p="$drawn_peak" -v b="$bare_frame_peak" -v n="$drawn_levels" 'BEGIN {
    printf "| %-52s | %8.1f | %8.1f | %7.2f |\n", "headless, " n " levels drawn, bare draws its heaviest frame", p, b / 1024, p * 1024 / b }'
  heaviest_note=$(grep '^heaviest frame: ' "$work/heaviest.log")
else
  heaviest_note="no heaviest frame: $(tail -1 "$work/heaviest.log" 2>/dev/null)"
fi
if [ -n "${xvfb:-}" ]; then
  bare_window_peak=$(for i in 1 2 3; do peak_kb env DISPLAY="$display" SDL_AUDIODRIVER=dummy "$bare" --window; done | median)
  window_peak=$(for i in 1 2 3; do env DISPLAY="$display" SDL_AUDIODRIVER=dummy "$game" --autoplay "$window_levels" --mistakes 0.2 --draw --data-dir "$work/window$i" 2>/dev/null | summary_field 'peak memory'; done | median)
  awk -v p="$window_peak" -v b="$bare_window_peak" -v n="$window_levels" 'BEGIN {
    printf "| %-52s | %8.1f | %8.1f | %7.2f |\n", "window, " n " levels drawn (mistakes 0.2)", p, b / 1024, p * 1024 / b }'
fi
echo "Target: ≤ 1.5 × the bare start's peak. ($heaviest_note)"

results=$build/bench/smile_bench.json
[ -f "$results" ] || exit 0
# Google Benchmark's JSON puts one field a line: "name", then "real_time", "cpu_time",
# "time_unit" and the counters of that benchmark. A benchmark is found by its name without
# the trailing aggregate, the median of repeated runs where there is one.
summary() {
  awk -v section="$1" '
  function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
  /^ *"name":/      { name = value($0) }
  /^ *"real_time":/ { time[name] = value($0) }
  /^ *"cpu_time":/  { cpu[name] = value($0) }
  /^ *"time_unit":/ { unit[name] = value($0) }
  /^ *"[a-z0-9_]+_(us|ms|frames|missed)":/ { key = $1; gsub(/[": ]/, "", key); counter[name, key] = value($0) }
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
  # Frame time with the vsync off (each frame at its own work), and the CPU a second of play paced by
  # the vsync (the whole process: Mesa draws on threads of its own), ours against the bare
  # replay of `arg` (pretinted:0 or 1).
  function windowRow(what, ours, bare, arg,   o, f, ov, fv) {
    o = find(ours "/window/.*"); f = find(bare "/window/" arg ".*")
    ov = find(ours "/window_vsync/.*"); fv = find(bare "/window_vsync/" arg ".*")
    if (o == "" || f == "" || ov == "" || fv == "") { printf "| %-40s | %54s |\n", what, "not in this run"; return }
    printf "| %-40s | %7.2f ms | %7.2f ms | %6.2f | %8.2f s | %8.2f s | %6.2f |\n", what, time[o], time[f], time[o] / time[f],
           cpu[ov] / time[ov], cpu[fv] / time[fv], (cpu[ov] / time[ov]) / (cpu[fv] / time[fv])
  }
  function cold(what, pattern, part,   n) {
    n = find(pattern)
    if (n == "") { printf "| %-40s | %40s |\n", what, "not in this run"; return }
    printf "| %-40s | %8.2f | %8.2f | %8.2f | %8.2f |\n", what, counter[n, part "_first_ms"], counter[n, part "_worst_ms"], counter[n, part "_p99_ms"], counter[n, part "_mean_ms"]
  }
  # Paced by the vsync: the intervals between presents, and the frames that missed their blank.
  function paced(what, pattern, part,   n) {
    n = find(pattern)
    if (n == "") { printf "| %-40s | %40s |\n", what, "not in this run"; return }
    printf "| %-40s | %8.2f | %8.2f | %8.2f | %4d of %5d |\n", what, counter[n, part "_first_ms"], counter[n, part "_worst_ms"], counter[n, part "_p99_ms"], counter[n, part "_missed"], counter[n, part "_frames"]
  }
  function pct(what, p, target,   n, ours, bare) {
    n = find("BM_SaveWrite.*"); ours = counter[n, "prefs_" p "_us"]; bare = counter[n, "bare_" p "_us"]
    if (n == "" || bare == "") { printf "| %-48s | %37s |\n", what, "not in this run"; return }
    printf "| %-48s | %10.2f us | %10.2f us | %6.2f | %6s |\n", what, ours, bare, ours / bare, target
  }
  function coldTable(kind) {
    printf "| %-40s | %8s | %8s | %8s | %8s |\n", "cold launch, " kind, "first ms", "worst ms", "p99 ms", "mean ms"
    print "|------------------------------------------|---------:|---------:|---------:|---------:|"
    cold("level 1 (two columns, tutorial)", "BM_ColdLevel/" kind "/busiest:0.*", "level")
    cold("  its win panel, fireworks included", "BM_ColdLevel/" kind "/busiest:0.*", "panel")
    cold("busiest level (5+5+5)", "BM_ColdLevel/" kind "/busiest:1.*", "level")
    cold("  its win panel, fireworks included", "BM_ColdLevel/" kind "/busiest:1.*", "panel")
  }
  function pacedTable(   kind) {
    kind = "window_vsync"
    printf "| %-40s | %8s | %8s | %8s | %12s |\n", "cold launch, window paced by the vsync", "first ms", "worst ms", "p99 ms", "missed blank"
    print "|------------------------------------------|---------:|---------:|---------:|-------------:|"
    paced("level 1 (two columns, tutorial)", "BM_ColdLevel/" kind "/busiest:0.*", "level")
    paced("  its win panel, fireworks included", "BM_ColdLevel/" kind "/busiest:0.*", "panel")
    paced("busiest level (5+5+5)", "BM_ColdLevel/" kind "/busiest:1.*", "level")
    paced("  its win panel, fireworks included", "BM_ColdLevel/" kind "/busiest:1.*", "panel")
  }
  END {
    if (section == "window") {
      printf "| %-40s | %10s | %10s | %6s | %10s | %10s | %6s |\n", "window frame", "ours", "bare", "ratio", "ours CPU/s", "bare CPU/s", "ratio"
      print "|------------------------------------------|-----------:|-----------:|-------:|-----------:|-----------:|-------:|"
      windowRow("level 5+5+5, 9 lines + the 10th held", "BM_LevelFrame", "BM_BareLevelFrame", "pretinted:0")
      windowRow("  bare replay pretinted", "BM_LevelFrame", "BM_BareLevelFrame", "pretinted:1")
      windowRow("win panel while the fireworks fly", "BM_WinFrame", "BM_BareWinFrame", "pretinted:0")
      windowRow("  bare replay pretinted", "BM_WinFrame", "BM_BareWinFrame", "pretinted:1")
      windowRow("painting, 5 strokes + the 6th drawn", "BM_PaintingFrame", "BM_BarePaintingFrame", "pretinted:0")
      windowRow("  bare replay pretinted", "BM_PaintingFrame", "BM_BarePaintingFrame", "pretinted:1")
      windowRow("grab minigame, 30 emojis falling", "BM_GrabFrame", "BM_BareGrabFrame", "pretinted:0")
      windowRow("  bare replay pretinted", "BM_GrabFrame", "BM_BareGrabFrame", "pretinted:1")
      windowRow("fortune wheel turning", "BM_WheelFrame", "BM_BareWheelFrame", "pretinted:0")
      windowRow("  bare replay pretinted", "BM_WheelFrame", "BM_BareWheelFrame", "pretinted:1")
      windowRow("win screen, the emoji swinging", "BM_WinScreenFrame", "BM_BareWinScreenFrame", "pretinted:0")
      windowRow("  bare replay pretinted", "BM_WinScreenFrame", "BM_BareWinScreenFrame", "pretinted:1")
      windowRow("draw level, 3 regions painted", "BM_DrawLevelFrame", "BM_BareDrawLevelFrame", "pretinted:0")
      windowRow("  bare replay pretinted", "BM_DrawLevelFrame", "BM_BareDrawLevelFrame", "pretinted:1")
      windowRow("shop, the backgrounds tab", "BM_ShopFrame", "BM_BareShopFrame", "pretinted:0")
      windowRow("  bare replay pretinted", "BM_ShopFrame", "BM_BareShopFrame", "pretinted:1")
      windowRow("merge board, 24 pieces, one dragged", "BM_MetaBoardFrame", "BM_BareMetaBoardFrame", "pretinted:0")
      windowRow("  bare replay pretinted", "BM_MetaBoardFrame", "BM_BareMetaBoardFrame", "pretinted:1")
      print "Frame time with the vsync off: each frame at its own work, present included. CPU/s: seconds of CPU"
      print "(the whole process, Mesa threads included) a second of play, paced by the 60 Hz vsync."
      print "Target: ≤ 1.5 in frame time and in CPU."
      print ""
      coldTable("window")
      print "With the vsync off: each frame at its own work, present included, as headless."
      print "Target: worst < 16.7 ms."
      print ""
      pacedTable()
      print "Intervals between presents; a missed blank: an interval over 1.5 periods (25 ms)."
      exit
    }
    printf "| %-48s | %13s | %13s | %6s | %6s |\n", "measure", "ours", "bare", "ratio", "target"
    print "|--------------------------------------------------|--------------:|--------------:|-------:|-------:|"
    row("frame, 200 emoji", "BM_EngineFrame/spin:0/text:0(/lines:0)?", "BM_BareSdlFrame/spin:0", "≤ 1.5")
    row("frame, 200 emoji turning", "BM_EngineFrame/spin:1/text:0(/lines:0)?", "BM_BareSdlFrame/spin:1", "≤ 1.5")
    row("frame, + 20 texts + 10 lines (more than bare)", "BM_EngineFrame/spin:0/text:1(/lines:1)?", "BM_BareSdlFrame/spin:0", "-")
    row("frame, turning + texts + lines (more than bare)", "BM_EngineFrame/spin:1/text:1(/lines:1)?", "BM_BareSdlFrame/spin:1", "-")
    row("level 5+5+5, 9 lines + the 10th held", "BM_LevelFrame(/repeats:[0-9]+)?", "BM_BareLevelFrame/pretinted:1(/repeats:[0-9]+)?", "≤ 1.5")
    row("painting, 5 strokes + the 6th being drawn", "BM_PaintingFrame(/repeats:[0-9]+)?", "BM_BarePaintingFrame/pretinted:1(/repeats:[0-9]+)?", "≤ 1.5")
    row("win panel while the fireworks fly", "BM_WinFrame(/repeats:[0-9]+)?", "BM_BareWinFrame/pretinted:1(/repeats:[0-9]+)?", "≤ 1.5")
    row("grab minigame, 30 emojis falling", "BM_GrabFrame(/repeats:[0-9]+)?", "BM_BareGrabFrame/pretinted:1(/repeats:[0-9]+)?", "≤ 1.5")
    row("fortune wheel turning", "BM_WheelFrame(/repeats:[0-9]+)?", "BM_BareWheelFrame/pretinted:1(/repeats:[0-9]+)?", "≤ 1.5")
    row("win screen, the emoji swinging", "BM_WinScreenFrame(/repeats:[0-9]+)?", "BM_BareWinScreenFrame/pretinted:1(/repeats:[0-9]+)?", "≤ 1.5")
    row("draw level, 3 regions painted", "BM_DrawLevelFrame(/repeats:[0-9]+)?", "BM_BareDrawLevelFrame/pretinted:1(/repeats:[0-9]+)?", "≤ 1.5")
    row("shop, the backgrounds tab", "BM_ShopFrame(/repeats:[0-9]+)?", "BM_BareShopFrame/pretinted:1(/repeats:[0-9]+)?", "≤ 1.5")
    row("merge board, 24 pieces, one dragged", "BM_MetaBoardFrame(/repeats:[0-9]+)?", "BM_BareMetaBoardFrame/pretinted:1(/repeats:[0-9]+)?", "≤ 1.5")
    pct("save write p50 (SetInt vs bare upsert)", "p50", "-")
    pct("save write p99 (SetInt vs bare upsert)", "p99", "≤ 1.5")
    print ""
    coldTable("headless")
    print "Target: worst < 16.7 ms and p99 < 8.3 ms."
  }' "$2"
}
echo
echo "Frame and save write (smile_bench, ${results#"$root"/})"
summary headless "$results"
if [ -f "$window_results" ]; then
  echo
  echo "In a 540 x 960 window under Xvfb (smile_bench with SMILE_BENCH_WINDOW, ${window_results#"$root"/})"
  summary window "$window_results"
fi
