#!/usr/bin/env python3
"""Makes the example catchment: its outline, and the blanked point file that
the gridding program would write for it when the user runs the script.

    generate.py outline BASIN.bln
        An irregular basin outline in projected metres (UTM-like, about
        21 km x 28 km), 360 vertices and the closing one, BLN header "N,0" (flag 0: the gridding program blanks outside the outline).
    generate.py points BASIN.bas BASIN.bln BASIN_p.dat
        Reads the grid geometry from the script file that
        `vodosbor-cli script` wrote (xMin, yMin, xSize, ySize, nRow, nCol) and
        writes one node per line "x y z", row by row from yMin upwards, x from
        xMin across; nodes outside the outline are blanked with z 1.70141e+038,
        the others get a smooth made-up terrain height in metres. CR LF.

Deterministic: no randomness beyond a fixed seed, standard library only.
"""
import math
import random
import sys

CENTRE_X, CENTRE_Y = 612_400.0, 6_214_800.0  # the outline's middle, metres
VERTICES = 360
BLANK = "1.70141e+038"  # the gridding program's blank value, as it prints it


def outline():
    """(x, y) vertices of a closed, irregular, somewhat elongated basin."""
    rng = random.Random(1979)
    harmonics = [(k, rng.uniform(0.02, 0.16) / k ** 0.6, rng.uniform(0, 2 * math.pi))
                 for k in range(2, 9)]
    rotation = math.radians(28.0)
    jitter = 0.0
    points = []
    for i in range(VERTICES):
        t = 2 * math.pi * i / VERTICES
        jitter = 0.7 * jitter + rng.uniform(-0.012, 0.012)  # a wandering divide
        r = 1.0 + sum(a * math.cos(k * t + phase) for k, a, phase in harmonics) + jitter
        # An outlet notch at the lower end of the basin.
        r -= 0.18 * math.exp(-((t - 4.6) / 0.08) ** 2)
        u, v = 8_200.0 * r * math.cos(t), 12_500.0 * r * math.sin(t)
        x = CENTRE_X + u * math.cos(rotation) - v * math.sin(rotation)
        y = CENTRE_Y + u * math.sin(rotation) + v * math.cos(rotation)
        points.append((round(x, 2), round(y, 2)))
    points.append(points[0])
    return points


def write_outline(path):
    points = outline()
    with open(path, "w", newline="\r\n", encoding="ascii") as f:
        f.write(f"{len(points)},0\n")
        for x, y in points:
            f.write(f"{x:.2f},{y:.2f}\n")


def read_outline(path):
    with open(path, encoding="ascii") as f:
        lines = f.read().splitlines()
    return [tuple(float(v) for v in line.split(",")) for line in lines[1:]]


def read_geometry(script_path):
    """The numbers that the script hands to the gridding program."""
    geometry = {}
    with open(script_path, encoding="cp1251") as f:
        for line in f.read().splitlines():
            name, _, value = line.partition("=")
            if name in ("xMin", "xMax", "yMin", "yMax", "xSize", "ySize"):
                geometry[name] = float(value)
            elif name in ("nRow", "nCol"):
                geometry[name] = int(value)
    return geometry


def inside(x, y, polygon):
    """Even-odd rule: a horizontal ray from (x, y) crosses the outline oddly often."""
    crossings = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            crossings = not crossings
    return crossings


def terrain(x, y):
    """A made-up height: a valley falling towards the outlet, with some hills."""
    u, v = (x - CENTRE_X) / 1000.0, (y - CENTRE_Y) / 1000.0
    return (210.0 + 6.5 * v + 0.35 * u * u + 18.0 * math.sin(u / 2.3) * math.cos(v / 3.1)
            + 9.0 * math.cos((u + v) / 1.7))


def general(value):
    """The general form with at most 15 significant digits, as the gridding program prints."""
    return f"{value:.15g}"


def write_points(script_path, outline_path, path):
    g = read_geometry(script_path)
    polygon = read_outline(outline_path)
    with open(path, "w", newline="\r\n", encoding="ascii") as f:
        for i in range(g["nRow"]):
            y = g["yMin"] + i * g["ySize"]
            for j in range(g["nCol"]):
                x = g["xMin"] + j * g["xSize"]
                z = f"{terrain(x, y):.8g}" if inside(x, y, polygon) else BLANK
                f.write(f"{general(x)} {general(y)} {z}\n")


def main(argv):
    if len(argv) == 3 and argv[1] == "outline":
        write_outline(argv[2])
    elif len(argv) == 5 and argv[1] == "points":
        write_points(argv[2], argv[3], argv[4])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
