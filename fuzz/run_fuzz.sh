#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs them side by side for
# FUZZ_SECONDS each (default 30). Exits non-zero if any target crashes, leaks, hangs or runs
# out of memory; the input that did it is kept in build/fuzz/crashes/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
seconds=${FUZZ_SECONDS:-30}
targets=(content_loader remote_config control_port prefs_store draw_picture)

# -O1 and no NDEBUG: asserts stay in, which is half of what fuzzing finds.
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DSMILE_FUZZ=ON -DBUILD_TESTING=OFF -DSMILE_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

# Leaks inside SDL_image's SVG reader on malformed pictures are the library's (lsan.supp).
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
declare -A pids
for target in "${targets[@]}"; do
  # The working corpus grows from run to run; the seeds in fuzz/corpus are only read.
  mkdir -p "$build/corpus/$target" "$build/crashes/$target"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -close_fd_mask=3 \
    -dict="$root/fuzz/json.dict" -artifact_prefix="$build/crashes/$target/" \
    "$build/corpus/$target" "$root/fuzz/corpus/$target" >"$build/$target.log" 2>&1 &
  pids[$target]=$!
done

failed=0
printf '%-16s %-8s %10s %8s  %s\n' target result runs cov log
for target in "${targets[@]}"; do
  result=ok
  wait "${pids[$target]}" || { result=FAILED; failed=1; }
  log=$build/$target.log
  runs=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#' || true)
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | cut -d' ' -f2 || true)
  printf '%-16s %-8s %10s %8s  %s\n' "$target" "$result" "${runs:-?}" "${cov:-?}" "${log#"$root"/}"
  if [ "$result" != ok ]; then
    # The run closed stderr to keep the game's log quiet, which also swallowed an uncaught
    # exception's message: replay the input with stderr open to show why it failed.
    input=$(grep -oE 'Test unit written to .*' "$log" | tail -1 | sed 's/Test unit written to //')
    if [ -n "$input" ]; then
      "$build/fuzz/fuzz_$target" "$input" >"$build/$target.replay.log" 2>&1 || true
      grep -m2 -E 'what\(\)|runtime error|fuzz check failed|ERROR: ' "$build/$target.replay.log" | sed 's/^ */    /' || true
      echo "    input: ${input#"$root"/}   replay: build/fuzz/fuzz/fuzz_$target ${input#"$root"/}"
    else
      grep -m1 -E 'ERROR: ' "$log" | sed 's/^/    /' || true
    fi
  fi
done
exit "$failed"
