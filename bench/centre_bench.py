#!/usr/bin/env python3
"""Whole-process benchmark of vodosbor-cli's two commands (not a test).

    python3 bench/centre_bench.py [--runs N] [--build build/release]

Generates, in a temporary folder, a blanked point file of 1,000,000 nodes
(100 columns x 10,000 rows, CR LF, about half the nodes blanked with
1.70141e+038, ~37 MB) and a contour of 200,000 vertices, then times, best of
N runs after one warm-up run (the files stay in the page cache):

  centre   vodosbor-cli centre DIR/ big
  floor    bench/floor_centre (mmap + std::from_chars, the same means)
  awk      mawk, one line, the same centre, correct on CR LF
  script   vodosbor-cli script DIR/ contour

Wall time by the clock around the process, CPU time (user + system) from the
children's resource usage, and peak memory (maximum resident set size) as
/usr/bin/time (Debian package "time") reports it; on a shared, loaded machine the CPU time is the steadier
figure. Both awks are timed when installed (mawk is Debian's default awk). Needs
the release build with floor_centre (VODOSBOR_BENCH=ON, the release preset).
"""
import argparse
import math
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

COLUMNS, ROWS = 100, 10_000
CONTOUR_VERTICES = 200_000
BLANK = "1.70141e+038"
# The same centre as the program, in one line of awk. ($3 + 0) makes z a
# number even with the CR of a CR LF line end still on it.
AWK_PROGRAM = ('($3 + 0) < 1e14 { x += $1 / 1000; y += $2 / 1000; n++ } '
               'END { printf "%.15g  %.15g\\n", x / n * 1000, y / n * 1000 }')


def write_points(path):
    """Half the nodes, those outside an ellipse in the box, are blanked."""
    x0, y0, dx, dy = 600_000.0, 6_200_000.0, 187.4825, 2.3711
    cx, cy = x0 + dx * (COLUMNS - 1) / 2, y0 + dy * (ROWS - 1) / 2
    # An ellipse of half the box's area: semi-axes sqrt(2/pi) of the half sides.
    ax, ay = math.sqrt(2 / math.pi) * dx * (COLUMNS - 1) / 2, math.sqrt(2 / math.pi) * dy * (ROWS - 1) / 2
    with open(path, "w", newline="\r\n", encoding="ascii") as f:
        for i in range(ROWS):
            y = y0 + i * dy
            lines = []
            for j in range(COLUMNS):
                x = x0 + j * dx
                u, v = (x - cx) / ax, (y - cy) / ay
                z = f"{180 + 40 * math.sin(j / 7) + 0.003 * i:.7g}" if u * u + v * v < 1 else BLANK
                lines.append(f"{x:.15g} {y:.15g} {z}\n")
            f.write("".join(lines))


def write_contour(path):
    with open(path, "w", newline="\r\n", encoding="ascii") as f:
        f.write(f"{CONTOUR_VERTICES},1\n")
        for k in range(CONTOUR_VERTICES):
            t = 2 * math.pi * k / CONTOUR_VERTICES
            r = 9_000 * (1 + 0.2 * math.cos(3 * t) + 0.05 * math.sin(17 * t))
            f.write(f"{612_000 + r * math.cos(t):.2f},{6_215_000 + 1.4 * r * math.sin(t):.2f}\n")


def measure(command, runs, cwd):
    """Best wall seconds, best CPU seconds and largest peak resident set (kB)
    of `runs` runs, and the output of the last."""
    best, best_cpu, peak, output = math.inf, math.inf, 0, b""
    for attempt in range(runs + 1):  # the first is the warm-up
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        done = subprocess.run(["/usr/bin/time", "-f", "%M"] + command, cwd=cwd,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
        wall = time.perf_counter() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        # To the microsecond, where /usr/bin/time gives hundredths.
        cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
        if done.returncode != 0:
            sys.exit(f"{command} failed: {done.stderr.decode(errors='replace')}")
        if attempt > 0:
            best = min(best, wall)
            best_cpu = min(best_cpu, cpu)
            peak = max(peak, int(done.stderr.decode().strip().splitlines()[-1]))
        output = done.stdout
    return best, best_cpu, peak, output


def centre_of(text):
    x, y = text.split()
    return float(x), float(y)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build", "release"))
    args = parser.parse_args()
    cli = os.path.abspath(os.path.join(args.build, "app", "vodosbor-cli"))
    floor = os.path.abspath(os.path.join(args.build, "bench", "floor_centre"))
    awks = [a for a in (shutil.which("mawk"), shutil.which("gawk")) if a] or [shutil.which("awk")]
    for program in (cli, floor, "/usr/bin/time"):
        if not os.access(program, os.X_OK):
            sys.exit(f"missing {program}: build the release preset; install the package 'time'")

    folder = tempfile.mkdtemp(prefix="vodosbor-centre-bench-")
    try:
        points = os.path.join(folder, "big_p.dat")
        write_points(points)
        write_contour(os.path.join(folder, "contour.bln"))
        size_mb = os.path.getsize(points) / 1e6
        print(f"point file: {ROWS * COLUMNS} nodes, {size_mb:.1f} MB; contour: {CONTOUR_VERTICES} vertices, "
              f"{os.path.getsize(os.path.join(folder, 'contour.bln')) / 1e6:.1f} MB; best of {args.runs}")

        rows = []
        centre = measure([cli, "centre", folder + "/", "big"], args.runs, folder)
        with open(os.path.join(folder, "big_c.txt"), "rb") as f:
            program_centre = centre_of(f.read().decode())
        floor_run = measure([floor, points], args.runs, folder)
        awk_runs = [(os.path.basename(awk), measure([awk, AWK_PROGRAM, points], args.runs, folder))
                    for awk in awks]
        script = measure([cli, "script", folder + "/", "contour"], args.runs, folder)

        for name, run in [("floor", floor_run)] + awk_runs:
            other = centre_of(run[3].decode())
            if any(abs(a - b) > 1e-9 * abs(a) for a, b in zip(program_centre, other)):
                sys.exit(f"{name} gives another centre: {other} against {program_centre}")

        rows.append(("vodosbor-cli centre", centre))
        rows.append(("floor_centre (mmap + from_chars)", floor_run))
        rows.extend((f"{name} one-liner", run) for name, run in awk_runs)
        rows.append(("vodosbor-cli script (200,000 vertices)", script))
        print(f"centre: {program_centre[0]!r}  {program_centre[1]!r} (all agree)")
        print("| command | best wall | best CPU (user + sys) | peak RSS |")
        print("|---|---|---|---|")
        for name, (wall, cpu, peak, _) in rows:
            print(f"| {name} | {wall * 1000:.0f} ms | {cpu * 1000:.0f} ms | {peak / 1024:.1f} MiB |")
        table_mb = ROWS * COLUMNS * 3 * 8 / 2**20
        print(f"centre / floor: wall {centre[0] / floor_run[0]:.2f}, CPU {centre[1] / floor_run[1]:.2f} "
              "(goal <= 1.5)")
        for name, run in awk_runs:
            print(f"{name} / centre: wall {run[0] / centre[0]:.1f}, CPU {run[1] / centre[1]:.1f} (goal >= 5)")
        print(f"centre peak {centre[2] / 1024:.1f} MiB against the table's {table_mb:.1f} MiB + 16 MiB = "
              f"{table_mb + 16:.1f} MiB")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
