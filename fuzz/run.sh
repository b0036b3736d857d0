#!/usr/bin/env bash
# Builds the fuzz preset and runs each libFuzzer target for a bounded time,
# one after the other, starting from the seeds in fuzz/corpus/TARGET.
# Exits non-zero on the first finding; the input that found it is kept in
# build/fuzz/findings/ (copy it to fuzz/regressions/TARGET/ once fixed).
#
#   fuzz/run.sh                       about 60 s per target (CI)
#   FUZZ_SECONDS=600 fuzz/run.sh      longer
#   FUZZ_RUNS=10000000 fuzz/run.sh    a fixed number of executions per target
#   fuzz/run.sh centre_calculator     one target only
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
tools/install-deps fuzz/debian-packages
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2 >/dev/null

targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(number_text script_builder centre_calculator outline_reader figures)
limit=(-max_total_time="${FUZZ_SECONDS:-60}")
[ -z "${FUZZ_RUNS:-}" ] || limit=(-runs="$FUZZ_RUNS")

findings=build/fuzz/findings
mkdir -p "$findings"
for target in "${targets[@]}"; do
  work=build/fuzz/work/$target
  mkdir -p "$work"
  echo "== fuzz_$target ${limit[*]}"
  # -timeout: an input that takes 10 s is a hang. The seeds are read but
  # never written: new inputs go to the work folder.
  build/fuzz/fuzz/fuzz_"$target" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$findings/$target-" \
    "$work" "fuzz/corpus/$target"
done
echo "== no findings"
