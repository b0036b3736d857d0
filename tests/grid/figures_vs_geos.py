#!/usr/bin/env python3
"""The figures of `vodosbor-cli batch` against GEOS, through Shapely.

    figures_vs_geos.py PATH-TO-vodosbor-cli

Some hundreds of shapes, made with a fixed seed, go through batch twice:
as BLN files (one part each: outlines with flag 0 and lakes with flag 1,
rings joined by cuts gone over twice, outlines that cross themselves) and
as GeoJSON layers (polygons with holes, parts apart, touching, sharing
edges and overlapping). The test builds each kept region in Shapely on its
own: the union of a feature's parts, each polygon less its holes; for an
outline that crosses itself, its linework noded and cut into faces, the
faces kept whose inner point a ray from it leaves across the outline an
odd number of times. Then for every row:

  - the area and the area centroid agree with GEOS to a billionth (of the
    area, and of the box's size for the centroid);
  - the inside point lies inside the region, its distance is its distance
    to the region's boundary, and it is at least 0.99 of the distance of
    shapely.ops.polylabel's point (the best over the union's polygons).

Needs Debian's python3-shapely; skips (status 77) without it. Under Wine (a
Windows build, without GDAL) only the BLN files run.
"""
import csv
import io
import json
import math
import os
import random
import subprocess
import sys
import tempfile

try:
    from shapely.geometry import LineString, MultiPolygon, Point, Polygon
    from shapely.ops import polygonize, polylabel, unary_union
except ImportError:
    print("no shapely: install python3-shapely")
    sys.exit(77)

SEED = 20261219
RELATIVE = 1e-9


# ---- shapes: each a list of polygons, a polygon a list of rings (outer
# ring first), a ring a list of (x, y) without its closing vertex.

def circle(cx, cy, r, steps, start=0.0):
    return [(cx + r * math.cos(start + 2 * math.pi * k / steps),
             cy + r * math.sin(start + 2 * math.pi * k / steps)) for k in range(steps)]


def convex(rnd):
    points = [(rnd.uniform(0, 1000), rnd.uniform(0, 1000)) for _ in range(rnd.randint(5, 40))]
    hull = Polygon(points).convex_hull if len(points) > 2 else None
    return [[list(hull.exterior.coords)[:-1]]]


def concave(rnd):
    n = rnd.randint(12, 80)
    radii = [rnd.uniform(200, 1000) for _ in range(n)]
    return [[[(r * math.cos(2 * math.pi * k / n), r * math.sin(2 * math.pi * k / n))
              for k, r in enumerate(radii)]]]


def crescent(rnd):
    r = rnd.uniform(500, 1000)
    bite = Point(rnd.uniform(0.2, 0.5) * r, rnd.uniform(-0.1, 0.1) * r).buffer(
        rnd.uniform(0.7, 0.9) * r, 32)
    shape = Point(0, 0).buffer(r, 32).difference(bite)
    if shape.geom_type != "Polygon":
        shape = max(shape.geoms, key=lambda g: g.area)
    return [[list(shape.exterior.coords)[:-1]]]


def spiral(rnd):
    # A band along r = a + b t, narrower than the gap between its turns and
    # widening outwards (a band of one width has a whole line of poles, which
    # polylabel would take long to tell apart).
    a, b, turns = rnd.uniform(50, 100), rnd.uniform(40, 60), rnd.uniform(1.2, 2)
    width = rnd.uniform(0.2, 0.4) * 2 * math.pi * b
    steps = int(60 * turns)
    ts = [2 * math.pi * turns * k / steps for k in range(steps + 1)]
    inner = [((a + b * t) * math.cos(t), (a + b * t) * math.sin(t)) for t in ts]
    outer = [((a + b * t + width * (1 + t / ts[-1])) * math.cos(t),
              (a + b * t + width * (1 + t / ts[-1])) * math.sin(t)) for t in ts]
    return [[inner + outer[::-1]]]


def with_holes(rnd):
    outer = circle(0, 0, 1000, rnd.randint(8, 40))
    holes = []
    for k in range(rnd.randint(1, 4)):
        angle = 2 * math.pi * k / 4 + rnd.uniform(-0.3, 0.3)
        holes.append(circle(500 * math.cos(angle), 500 * math.sin(angle), rnd.uniform(50, 200),
                            rnd.randint(3, 12), rnd.uniform(0, 1))[::-1])
    return [[outer] + holes]


def parts_apart(rnd):
    polygons = []
    for k in range(rnd.randint(2, 4)):
        polygons.append([circle(3000 * k, rnd.uniform(-500, 500), rnd.uniform(300, 1000),
                               rnd.randint(5, 30))])
    return polygons


def parts_sharing_edges(rnd):
    # Sub-basins of one basin: a grid of cells, whole edges shared, and a
    # cell beside two others (a T where their edges meet).
    size, cells = rnd.uniform(100, 1000), rnd.randint(2, 3)
    polygons = [[[(i * size, j * size), ((i + 1) * size, j * size),
                  ((i + 1) * size, (j + 1) * size), (i * size, (j + 1) * size)]]
                for i in range(cells) for j in range(cells)]
    polygons.append([[(cells * size, 0), ((cells + 1) * size, 0),
                      ((cells + 1) * size, 2 * size), (cells * size, 2 * size)]])
    return polygons


def parts_overlapping(rnd):
    polygons = []
    for _ in range(rnd.randint(2, 4)):
        x, y = rnd.uniform(0, 500), rnd.uniform(0, 500)
        polygons.append([circle(x, y, rnd.uniform(200, 600), rnd.randint(4, 24), rnd.uniform(0, 1))])
    return polygons


def corridor(rnd):
    # A blob with a river corridor a thousandth as wide as it is long.
    length = rnd.uniform(2000, 8000)
    width = length * rnd.uniform(0.0005, 0.002)
    blob = [(-500, -500), (0, -500), (0, -width / 2), (length, -width / 2), (length, width / 2),
            (0, width / 2), (0, 500), (-500, 500)]
    return [[blob]]


def strip(rnd):
    # 1 to 3 wide and hundreds long, across its box's diagonal: the box gives
    # a grid, and the strip fills a thousandth of it.
    length, angle = rnd.uniform(150, 400), rnd.uniform(0.3, 1.2)
    c, s = math.cos(angle), math.sin(angle)
    return [[[(0, 0), (length * c, length * s), (length * c - 3 * s, length * s + 3 * c), (-s, c)]]]


def moved(polygons, dx, dy, scale=1.0):
    return [[[(x * scale + dx, y * scale + dy) for x, y in ring] for ring in polygon]
            for polygon in polygons]


MAKERS = [convex, concave, crescent, spiral, with_holes, parts_apart, parts_sharing_edges,
          parts_overlapping, corridor, strip]
# Where they lie: as they are, UTM metres, degrees.
PLACES = [(0, 0, 1.0), (500000, 6000000, 1.0), (37.5, 55.7, 1e-4)]


def crossing_outline(rnd):
    """An outline that crosses itself: points in random order, a bow tie or
    a star polygon."""
    kind = rnd.randint(0, 2)
    if kind == 0:
        return [(rnd.uniform(0, 1000), rnd.uniform(0, 1000)) for _ in range(rnd.randint(5, 40))]
    if kind == 1:
        w, h = rnd.uniform(100, 1000), rnd.uniform(100, 1000)
        return [(0, 0), (w, h), (w, 0), (0, h)]
    p = rnd.choice([5, 7, 9])
    q = rnd.choice([k for k in range(2, p // 2 + 1) if math.gcd(p, k) == 1])
    return [(1000 * math.cos(2 * math.pi * q * k / p), 1000 * math.sin(2 * math.pi * q * k / p))
            for k in range(p)]


# ---- the test's own regions

def odd_crossings(ring, x, y):
    odd = False
    for (ax, ay), (bx, by) in zip(ring, ring[1:] + ring[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            odd = not odd
    return odd


def region_of_polygons(polygons):
    return unary_union([Polygon(p[0], p[1:]) for p in polygons])


def region_of_crossing_outline(ring):
    lines = unary_union(LineString(ring + ring[:1]))
    faces = [f for f in polygonize(lines)
             if odd_crossings(ring, *f.representative_point().coords[0])]
    return unary_union(faces)


def polylabel_distance(region):
    """The best polylabel over the region's polygons; a polygon holds no
    circle larger than its area, so the small ones need no search."""
    polygons = list(region.geoms) if region.geom_type == "MultiPolygon" else [region]
    best = 0.0
    for polygon in sorted(polygons, key=lambda p: -p.area):
        if math.sqrt(polygon.area / math.pi) <= best:
            break
        point = polylabel(polygon, 2e-3 * math.sqrt(polygon.area))
        best = max(best, polygon.boundary.distance(point))
    return best


# ---- files

def bln_text(outlines):
    """Outlines as (ring, flag)."""
    lines = []
    for ring, flag in outlines:
        lines.append("%d,%d" % (len(ring), flag))
        lines += ["%r,%r" % (float(x), float(y)) for x, y in ring]
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def bln_outlines(polygons):
    """One part: a single polygon as its outer ring and its holes as lakes;
    parts that lie apart as one outline round each ring in turn from a
    common start, and back, the cuts gone over twice."""
    if len(polygons) == 1:
        return [(polygons[0][0], 0)] + [(hole, 1) for hole in polygons[0][1:]]
    start = polygons[0][0][0]
    chain = []
    for polygon in polygons:
        for ring in polygon:
            chain += [start] + ring + [ring[0]]
    return [(chain, 0)]


def feature(polygons):
    rings = [[[[x, y] for x, y in ring + ring[:1]] for ring in polygon] for polygon in polygons]
    geometry = ({"type": "Polygon", "coordinates": rings[0]} if len(rings) == 1 else
                {"type": "MultiPolygon", "coordinates": rings})
    return {"type": "Feature", "properties": {}, "geometry": geometry}


def run_batch(cli, *arguments):
    env = dict(os.environ, LC_ALL="C")
    done = subprocess.run([cli, "batch"] + list(arguments), stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=env, check=False, timeout=300)
    rows = list(csv.DictReader(io.StringIO(done.stdout.decode("utf-8"), newline="")))
    return done.returncode, rows, done.stderr


# ---- the checks

def check(label, row, region, failures):
    def fail(what):
        failures.append("%s: %s (row %s)" % (label, what, dict(row)))

    minx, miny, maxx, maxy = region.bounds
    size = max(maxx - minx, maxy - miny)
    if not row["area"] or not row["centroid_x"]:
        return fail("no area or no centroid")
    area = float(row["area"])
    if abs(area - region.area) > RELATIVE * region.area:
        return fail("area %r, GEOS %r" % (area, region.area))
    centroid = region.centroid
    for axis, ours, theirs in (("x", row["centroid_x"], centroid.x),
                               ("y", row["centroid_y"], centroid.y)):
        if abs(float(ours) - theirs) > RELATIVE * size:
            return fail("centroid %s %s, GEOS %r" % (axis, ours, theirs))
    if not row["inside_x"]:
        return fail("no inside point")
    point = Point(float(row["inside_x"]), float(row["inside_y"]))
    distance = float(row["inside_distance"])
    if not region.contains(point):
        return fail("inside point outside the region")
    true_distance = region.boundary.distance(point)
    if abs(distance - true_distance) > 1e-9 * size:
        return fail("distance %r, to GEOS's boundary %r" % (distance, true_distance))
    label_distance = polylabel_distance(region)
    if distance < 0.99 * label_distance:
        fail("distance %r, polylabel's %r" % (distance, label_distance))


def main():
    cli = sys.argv[1]
    rnd = random.Random(SEED)
    bln_cases, layer_cases = [], []
    for round_ in range(5):
        for maker in MAKERS:
            for dx, dy, scale in PLACES:
                polygons = moved(maker(rnd), dx, dy, scale)
                layer_cases.append(("%s_%d_%g" % (maker.__name__, round_, dx), polygons))
                # Parts that overlap or touch are no single BLN outline.
                if maker not in (parts_overlapping, parts_sharing_edges):
                    bln_cases.append(("%s_%d_%g" % (maker.__name__, round_, dx),
                                      bln_outlines(polygons), region_of_polygons(polygons)))
    for k in range(60):
        dx, dy, scale = PLACES[k % len(PLACES)]
        ring = [(x * scale + dx, y * scale + dy) for x, y in crossing_outline(rnd)]
        bln_cases.append(("crossing_%d" % k, [(ring, 0)], region_of_crossing_outline(ring)))

    failures = []
    with tempfile.TemporaryDirectory() as folder:
        os.mkdir(os.path.join(folder, "bln"))
        names = []
        for k, (label, outlines, _) in enumerate(bln_cases):
            name = "%04d" % k
            names.append(name)
            with open(os.path.join(folder, "bln", name + ".bln"), "wb") as out:
                out.write(bln_text(outlines))
        status, rows, err = run_batch(cli, os.path.join(folder, "bln"))
        if status != 0 or len(rows) != len(bln_cases):
            failures.append("BLN batch: status %d, %d rows of %d: %r" %
                            (status, len(rows), len(bln_cases), err[:2000]))
        for row, (label, _, region) in zip(rows, bln_cases):
            check("BLN " + label, row, region, failures)

        if os.environ.get("VODOSBOR_UNDER_WINE"):
            layer_cases = []
        layer = {"type": "FeatureCollection",
                 "features": [feature(polygons) for _, polygons in layer_cases]}
        with open(os.path.join(folder, "shapes.geojson"), "w") as out:
            json.dump(layer, out)
        status, rows, err = (0, [], b"") if not layer_cases else run_batch(
            cli, os.path.join(folder, "shapes.geojson"))
        if status != 0 or len(rows) != len(layer_cases):
            failures.append("layer batch: status %d, %d rows of %d: %r" %
                            (status, len(rows), len(layer_cases), err[:2000]))
        for row, (label, polygons) in zip(rows, layer_cases):
            check("layer " + label, row, region_of_polygons(polygons), failures)

    print("%d BLN files and %d features against GEOS" % (len(bln_cases), len(layer_cases)))
    for failure in failures[:20]:
        print(failure[:1500])
    if failures:
        print("%d of them differ" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
