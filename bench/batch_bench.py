#!/usr/bin/env python3
"""The batch command against whole processes (no test; ctest does not run it).

    python3 bench/batch_bench.py [--runs N] [--big] [--work FOLDER]

Small: 1,000 catchments of 200 vertices in a GeoJSON layer (5.5 MB).
`vodosbor-cli batch` and `ogrinfo -dialect SQLite` computing ST_Centroid
over the same layer, in turns, N times each after a warm-up run; best and
median wall time. The batch writes its table to a file, ogrinfo prints its
points to /dev/null. Then the same catchments as a folder of 1,000 BLN
files: `batch` over the folder, and once a shell loop of `vodosbor-cli run`
over its files, the way to do it without `batch`.

Big (--big): 100,000 catchments of 1,000 vertices in a GeoPackage (about
1.7 GB, made once in the work folder and kept there). `batch --jobs 1`
pinned to one core with taskset, and `batch --jobs 2` on both; catchments
per second and peak resident memory (/usr/bin/time).

The layers are made by build/release/bench/make_catchment_layer. Prints the
load average before each measurement: the machine is shared.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build", "release")
CLI = os.path.join(BUILD, "app", "vodosbor-cli")
MAKE_LAYER = os.path.join(BUILD, "bench", "make_catchment_layer")


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def timed(command):
    """Wall seconds, CPU seconds (user and system, the process and its
    children) and peak resident kilobytes."""
    start = time.perf_counter()
    completed = subprocess.run(["/usr/bin/time", "-f", "%U %S %M"] + command,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=False)
    wall = time.perf_counter() - start
    if completed.returncode != 0:
        sys.exit("failed: %s\n%s" % (" ".join(command), completed.stderr.decode()))
    user, system, peak = completed.stderr.decode().strip().splitlines()[-1].split()
    return wall, float(user) + float(system), int(peak)


def layer(folder, name, count, vertices):
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        print("making %s (%d x %d vertices)..." % (path, count, vertices), flush=True)
        subprocess.run([MAKE_LAYER, path, str(count), str(vertices)], check=True)
    return path


def small(folder, runs):
    path = layer(folder, "small.geojson", 1000, 200)
    table = os.path.join(folder, "small.csv")
    commands = {
        "vodosbor-cli batch": [CLI, "batch", "--out", table, path],
        "ogrinfo ST_Centroid": ["sh", "-c", "ogrinfo -dialect SQLite -sql "
                                "'SELECT ST_Centroid(geometry) FROM catchments' " + path +
                                " > /dev/null"],
    }
    times = {name: [] for name in commands}
    print("load average before: %s" % load())
    for _ in range(runs + 1):  # the first round warms the page cache
        for name, command in commands.items():
            times[name].append(timed(command))
    print("load average after:  %s" % load())
    print("1,000 catchments of 200 vertices, GeoJSON, %d runs each (wall; CPU):" % runs)
    for name, values in times.items():
        walls = [v[0] for v in values[1:]]
        cpus = [v[1] for v in values[1:]]
        print("  %-22s best %.3f s  median %.3f s;  CPU best %.2f s  median %.2f s"
              % (name, min(walls), statistics.median(walls), min(cpus), statistics.median(cpus)))


def bln_folder(geojson, folder):
    """The layer's catchments as BLN files, one per feature."""
    if os.path.isdir(folder):
        return folder
    os.makedirs(folder)
    with open(geojson) as f:
        features = json.load(f)["features"]
    for number, feature in enumerate(features):
        ring = feature["geometry"]["coordinates"][0]
        with open(os.path.join(folder, "%04d.bln" % number), "w", newline="") as out:
            out.write("%d,0\r\n" % len(ring))
            for x, y in ring:
                out.write("%r,%r\r\n" % (x, y))
    return folder


def small_bln(folder, runs):
    bln = bln_folder(os.path.join(folder, "small.geojson"), os.path.join(folder, "small-bln"))
    table = os.path.join(folder, "small-bln.csv")
    print("load average before: %s" % load())
    times = [timed([CLI, "batch", "--out", table, bln])[0] for _ in range(runs + 1)][1:]
    print("the same as 1,000 BLN files: vodosbor-cli batch best %.3f s  median %.3f s"
          % (min(times), statistics.median(times)))
    work = os.path.join(folder, "run-loop")
    shutil.rmtree(work, ignore_errors=True)
    shutil.copytree(bln, work)
    loop = ("for f in %s/*.bln; do n=$(basename \"$f\" .bln); %s run %s/ \"$n\" >/dev/null || exit 1; "
            "done" % (work, CLI, work))
    wall = timed(["sh", "-c", loop])[0]
    print("                            a loop of vodosbor-cli run: %.1f s (once)" % wall)
    print("load average after:  %s" % load())


def big(folder, runs):
    path = layer(folder, "big.gpkg", 100000, 1000)
    table = os.path.join(folder, "big.csv")
    print("100,000 catchments of 1,000 vertices, GeoPackage %.2f GB:"
          % (os.path.getsize(path) / 1e9))
    for label, command in [
            ("one core (taskset -c 0, --jobs 1)", ["taskset", "-c", "0", CLI, "batch", "--jobs", "1",
                                                   "--out", table, path]),
            ("two cores (--jobs 2)", [CLI, "batch", "--jobs", "2", "--out", table, path])]:
        best = None
        for _ in range(runs):
            print("  load average before: %s" % load(), flush=True)
            measured = timed(command)
            if best is None or measured[0] < best[0]:
                best = measured
        print("  %-34s %.1f s (CPU %.1f s), %.0f catchments/s, peak %.0f MB"
              % (label, best[0], best[1], 100000 / best[0], best[2] / 1024), flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--big", action="store_true")
    parser.add_argument("--work", default=None, help="where the layers are made and kept")
    options = parser.parse_args()
    for program in (CLI, MAKE_LAYER):
        if not os.path.exists(program):
            sys.exit("build the release preset first: " + program)
    if shutil.which("ogrinfo") is None:
        sys.exit("ogrinfo is needed (Debian package gdal-bin)")
    folder = options.work or tempfile.mkdtemp(prefix="vodosbor-batch-bench-")
    os.makedirs(folder, exist_ok=True)
    try:
        small(folder, options.runs)
        small_bln(folder, options.runs)
        if options.big:
            big(folder, max(1, options.runs // 5))
    finally:
        if not options.work:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
