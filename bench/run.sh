#!/usr/bin/env bash
# Builds the release build, times the yardstick (the bare physics library's city, 1,500 blocks),
# times the game's launch, then runs every scene of quenlor-bench against targets set from the
# yardstick's figures, and prints one table. Arguments go to quenlor-bench, such as the scenes to
# run or --map N. Run it on a quiet machine; see docs/performance.md.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
runs=${BENCH_RUNS:-5}
[ -f "$build/build.ninja" ] || tools/setup/prepare.sh test
type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
if [ "$type" != RelWithDebInfo ]; then
  echo "$build/ is a $type build; the figures are for the release build (RelWithDebInfo)" >&2
  exit 1
fi
cmake --build "$build" --target quenlor quenlor-bench quenlor-yardstick >/dev/null
log=$build/bench.log
: >"$log"

# The middle value of numbers given one a line.
middle() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { sed -n "s/.*\"$1\":\([0-9.]*\).*/\1/p"; }

echo "yardstick: $runs runs of $build/quenlor-yardstick 1500"
yardstick=()
for ((run = 0; run < runs; ++run)); do
  yardstick+=("$("$build/quenlor-yardstick" 1500)")
  echo "  ${yardstick[-1]}"
done
median=$(printf '%s\n' "${yardstick[@]}" | field median_ms | middle)
p99=$(printf '%s\n' "${yardstick[@]}" | field p99_ms | middle)
echo "  middle run: median $median ms, p99 $p99 ms a step"

echo "launch: $runs runs of the game with dummy video and sound drivers, to its first frame and out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
launches=()
for ((run = 0; run < runs; ++run)); do
  rm -rf "$data/$run"
  start=$(date +%s%N)
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/quenlor" --frames 1 --seed 1 \
    --data-dir "$data/$run" >>"$log" 2>&1
  launches+=("$((($(date +%s%N) - start) / 1000000))")
done
launch=$(printf '%s\n' "${launches[@]}" | middle)
echo "  ${launches[*]} ms"
echo
printf '%-28s %-36s %9s  %s\n' launch "to the first frame, middle run (ms)" "$launch.00" \
  "< 1000  $( ((launch < 1000)) && echo ok || echo MISSED)"
"$build/quenlor-bench" --yardstick-median "$median" --yardstick-p99 "$p99" "$@" 2>>"$log"
echo "(the game's log: $log)"
