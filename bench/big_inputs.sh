#!/usr/bin/env bash
# Big inputs through the command-line front end (whole processes, release
# build): blanked point files of 1 million and 20 million nodes, and lines of
# 10 MB. Prints wall time, time per node and peak memory (/usr/bin/time -v)
# as Markdown rows. The generated files (about 1 GB) live in a temporary
# folder that is removed at the end, also on failure.
#
#   bench/big_inputs.sh              both sizes and the long lines
#   NODES="1000000" bench/big_inputs.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=$root/build/release/app/vodosbor-cli
[ -x "$cli" ] || { echo "build the release preset first" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/vodosbor-big-XXXXXX")
trap 'rm -rf "$work"' EXIT

# Runs the CLI under /usr/bin/time -v; prints "seconds peak_kb exit_status".
measure() {
  local status=0
  /usr/bin/time -v -o "$work/time.txt" "$cli" "$@" >"$work/out.txt" 2>"$work/err.txt" || status=$?
  local wall peak
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s}' "$work/time.txt")
  peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
  echo "$wall $peak $status"
}

# A grid of 100 columns as the gridding program writes it: "x y z" CR LF,
# about half the nodes blanked with 1.70141e+038.
make_points() {
  awk -v n="$1" 'BEGIN {
    for (i = 0; i < n; i++) {
      c = i % 100; r = int(i / 100);
      z = (c < 25 || c >= 75) ? "1.70141e+038" : sprintf("%.4f", 100 + c * 0.5 + (r % 97) * 0.25);
      printf "%.3f %.3f %s\r\n", 612000 + c * 40.125, 6123000 + r * 40.125, z
    }
  }' > "$2"
}

echo "| Input | Result | Wall time | Time per node | Peak memory | Table |"
echo "|---|---|---|---|---|---|"
for nodes in ${NODES:-1000000 20000000}; do
  make_points "$nodes" "$work/g_p.dat"
  size=$(stat -c %s "$work/g_p.dat")
  read -r wall peak status < <(measure centre "$work/" g)
  result=$([ "$status" = 0 ] && cat "$work/$(basename g)_c.txt" | tr -d '\r\n' || head -c 200 "$work/err.txt")
  table_mb=$(( nodes * 3 * 8 / 1048576 ))
  per_node=$(awk -v w="$wall" -v n="$nodes" 'BEGIN { printf "%.0f ns", w * 1e9 / n }')
  echo "| blanked point file, $nodes nodes, $((size / 1048576)) MB | exit $status, centre $result | ${wall} s | $per_node | $((peak / 1024)) MB | $table_mb MB |"
  rm -f "$work"/g*
done

# Lines of 10 MB.
ten_mb=$((10 * 1024 * 1024))
zeros=$(head -c "$ten_mb" /dev/zero | tr '\0' '0')
line_case() {  # label, command, stem, file ending, bytes written by printf
  local label=$1 command=$2 stem=$3
  read -r wall peak status < <(measure "$command" "$work/" "$stem")
  local shown
  if [ "$status" = 0 ]; then shown=$(head -c 120 "$work/out.txt" | tr -d '\n'); else shown=$(head -c 60 "$work/err.txt" | tr -d '\n')...; fi
  echo "| $label | exit $status: $shown | ${wall} s | | $((peak / 1024)) MB | |"
  rm -f "$work/$stem"*
}
printf '2,0\r\n%s1,0\r\n100,50\r\n' "$zeros" > "$work/a.bln"
line_case "contour file with an x text of 10 MB digits" script a
printf '%s\r\n' "$zeros" > "$work/b.bln"
line_case "contour file, one line of 10 MB without a comma" script b
printf '1 2 %s3\r\n' "$zeros" > "$work/c_p.dat"
line_case "blanked point file, a z text of 10 MB digits" centre c
head -c "$ten_mb" /dev/zero | tr '\0' ' ' > "$work/d_p.dat"
line_case "blanked point file, one line of 10 MB spaces (10,485,761 empty fields)" centre d
