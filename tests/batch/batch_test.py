#!/usr/bin/env python3
"""vodosbor-cli batch run as a whole process on files the test makes.

    batch_test.py PATH-TO-vodosbor-cli

Every table is read back with Python's csv module. The grid-node centre is
held to the digits that `run` writes for the same outline; the area
centroid to the test's own exact shoelace sum (in fractions); GIS layers are
made by the test as GeoJSON and, where it matters, turned into GeoPackage
with ogr2ogr; figures in metres from layers in degrees are held to PROJ's
geodesic areas (pyproj) and to GEOS's point in polygon (shapely). Under
Wine (a Windows build, without GDAL) the GIS cases are skipped and the rest
runs.
"""
import csv
import io
import json
import math
import os
import shutil
import signal
import sqlite3
import stat
import subprocess
import sys
import time
import unittest
from fractions import Fraction

from pyproj import Geod
from shapely.geometry import MultiPolygon, Point, Polygon

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cli"))
from cli_run import ScratchFolder, put, read, run_cli, run_on_terminal, snapshot  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import geojson_layers  # noqa: E402

CLI = None
UNDER_WINE = bool(os.environ.get("VODOSBOR_UNDER_WINE"))
COLUMNS = ["name", "grid_x", "grid_y", "centroid_x", "centroid_y", "inside_x", "inside_y",
           "inside_distance", "kept", "blanked", "area", "grid_centre_inside", "message"]
# A projected coordinate system, so that metres are no degrees.
UTM = {"type": "name", "properties": {"name": "urn:ogc:def:crs:EPSG::32637"}}


def utf8(text):
    return text.encode("utf-8")


def table(data):
    """The rows of a CSV table as dicts, after checking its header."""
    rows = list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))
    return rows[0], [dict(zip(rows[0], row)) for row in rows[1:]]


# Shapes as the test's own data: each a list of polygons, a polygon a list of
# rings (the outer one first, then holes), a ring a list of (x, y) without
# its closing vertex.
def arc(cx, cy, r, start, end, steps):
    return [(cx + r * math.cos(start + (end - start) * i / steps),
             cy + r * math.sin(start + (end - start) * i / steps)) for i in range(steps + 1)]


def crescent():
    # A disc of radius 1000 less the disc of radius 850 at (300, 0).
    y = math.sqrt(1000.0 ** 2 - 612.5 ** 2)
    outer, inner = math.atan2(y, 612.5), math.atan2(y, 612.5 - 300.0)
    return arc(0, 0, 1000, outer, 2 * math.pi - outer, 120) + \
        arc(300, 0, 850, 2 * math.pi - inner, inner, 120)


SHAPES = {
    "convex": [[[(0, 0), (990, 0), (300, 800)]]],
    "crescent": [[crescent()]],
    "l_shape": [[[(0, 0), (990, 0), (990, 300), (400, 300), (400, 900), (0, 900)]]],
    "ring_island": [[[(0, 0), (1000, 0), (1000, 1000), (0, 1000)],
                     [(300.5, 350.25), (300.5, 650.75), (620.125, 650.75), (620.125, 350.25)]]],
    "two_parts": [[[(0, 0), (400, 0), (400, 380), (0, 380)]],
                  [[(613.3, 590.7), (1000, 590.7), (1000, 1000), (613.3, 1000)]]],
}


def shifted(polygons, d):
    return [[[(x + d, y + d) for x, y in ring] for ring in polygon] for polygon in polygons]


ALL_SHAPES = dict(SHAPES)
ALL_SHAPES.update({name + "_shifted": shifted(p, 1e6) for name, p in SHAPES.items()})


def bln_outline(polygons):
    """One outline of a contour file that keeps what the polygons keep: each
    ring in turn, back to its start, and back to the very first vertex; the
    cuts between them are gone over twice and so add nothing inside."""
    start = polygons[0][0][0]
    chain = []
    for polygon in polygons:
        for ring in polygon:
            chain += [start] + ring + [ring[0]]
    chain.append(start)
    return chain


def bln_text(chain, flag=0):
    return b"".join([b"%d,%d\r\n" % (len(chain), flag)] +
                    [b"%r,%r\r\n" % (float(x), float(y)) for x, y in chain])


def geojson(features, crs=UTM):
    collection = {"type": "FeatureCollection", "features": features}
    if crs:
        collection["crs"] = crs
    return utf8(json.dumps(collection))


def feature(polygons, properties):
    rings = [[[[x, y] for x, y in ring + [ring[0]]] for ring in polygon] for polygon in polygons]
    geometry = ({"type": "Polygon", "coordinates": rings[0]} if len(rings) == 1 else
                {"type": "MultiPolygon", "coordinates": rings})
    return {"type": "Feature", "properties": properties, "geometry": geometry}


def exact_centroid(polygons):
    """The shoelace sum over every ring, holes negative, in exact fractions."""
    area = cx = cy = Fraction(0)
    for polygon in polygons:
        for k, ring in enumerate(polygon):
            ring_area = rx = ry = Fraction(0)
            for (ax, ay), (bx, by) in zip(ring, ring[1:] + ring[:1]):
                ax, ay, bx, by = (Fraction(v) for v in (ax, ay, bx, by))
                cross = ax * by - bx * ay
                ring_area += cross / 2
                rx += (ax + bx) * cross / 6
                ry += (ay + by) * cross / 6
            sign = 1 if k == 0 else -1  # outer rings counter-clockwise or not
            if (ring_area > 0) != (sign > 0):
                ring_area, rx, ry = -ring_area, -rx, -ry
            area += ring_area
            cx += rx
            cy += ry
    return float(area), float(cx / area), float(cy / area)


def box_size(polygons):
    xs = [x for polygon in polygons for ring in polygon for x, _ in ring]
    ys = [y for polygon in polygons for ring in polygon for _, y in ring]
    return max(max(xs) - min(xs), max(ys) - min(ys))


def inside(polygons, x, y):
    """Inside one polygon's outer ring and outside its holes (even-odd)."""
    def odd(ring):
        crossings = 0
        for (ax, ay), (bx, by) in zip(ring, ring[1:] + ring[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                crossings += 1
        return crossings % 2 == 1
    return any(odd(p[0]) and not any(odd(h) for h in p[1:]) for p in polygons)


def distance_to_edges(polygons, x, y):
    best = math.inf
    for polygon in polygons:
        for ring in polygon:
            for (ax, ay), (bx, by) in zip(ring, ring[1:] + ring[:1]):
                dx, dy = bx - ax, by - ay
                length2 = dx * dx + dy * dy
                t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2)) if length2 else 0
                best = min(best, math.hypot(ax + t * dx - x, ay + t * dy - y))
    return best


def run_centre(folder, name):
    """What `run` writes for the outline: the centre's two texts and the
    node counts of its blanked point file."""
    r = run_cli(CLI, "run", folder + "/", name)
    assert r.status == 0, r.err
    x, y = read(folder, name + "_c.txt").decode("ascii").rstrip("\r\n").split("  ")
    zs = [float(line.split(b" ")[2]) for line in read(folder, name + "_p.dat").splitlines()]
    kept = sum(1 for z in zs if z < 1e14)
    return x, y, kept, len(zs) - kept


def needs_gdal(test):
    return unittest.skipIf(UNDER_WINE, "the Windows build reads no GIS layers")(test)


def ogr2ogr(*arguments):
    subprocess.run(["ogr2ogr"] + list(arguments), check=True, stdout=subprocess.DEVNULL)


def points_of(name):
    """The features of a layer as GeoJSON, through ogr2ogr."""
    dump = subprocess.run(["ogr2ogr", "-f", "GeoJSON", "/vsistdout/", name], check=True,
                          stdout=subprocess.PIPE).stdout
    return json.loads(dump)["features"]


class SameCentreAsRun(unittest.TestCase):
    """For each shape, batch over BLN files and over a GIS layer gives the
    digits of `run`, and the area centroid of the exact shoelace sum."""

    def check_row(self, name, row, expected):
        x, y, kept, blanked = expected
        polygons = ALL_SHAPES[name]
        self.assertEqual((row["grid_x"], row["grid_y"]), (x, y), name)
        self.assertEqual((int(row["kept"]), int(row["blanked"])), (kept, blanked), name)
        area, cx, cy = exact_centroid(polygons)
        size = box_size(polygons)
        self.assertAlmostEqual(float(row["area"]) / area, 1, delta=1e-12, msg=name)
        # The table's 15 digits, and a millionth of a millionth of the box.
        self.assertAlmostEqual(float(row["centroid_x"]), cx, delta=size * 1e-12 + abs(cx) * 1e-14,
                               msg=name)
        self.assertAlmostEqual(float(row["centroid_y"]), cy, delta=size * 1e-12 + abs(cy) * 1e-14,
                               msg=name)
        ix, iy = float(row["inside_x"]), float(row["inside_y"])
        self.assertTrue(inside(polygons, ix, iy), name)
        self.assertAlmostEqual(float(row["inside_distance"]), distance_to_edges(polygons, ix, iy),
                               delta=size * 1e-9, msg=name)
        self.assertEqual(row["grid_centre_inside"] == "1", inside(polygons, float(x), float(y)),
                         name)

    def test_bln_folder(self):
        with ScratchFolder() as d:
            os.mkdir(os.path.join(d, "bln"))
            for name, polygons in ALL_SHAPES.items():
                put(d, "bln/%s.bln" % name, bln_text(bln_outline(polygons)))
            expected = {name: run_centre(os.path.join(d, "bln"), name) for name in ALL_SHAPES}
            for name in ALL_SHAPES:
                for ending in (".bas", ".dat", "_p.dat", "_c.txt"):
                    os.remove(os.path.join(d, "bln", name + ending))
            r = run_cli(CLI, "batch", "--out", d + "/t.csv", d + "/bln")
            self.assertEqual(r.status, 0, r.err)
            self.assertEqual(r.out, utf8("Таблица %s/t.csv создана: водосборов %d, с ошибкой 0.\n"
                                         % (d, len(ALL_SHAPES))))
            header, rows = table(read(d, "t.csv"))
            self.assertEqual(header, COLUMNS)
            self.assertEqual([row["name"] for row in rows], sorted(ALL_SHAPES))
            for row in rows:
                self.check_row(row["name"], row, expected[row["name"]])
                self.assertEqual(row["message"], "")
            # The crescent's grid-node centre lies in its hollow.
            self.assertEqual(rows[sorted(ALL_SHAPES).index("crescent")]["grid_centre_inside"], "0")

    @needs_gdal
    def test_gis_layer(self):
        with ScratchFolder() as d:
            features = []
            expected = {}
            for name, polygons in ALL_SHAPES.items():
                put(d, name + ".bln", bln_text(bln_outline(polygons)))
                expected[name] = run_centre(d, name)
                features.append(feature(polygons, {"shape": name}))
            put(d, "shapes.geojson", geojson(features))
            r = run_cli(CLI, "batch", d + "/shapes.geojson")
            self.assertEqual(r.status, 0, r.err)
            header, rows = table(r.out)
            self.assertEqual(header, COLUMNS + ["shape"])
            self.assertEqual([row["shape"] for row in rows], list(ALL_SHAPES))
            self.assertEqual([row["name"] for row in rows], [str(i) for i in range(len(rows))])
            for row in rows:
                self.check_row(row["shape"], row, expected[row["shape"]])


class Failures(unittest.TestCase):
    def test_a_failing_catchment_among_good_ones(self):
        with ScratchFolder() as d:
            os.mkdir(os.path.join(d, "good"))
            put(d, "good/a.bln", bln_text(bln_outline(SHAPES["l_shape"])))
            put(d, "good/d.bln", bln_text(bln_outline(shifted(SHAPES["crescent"], 1e6))))
            expected = [run_centre(d + "/good", name)[:2] for name in ("a", "d")]
            os.mkdir(os.path.join(d, "mixed"))
            d = d + "/mixed"
            shutil.copy(d + "/../good/a.bln", d)
            put(d, "b.bln", b"7,0\r\n0,0\r\n1,0\r\n")
            # Two separate outlines with flag 0 blank each other's inside.
            put(d, "c.bln", bln_text([(0, 0), (4, 0), (4, 4)]) + bln_text([(6, 6), (10, 6), (10, 10)]))
            shutil.copy(d + "/../good/d.bln", d)
            put(d, "notes.txt", b"not a contour")
            r = run_cli(CLI, "batch", "--jobs", "2", d)
            # A status of its own: the table is complete, some rows failed.
            self.assertEqual(r.status, 3)
            header, rows = table(r.out)
            self.assertEqual([row["name"] for row in rows], ["a", "b", "c", "d"])
            self.assertEqual([(row["grid_x"], row["grid_y"]) for row in (rows[0], rows[3])], expected)
            self.assertEqual((rows[0]["message"], rows[3]["message"]), ("", ""))
            # The folder and the file joined as the system joins them.
            separator = "\\" if UNDER_WINE else "/"
            self.assertEqual(rows[1]["message"],
                             "Файл %s%sb.bln, строка 1: заголовок контура обещает 7 вершин, "
                             "а до конца файла строк 2" % (d, separator))
            self.assertEqual(rows[2]["message"],
                             "все узлы сетки бланкованы: центр по узлам не определён; "
                             "в прямоугольнике контура нет оставленной площади: точки внутри нет")
            for row in rows[1:3]:
                self.assertEqual(row["grid_x"], "")
            self.assertEqual((rows[2]["kept"], rows[2]["area"]), ("0", "0"))
            self.assertEqual(r.err, utf8("b: %s\nc: %s\nВодосборов 4, с ошибкой 2.\n"
                                         % (rows[1]["message"], rows[2]["message"])))

    def test_every_outline_flag_one_is_told(self):
        with ScratchFolder() as d:
            # Two lakes in the corners of the box that their vertices span.
            put(d, "lake.bln", bln_text([(0, 0), (100, 0), (0, 100)], flag=1) +
                bln_text([(990, 500), (890, 500), (990, 400)], flag=1))
            r = run_cli(CLI, "batch", d + "/lake.bln")
            self.assertEqual(r.status, 0)
            _, rows = table(r.out)
            self.assertTrue(rows[0]["message"].startswith("Внимание: у всех контуров флаг 1"))

    @needs_gdal
    def test_features_that_are_no_polygons(self):
        with ScratchFolder() as d:
            put(d, "mixed.geojson", geojson([
                feature(SHAPES["convex"], {"n": 1}),
                {"type": "Feature", "properties": {"n": 2},
                 "geometry": {"type": "LineString", "coordinates": [[0, 0], [1, 1]]}},
                {"type": "Feature", "properties": {"n": 3}, "geometry": None},
                feature(SHAPES["l_shape"], {"n": 4})]))
            r = run_cli(CLI, "batch", d + "/mixed.geojson")
            self.assertEqual(r.status, 3)
            _, rows = table(r.out)
            self.assertEqual([row["n"] for row in rows], ["1", "2", "3", "4"])
            self.assertEqual([row["message"] for row in rows],
                             ["", "геометрия Line String, а нужен многоугольник", "нет геометрии", ""])
            self.assertNotEqual(rows[3]["grid_x"], "")


@needs_gdal
class Geometries(unittest.TestCase):
    NO_SYSTEM = "у слоя нет системы координат: центр, площадь и расстояние посчитаны в его " \
                "собственных единицах"

    def test_surfaces_of_every_kind(self):
        with ScratchFolder() as d:
            # GDAL's CSV driver takes the column WKT for the geometry.
            surfaces = [
                ("POLYGON((0 0,990 0,990 500,0 500,0 0))", 495000),
                ("TIN(((0 0,990 0,0 500,0 0)),((990 0,990 500,0 500,990 0)))", 495000),
                ("POLYHEDRALSURFACE(((0 0,500 0,500 500,0 500,0 0)),"
                 "((500 0,990 0,990 500,500 500,500 0)))", 495000),
                ("GEOMETRYCOLLECTION(TRIANGLE((0 0,990 0,0 500,0 0)),"
                 "POLYGON((990 0,990 500,0 500,990 0)))", 495000),
                ("TRIANGLE((0 0,990 0,0 500,0 0))", 247500),
                ("CURVEPOLYGON(CIRCULARSTRING(0 0,1000 0,0 0))", math.pi * 500 ** 2),
                ("MULTISURFACE(CURVEPOLYGON(CIRCULARSTRING(0 0,1000 0,0 0)),"
                 "((2000 0,2990 0,2990 500,2000 500,2000 0)))", math.pi * 500 ** 2 + 495000),
            ]
            put(d, "surfaces.csv", utf8("k,WKT\n" + "".join('%d,"%s"\n' % (k, w) for k, (w, _)
                                                            in enumerate(surfaces))))
            r = run_cli(CLI, "batch", d + "/surfaces.csv")
            self.assertEqual(r.status, 0, r.err)
            _, rows = table(r.out)
            self.assertEqual(len(rows), len(surfaces))
            for row, (wkt, area) in zip(rows, surfaces):
                # Curves are made straight: chords of 4 degrees of arc.
                self.assertAlmostEqual(float(row["area"]) / area, 1, delta=1e-3, msg=wkt)
                self.assertEqual(row["message"], self.NO_SYSTEM, wkt)
            # Faces that share an edge keep the rectangle, to the digit; a
            # TIN's or a polyhedral surface's shared edges are no boundary.
            same = ("grid_x", "grid_y", "kept", "inside_x", "inside_y", "inside_distance")
            for row in rows[1:3]:
                self.assertEqual([row[c] for c in same], [rows[0][c] for c in same])
            self.assertEqual([rows[3][c] for c in same[:3]], [rows[0][c] for c in same[:3]])

    def test_vertices_that_are_no_points(self):
        with ScratchFolder() as d:
            def layer(corner):
                return utf8(json.dumps({"type": "FeatureCollection", "crs": UTM, "features": [
                    feature(SHAPES["l_shape"], {"k": 1}),
                    {"type": "Feature", "properties": {"k": 2}, "geometry": {
                        "type": "Polygon",
                        "coordinates": [[[0, 0], [1000, 0], "CORNER", [0, 0]]]}},
                    feature(SHAPES["convex"], {"k": 3})]}).replace('"CORNER"', corner))
            # JSON has no NaN, but GDAL reads one; ogr2ogr takes it into a
            # GeoPackage as it is.
            put(d, "nan.geojson", layer("[NaN, 500]"))
            ogr2ogr("-f", "GPKG", d + "/nan.gpkg", d + "/nan.geojson")
            put(d, "inf.geojson", layer("[1000, -Infinity]"))
            for name, message in [
                    ("nan.gpkg", "объект 2: у вершины 3 координата не конечна (x не число, y 500)"),
                    ("inf.geojson", "объект 1: у вершины 3 координата не конечна (x 1000, y −∞)")]:
                for equal_area in ([], ["--equal-area"]):
                    r = run_cli(CLI, "batch", *equal_area, d + "/" + name)
                    self.assertEqual(r.status, 3, name)
                    _, rows = table(r.out)
                    self.assertEqual([row["k"] for row in rows], ["1", "2", "3"])
                    self.assertEqual(rows[1]["message"], message)
                    self.assertEqual((rows[1]["grid_x"], rows[1]["area"]), ("", ""))
                    self.assertNotEqual(rows[2]["grid_x"], "")
                    self.assertEqual(r.err, utf8("%s: %s\nВодосборов 3, с ошибкой 1.\n"
                                                 % (rows[1]["name"], message)))


@needs_gdal
class Attributes(unittest.TestCase):
    def test_attributes_travel_from_a_geopackage(self):
        with ScratchFolder() as d:
            put(d, "in.geojson", geojson([
                feature(SHAPES["convex"], {"name": "Река, \"Исток\"\nверхний", "code": 7,
                                           "weight": 1.25, "day": "2024-05-01"}),
                feature(SHAPES["l_shape"], {"name": "Б", "code": None, "weight": -3.5,
                                            "day": None})]))
            ogr2ogr("-f", "GPKG", d + "/basins.gpkg", d + "/in.geojson", "-nln", "basins")
            r = run_cli(CLI, "batch", "--out", d + "/out.csv", d + "/basins.gpkg")
            self.assertEqual(r.status, 0, r.err)
            header, rows = table(read(d, "out.csv"))
            # "name" is a column of the table: the layer's own gets a number.
            self.assertEqual(header, COLUMNS + ["name_1", "code", "weight", "day"])
            self.assertEqual([(row["name_1"], row["code"], row["weight"], row["day"]) for row in rows],
                             [("Река, \"Исток\"\nверхний", "7", "1.25", "2024-05-01"),
                              ("Б", "", "-3.5", "")])
            self.assertEqual([row["name"] for row in rows], ["1", "2"])  # GeoPackage ids

    def test_a_point_layer_out_with_every_column(self):
        with ScratchFolder() as d:
            put(d, "in.geojson", geojson([feature(SHAPES["crescent"], {"code": 5}),
                                          feature(SHAPES["two_parts"], {"code": 6})]))
            for ending in ("gpkg", "geojson"):
                r = run_cli(CLI, "batch", "--out", d + "/points." + ending, d + "/in.geojson")
                self.assertEqual(r.status, 0, r.err)
                csv_run = run_cli(CLI, "batch", d + "/in.geojson")
                _, rows = table(csv_run.out)
                dump = subprocess.run(["ogr2ogr", "-f", "GeoJSON", "/vsistdout/",
                                       d + "/points." + ending], check=True,
                                      stdout=subprocess.PIPE).stdout
                points = json.loads(dump)["features"]
                self.assertEqual(len(points), 2)
                def close(a, b):
                    # The table's 15 digits; GeoJSON's own rounding.
                    return abs(a - b) <= 1e-13 * abs(b) + 1e-12

                for point, row in zip(points, rows):
                    x, y = point["geometry"]["coordinates"]
                    self.assertTrue(close(x, float(row["grid_x"])), (x, row["grid_x"]))
                    self.assertTrue(close(y, float(row["grid_y"])), (y, row["grid_y"]))
                    p = point["properties"]
                    self.assertEqual((p["code"], p["kept"], p["grid_centre_inside"]),
                                     (int(row["code"]), int(row["kept"]),
                                      row["grid_centre_inside"] == "1"))
                    self.assertTrue(close(p["area"], float(row["area"])))
                info = subprocess.run(["ogrinfo", "-so", "-al", d + "/points." + ending],
                                      check=True, stdout=subprocess.PIPE).stdout
                self.assertIn(b'ID["EPSG",32637]', info)
            self.assertEqual(sorted(n for n in snapshot(d) if n.startswith(b".")), [])

    def test_columns_of_the_drivers_own_renamed(self):
        with ScratchFolder() as d:
            # QGIS writes "fid" into a GeoJSON it exports; a GeoPackage keeps
            # "fid" and "geom" (in any case) for itself, and GDAL reads a
            # GeoJSON property "id" back as the feature's id.
            properties = {"fid": 5, "GEOM": "x", "id": 3, "fid_1": "taken"}
            put(d, "in.geojson", geojson([feature(SHAPES["convex"], properties),
                                          feature(SHAPES["l_shape"], properties)]))
            for ending, names in [("gpkg", ["fid_2", "GEOM_1", "id", "fid_1"]),
                                  ("geojson", ["fid", "GEOM", "id_1", "fid_1"])]:
                r = run_cli(CLI, "batch", "--out", d + "/points." + ending, d + "/in.geojson")
                self.assertEqual(r.status, 0, r.err)
                points = points_of(d + "/points." + ending)
                self.assertEqual(len(points), 2)
                for point in points:
                    self.assertEqual([n for n in point["properties"] if n not in COLUMNS], names,
                                     ending)
                    self.assertEqual([point["properties"][n] for n in names], [5, "x", 3, "taken"])
            self.assertEqual(sorted(n for n in snapshot(d) if n.startswith(b".")), [])

    def test_one_system_spelled_two_ways(self):
        with ScratchFolder() as d:
            # WGS 84 as EPSG writes it, and as the .prj of a shapefile.
            put(d, "wgs84.geojson", geojson([feature(EqualArea.SQUARE, {"k": 1})], crs=None))
            ogr2ogr("-f", "ESRI Shapefile", d + "/copy.shp", d + "/wgs84.geojson")
            self.assertIn(b"GCS_WGS_1984", read(d, "copy.prj"))
            r = run_cli(CLI, "batch", "--out", d + "/points.gpkg", d + "/wgs84.geojson",
                        d + "/copy.shp")
            self.assertEqual(r.status, 0, r.err)
            self.assertEqual(len(points_of(d + "/points.gpkg")), 2)
            info = subprocess.run(["ogrinfo", "-so", "-al", d + "/points.gpkg"], check=True,
                                  stdout=subprocess.PIPE).stdout
            self.assertIn(b'ID["EPSG",4326]', info)
            # A system that differs is still refused.
            ogr2ogr("-f", "GeoJSON", "-t_srs", "EPSG:32632", d + "/utm.geojson",
                    d + "/wgs84.geojson")
            r = run_cli(CLI, "batch", "--out", d + "/other.gpkg", d + "/wgs84.geojson",
                        d + "/utm.geojson")
            self.assertEqual((r.status, r.err), (1, utf8(
                "Входные слои в разных системах координат, а слой точек один: запишите CSV "
                "или обработайте слои по отдельности\n")))
            self.assertNotIn(b"other.gpkg", snapshot(d))

    @unittest.skipUnless(hasattr(os, "geteuid") and os.geteuid() == 0,
                         "mounting a small file system takes root")
    def test_a_full_disk_leaves_the_earlier_file(self):
        with ScratchFolder() as d:
            small = d + "/small"
            os.mkdir(small)
            if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=200k", "tmpfs", small],
                              stderr=subprocess.DEVNULL).returncode != 0:
                self.skipTest("no tmpfs to mount here")
            try:
                # Some 800 bytes a point: about 1.6 MB of table.
                put(d, "many.geojson", geojson([
                    feature(shifted(SHAPES["convex"], i), {"text": "т" * 300})
                    for i in range(2000)]))
                for ending in ("gpkg", "geojson"):
                    put(small, "t." + ending, b"earlier")
                    r = run_cli(CLI, "batch", "--out", small + "/t." + ending,
                                d + "/many.geojson")
                    self.assertEqual((r.status, r.out), (1, b""), ending)
                    # What failed in Russian; SQLite's own words may follow.
                    self.assertRegex(r.err.decode("utf-8"), "^Не удалось записать %s/t.%s: %s"
                                     % (small, ending, "диск заполнен\n$" if ending == "geojson"
                                        else "[а-я]"))
                    self.assertEqual(sorted(snapshot(small)), [utf8("t." + ending)])
                    self.assertEqual(read(small, "t." + ending), b"earlier")
                    os.remove(small + "/t." + ending)
            finally:
                subprocess.run(["umount", small], check=True)

    def test_layers_of_a_dataset(self):
        with ScratchFolder() as d:
            put(d, "a.geojson", geojson([feature(SHAPES["convex"], {"k": 1})]))
            put(d, "b.geojson", geojson([feature(SHAPES["l_shape"], {"k": 2})]))
            ogr2ogr("-f", "GPKG", d + "/two.gpkg", d + "/a.geojson", "-nln", "first")
            ogr2ogr("-f", "GPKG", "-update", d + "/two.gpkg", d + "/b.geojson", "-nln", "second")
            r = run_cli(CLI, "batch", d + "/two.gpkg")
            self.assertEqual((r.status, r.out), (64, b""))
            self.assertEqual(r.err, utf8("В %s/two.gpkg несколько слоёв (first, second): "
                                         "выберите один ключом --layer\n" % d))
            r = run_cli(CLI, "batch", "--layer", "second", d + "/two.gpkg")
            self.assertEqual(r.status, 0, r.err)
            self.assertEqual([row["k"] for row in table(r.out)[1]], ["2"])
            r = run_cli(CLI, "batch", "--layer", "third", d + "/two.gpkg")
            self.assertEqual((r.status, r.err), (2, utf8("В %s/two.gpkg нет слоя third\n" % d)))


@needs_gdal
class EqualArea(unittest.TestCase):
    """The square 10..11 E x 50..51 N (WGS 84), each side in 100 steps."""

    SQUARE = [[[(10 + i / 100, 50) for i in range(100)] + [(11, 50 + i / 100) for i in range(100)] +
               [(11 - i / 100, 51) for i in range(100)] + [(10, 51 - i / 100) for i in range(100)]]]

    @staticmethod
    def known_centre_latitude():
        """The centre of the quadrangle on the WGS 84 ellipsoid: the mean of
        its points in space, weighted by area, brought back to the surface
        along the normal (its geodetic latitude)."""
        a, f = 6378137.0, 1 / 298.257223563
        e2 = f * (2 - f)
        steps = 300
        x = y = z = total = 0.0
        for i in range(steps):
            p = math.radians(50 + (i + 0.5) / steps)
            s, c = math.sin(p), math.cos(p)
            n = a / math.sqrt(1 - e2 * s * s)
            m = a * (1 - e2) / (1 - e2 * s * s) ** 1.5
            for j in range(steps):
                lam = math.radians(10 + (j + 0.5) / steps)
                w = m * n * c
                x += w * n * c * math.cos(lam)
                y += w * n * c * math.sin(lam)
                z += w * n * (1 - e2) * s
                total += w
        x, y, z = x / total, y / total, z / total
        p = math.hypot(x, y)
        phi = math.atan2(z, p * (1 - e2))
        for _ in range(10):
            n = a / math.sqrt(1 - e2 * math.sin(phi) ** 2)
            height = p / math.cos(phi) - n
            phi = math.atan2(z, p * (1 - e2 * n / (n + height)))
        return math.degrees(phi)

    def test_degrees_and_the_equal_area_frame(self):
        with ScratchFolder() as d:
            put(d, "square.geojson", geojson([feature(self.SQUARE, {})], crs=None))
            r = run_cli(CLI, "batch", d + "/square.geojson")
            self.assertEqual(r.status, 0, r.err)
            row = table(r.out)[1][0]
            # In degrees: the middle of the square, an area of one square degree.
            self.assertAlmostEqual(float(row["grid_x"]), 10.5, delta=1e-9)
            self.assertAlmostEqual(float(row["grid_y"]), 50.5, delta=1e-9)
            self.assertEqual(row["area"], "1")
            self.assertIn("посчитаны в градусах", row["message"])

            r = run_cli(CLI, "batch", "--equal-area", d + "/square.geojson")
            self.assertEqual(r.status, 0, r.err)
            row = table(r.out)[1][0]
            self.assertEqual(row["message"], "")
            self.assertAlmostEqual(float(row["centroid_x"]), 10.5, delta=1e-9)
            self.assertAlmostEqual(float(row["centroid_y"]), self.known_centre_latitude(),
                                   delta=1e-5)  # about a metre
            # The ellipsoid's quadrangle: a^2 * dlambda * (q(51) - q(50)) / 2,
            # q the authalic function.
            a, f = 6378137.0, 1 / 298.257223563
            e2 = f * (2 - f)
            e = math.sqrt(e2)

            def q(degrees):
                s = math.sin(math.radians(degrees))
                return (1 - e2) * (s / (1 - e2 * s * s) -
                                   math.log((1 - e * s) / (1 + e * s)) / (2 * e))
            area = a * a * math.radians(1) * (q(51) - q(50)) / 2
            self.assertAlmostEqual(float(row["area"]) / area, 1, delta=1e-6)

            # The grid-node centre is the one `run` finds for the square drawn
            # in that projection, brought back to degrees.
            laea = "+proj=laea +lat_0=50.5 +lon_0=10.5 +x_0=0 +y_0=0 +datum=WGS84"
            ogr2ogr("-f", "GeoJSON", "-t_srs", laea, d + "/laea.geojson", d + "/square.geojson")
            ring = json.loads(read(d, "laea.geojson"))["features"][0]["geometry"]["coordinates"][0]
            put(d, "laea.bln", bln_text([tuple(p) for p in ring]))
            x, y, _, _ = run_centre(d, "laea")
            back = subprocess.run(["gdaltransform", "-s_srs", laea, "-t_srs",
                                   "+proj=longlat +datum=WGS84"], input=utf8(x + " " + y + "\n"),
                                  check=True, stdout=subprocess.PIPE).stdout.split()
            self.assertAlmostEqual(float(row["grid_x"]), float(back[0]), delta=1e-9)
            self.assertAlmostEqual(float(row["grid_y"]), float(back[1]), delta=1e-9)
            # Not the middle of the degrees: the square is wider in the south.
            self.assertGreater(abs(float(row["centroid_y"]) - 50.5), 1e-3)

    # Long slivers in degrees, four corners each: in the projection their
    # edges along the parallels are arcs. With whether the grid-node centre
    # and the centroid lie inside as drawn: the band's do not, since it is
    # an arc whose chord passes north of it.
    SLIVERS = [
        ("0..20 E x 60..60.5 N", [[[(0, 60), (20, 60), (20, 60.5), (0, 60.5)]]], True),
        ("a band of 40 by 0.1 degrees", [[[(0, 60), (40, 60), (40, 60.1), (0, 60.1)]]], False),
        ("near the pole", [[[(0, 88), (90, 88), (90, 88.5), (0, 88.5)]]], True),
        ("split at 180 degrees", [[[(170, 60), (180, 60), (180, 60.5), (170, 60.5)]],
                                  [[(-180, 60), (-175, 60), (-175, 60.5), (-180, 60.5)]]], True),
    ]

    @staticmethod
    def geodesic_area(polygons):
        """The area on the WGS 84 ellipsoid of the polygons as drawn in
        degrees: each edge in steps of a thousandth of a degree, between
        which geodesics and lines of the map part by a few millimetres."""
        geod = Geod(ellps="WGS84")
        total = 0.0
        for polygon in polygons:
            for k, ring in enumerate(polygon):
                lons, lats = [], []
                for (ax, ay), (bx, by) in zip(ring, ring[1:] + ring[:1]):
                    steps = max(1, int(round(max(abs(bx - ax), abs(by - ay)) * 1000)))
                    lons += [ax + (bx - ax) * i / steps for i in range(steps)]
                    lats += [ay + (by - ay) * i / steps for i in range(steps)]
                area = abs(geod.polygon_area_perimeter(lons, lats)[0])
                total += area if k == 0 else -area
        return total

    def test_long_slivers_against_the_ellipsoid(self):
        with ScratchFolder() as d:
            put(d, "slivers.geojson", geojson(
                [feature(polygons, {"case": name}) for name, polygons, _ in self.SLIVERS],
                crs=None))
            r = run_cli(CLI, "batch", "--equal-area", d + "/slivers.geojson")
            self.assertEqual(r.status, 0, r.err)
            _, rows = table(r.out)
            for row, (name, polygons, centres_inside) in zip(rows, self.SLIVERS):
                self.assertEqual((row["case"], row["message"]), (name, ""))
                self.assertAlmostEqual(float(row["area"]) / self.geodesic_area(polygons), 1,
                                       delta=1e-6, msg=name)
                drawn = MultiPolygon([Polygon(p[0], p[1:]) for p in polygons])
                def covered(prefix):
                    x, y = float(row[prefix + "_x"]), float(row[prefix + "_y"])
                    self.assertTrue(-180 <= x <= 180, (name, prefix, x))
                    return drawn.covers(Point(x, y))
                self.assertTrue(covered("inside"), name)
                self.assertEqual(covered("grid"), centres_inside, name)
                self.assertEqual(covered("centroid"), centres_inside, name)
                self.assertEqual(row["grid_centre_inside"], "1" if centres_inside else "0", name)

            # In degrees, the parts split at 180 degrees are one rectangle
            # 170..185 E, its middle at 177.5.
            r = run_cli(CLI, "batch", d + "/slivers.geojson")
            row = table(r.out)[1][3]
            self.assertEqual((row["centroid_x"], row["centroid_y"], row["area"]),
                             ("177.5", "60.25", "7.5"))
            self.assertEqual(row["grid_centre_inside"], "1")

    def test_refusals_in_the_layers_own_figures(self):
        with ScratchFolder() as d:
            put(d, "thin.geojson", geojson([feature([[[(0, 0), (20, 0), (20, 0.01), (0, 0.01)]]],
                                                    {})], crs=None))
            r = run_cli(CLI, "batch", "--equal-area", d + "/thin.geojson")
            self.assertEqual(r.status, 3)
            self.assertEqual(table(r.out)[1][0]["message"], (
                "Файл %s/thin.geojson: прямоугольник вершин контура (x от 0 до 20, y от 0 до "
                "0.01) слишком узок или низок для сетки из 100 столбцов" % d))

    def test_layers_without_a_coordinate_system(self):
        with ScratchFolder() as d:
            # Metres of some local grid, six million from its origin.
            put(d, "in.geojson", geojson([feature(shifted(SHAPES["l_shape"], 6e6), {})]))
            ogr2ogr("-f", "ESRI Shapefile", d + "/plain.shp", d + "/in.geojson")
            os.remove(d + "/plain.prj")
            # A GeoPackage made from it has GDAL's "Undefined geographic SRS"
            # (srs_id 0); -1 is its "Undefined Cartesian SRS".
            ogr2ogr("-f", "GPKG", d + "/zero.gpkg", d + "/plain.shp")
            ogr2ogr("-f", "GPKG", d + "/minus_one.gpkg", d + "/plain.shp")
            database = sqlite3.connect(d + "/minus_one.gpkg")
            database.execute("UPDATE gpkg_contents SET srs_id = -1")
            database.execute("UPDATE gpkg_geometry_columns SET srs_id = -1")
            database.commit()
            database.close()
            expected = table(run_cli(CLI, "batch", d + "/in.geojson").out)[1][0]
            put(d, "t.csv", b"earlier")
            for name in ("plain.shp", "zero.gpkg", "minus_one.gpkg"):
                r = run_cli(CLI, "batch", d + "/" + name)
                self.assertEqual(r.status, 0, name)
                row = table(r.out)[1][0]
                self.assertEqual(row["message"], Geometries.NO_SYSTEM, name)
                self.assertEqual((row["grid_x"], row["grid_y"], row["area"]),
                                 (expected["grid_x"], expected["grid_y"], expected["area"]))
                r = run_cli(CLI, "batch", "--equal-area", "--out", d + "/t.csv", d + "/" + name)
                self.assertEqual((r.status, r.out, r.err), (64, b"", utf8(
                    "У слоя %s/%s нет системы координат: с ключом --equal-area его не "
                    "перевести в метры\n" % (d, name))))
                self.assertEqual(read(d, "t.csv"), b"earlier")


class Usage(unittest.TestCase):
    def test_wrong_usage(self):
        usage = ("Использование: vodosbor-cli batch [--out ФАЙЛ] [--format csv|geojson|gpkg] "
                 "[--excel] [--layer СЛОЙ] [--equal-area] [--crs СИСТЕМА] [--lonlat] [--jobs N] "
                 "[--progress] [--] ВХОД...\n")
        with ScratchFolder() as d:
            put(d, "a.bln", bln_text([(0, 0), (1, 0), (1, 1)]))
            for arguments, complaint in [
                    ((), "не указан ни один вход"),
                    (("--jobs", "0", d), "--jobs: целое число от 1 до 256"),
                    (("--jobs=x", d), "--jobs: целое число от 1 до 256"),
                    (("--format", "xls", d), "--format: csv, geojson или gpkg"),
                    (("--colour", d), "неизвестный ключ --colour"),
                    ((d, "--out"), "ключу --out нужно значение"),
                    # A short option is no file name to look for.
                    (("-j", "2", d), "ключ -j не известен: ключи пишутся полностью, "
                                     "например --jobs 2"),
                    (("--out", d + "/a.csv", d, "--out=" + d + "/b.csv"),
                     "ключ --out дан дважды"),
                    (("--excel", "--format", "gpkg", "--out", d + "/t.gpkg", d),
                     "--excel пишет таблицу CSV, а не слой точек")]:
                r = run_cli(CLI, "batch", *arguments)
                self.assertEqual((r.status, r.out, r.err),
                                 (64, b"", utf8("batch: " + complaint + "\n" + usage)), arguments)

    def test_names_in_any_script(self):
        # Files, folders and the output named outside Windows-1251: the
        # window's code page is no limit of the batch command.
        with ScratchFolder() as d:
            os.mkdir(os.path.join(d, "bacia_São_Francisco"))
            folder = d + "/bacia_São_Francisco"
            put(folder, "São_Paulo.bln", bln_text(bln_outline(SHAPES["l_shape"])))
            put(folder, "日本.bln", bln_text(bln_outline(SHAPES["convex"])))
            put(d, "Ελλάδα.bln", bln_text(bln_outline(SHAPES["convex"])))
            r = run_cli(CLI, "batch", "--out", d + "/表.csv", folder, d + "/Ελλάδα.bln")
            self.assertEqual((r.status, r.err), (0, b""), r.err)
            self.assertEqual(r.out, utf8("Таблица %s/表.csv создана: водосборов 3, с ошибкой 0.\n"
                                         % d))
            _, rows = table(read(d, "表.csv"))
            self.assertEqual([row["name"] for row in rows], ["São_Paulo", "日本", "Ελλάδα"])
            self.assertEqual([row["message"] for row in rows], ["", "", ""])
            r = run_cli(CLI, "batch", d + "/Ελλάδα_none.bln")
            self.assertEqual((r.status, r.err), (2, utf8("Файл %s/Ελλάδα_none.bln не найден\n" % d)))

    def test_a_missing_input_leaves_the_table_untouched(self):
        with ScratchFolder() as d:
            put(d, "a.bln", bln_text([(0, 0), (1, 0), (1, 1)]))
            put(d, "t.csv", b"earlier")
            r = run_cli(CLI, "batch", "--out", d + "/t.csv", d + "/a.bln", d + "/none.bln")
            self.assertEqual((r.status, r.out, r.err),
                             (2, b"", utf8("Файл %s/none.bln не найден\n" % d)))
            self.assertEqual(read(d, "t.csv"), b"earlier")
            self.assertEqual(sorted(snapshot(d)), [b"a.bln", b"t.csv"])

    def test_inputs_that_are_no_catchments(self):
        with ScratchFolder() as d:
            os.mkdir(os.path.join(d, "empty"))
            put(d, "notes.txt", b"not a layer")
            put(d, "t.csv", b"earlier")
            not_a_layer = ("Файл %s/notes.txt: эта сборка читает только файлы BLN и папки с ними"
                           if UNDER_WINE else
                           "Файл %s/notes.txt не открывается как слой GIS: формат не распознан")
            for name, message in [("empty", "В папке %s/empty нет файлов BLN"),
                                  ("notes.txt", not_a_layer)]:
                r = run_cli(CLI, "batch", "--out", d + "/t.csv", d + "/" + name)
                self.assertEqual((r.status, r.out, r.err), (1, b"", utf8(message % d + "\n")))
            self.assertEqual(read(d, "t.csv"), b"earlier")

    def test_an_output_that_cannot_be_written(self):
        with ScratchFolder() as d:
            put(d, "a.bln", bln_text([(0, 0), (1, 0), (1, 1)]))
            r = run_cli(CLI, "batch", "--out", d + "/no/t.csv", d + "/a.bln")
            self.assertEqual(r.status, 1)
            self.assertEqual(r.err, utf8("Не удалось записать %s/no/t.csv: папка не найдена\n" % d))
            self.assertEqual(sorted(snapshot(d)), [b"a.bln"])

    def test_an_output_that_is_one_of_the_inputs_is_refused_before_reading(self):
        with ScratchFolder() as d:
            os.mkdir(os.path.join(d, "f"))
            put(d, "f/p.bln", bln_text(bln_outline(SHAPES["l_shape"])))
            put(d, "l.geojson", geojson([feature(SHAPES["convex"], {"n": 1})]))
            # A folder's file is named as the system joins the two.
            joined = "f\\p.bln" if UNDER_WINE else "f/p.bln"
            cases = [(("--out", d + "/f/p.bln", d + "/f/p.bln"), "f/p.bln"),
                     (("--out", d + "/f/../f/p.bln", d + "/f"), joined),
                     (("--out", d + "/l.geojson", "--format", "csv", d + "/l.geojson"), "l.geojson")]
            if not UNDER_WINE:
                ogr2ogr("-f", "ESRI Shapefile", d + "/shp", d + "/l.geojson", "-nln", "basins")
                ogr2ogr("-f", "GPKG", d + "/in.gpkg", d + "/l.geojson")
                cases += [(("--out", d + "/in.gpkg", d + "/in.gpkg"), "in.gpkg"),
                          (("--out", d + "/shp/basins.dbf", d + "/shp/basins.shp"), "basins.dbf")]
            for arguments, input_name in cases:
                with self.subTest(arguments=arguments):
                    before = snapshot(d)
                    r = run_cli(CLI, "batch", *arguments)
                    self.assertEqual(r.status, 64, r.err)
                    self.assertIn(utf8(" — это входной файл "), r.err)
                    self.assertIn(utf8(input_name + ": она заменила бы его"), r.err)
                    self.assertEqual(snapshot(d), before)

    def test_what_needs_a_coordinate_system_is_refused_without_one(self):
        cases = [("--equal-area", "У файла BLN {p} нет системы координат: с ключом --equal-area "
                                  "его не перевести в метры")]
        if not UNDER_WINE:
            cases.append(("--lonlat", "У входа {p} нет системы координат: без неё нет широты и "
                                      "долготы (--lonlat); дайте её ключом --crs, например --crs "
                                      "EPSG:28407"))
        with ScratchFolder() as d:
            put(d, "p.bln", bln_text(bln_outline(SHAPES["l_shape"])))
            for option, message in cases:
                r = run_cli(CLI, "batch", option, d + "/p.bln")
                self.assertEqual((r.status, r.out, r.err),
                                 (64, b"", utf8(message.format(p=d + "/p.bln") + "\n")), option)

    @unittest.skipIf(UNDER_WINE or not os.path.exists("/dev/full"), "Linux's full device")
    def test_a_table_lost_on_the_standard_output_is_no_success(self):
        with ScratchFolder() as d:
            put(d, "a.bln", bln_text(bln_outline(SHAPES["l_shape"])))
            with open("/dev/full", "wb") as full:
                completed = subprocess.run([CLI, "batch", d + "/a.bln"], stdout=full,
                                           stderr=subprocess.PIPE, check=False)
            self.assertEqual((completed.returncode, completed.stderr),
                             (1, utf8("Не удалось записать -: диск заполнен\n")))
            # With the table in a file, only the closing line is lost: still no success.
            with open("/dev/full", "wb") as full:
                completed = subprocess.run([CLI, "batch", "--out", d + "/t.csv", d + "/a.bln"],
                                           stdout=full, stderr=subprocess.PIPE, check=False)
            self.assertEqual((completed.returncode, completed.stderr), (1, utf8(
                "vodosbor-cli: не удалось записать стандартный вывод: диск заполнен\n")))


@unittest.skipUnless(UNDER_WINE, "on Linux the shell expands wildcards")
class Wildcards(unittest.TestCase):
    def test_the_program_expands_what_cmd_leaves_unexpanded(self):
        with ScratchFolder() as d:
            for name in ("b.bln", "a.bln", "c.txt"):
                put(d, name, bln_text(bln_outline(SHAPES["convex"])))
            r = run_cli(CLI, "batch", d + "/*.bln")
            self.assertEqual(r.status, 0, r.err)
            _, rows = table(r.out)
            self.assertEqual([row["name"] for row in rows], ["a", "b"])
            r = run_cli(CLI, "batch", d + "/basin*.bln")
            self.assertEqual((r.status, r.err), (2, utf8("Файл %s/basin*.bln не найден\n" % d)))


class Spreadsheet(unittest.TestCase):
    def test_excel_takes_a_byte_order_mark_semicolons_and_decimal_commas(self):
        with ScratchFolder() as d:
            put(d, "Лесная.bln", bln_text(bln_outline(SHAPES["ring_island"])))
            plain = run_cli(CLI, "batch", d + "/Лесная.bln")
            r = run_cli(CLI, "batch", "--excel", d + "/Лесная.bln")
            self.assertEqual((plain.status, r.status), (0, 0), r.err)
            self.assertTrue(r.out.startswith(b"\xef\xbb\xbf"))
            rows = list(csv.reader(io.StringIO(r.out[3:].decode("utf-8"), newline=""),
                                   delimiter=";"))
            _, expected = table(plain.out)
            self.assertEqual(rows[0], COLUMNS)
            self.assertEqual(rows[1], [expected[0][c].replace(".", ",") for c in COLUMNS])
            self.assertIn(",", rows[1][COLUMNS.index("centroid_x")])


@unittest.skipIf(UNDER_WINE, "signals and terminals are the Linux build's")
class Interaction(unittest.TestCase):
    def many_catchments(self, d, count):
        os.mkdir(os.path.join(d, "many"))
        chain = bln_outline([[crescent()]])
        for i in range(count):
            put(d, "many/%05d.bln" % i, bln_text(chain))

    def test_interrupted_leaves_no_table(self):
        with ScratchFolder() as d:
            self.many_catchments(d, 4000)
            # A GeoPackage is made in a temporary folder, a GeoJSON in a
            # temporary file, as a CSV table.
            for table_name in ["t.csv"] + ([] if UNDER_WINE else ["t.gpkg", "t.geojson"]):
                put(d, table_name, b"earlier")
                env = dict(os.environ, LC_ALL="C")
                process = subprocess.Popen([CLI, "batch", "--jobs", "1", "--out",
                                            d + "/" + table_name, d + "/many"],
                                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                           stderr=subprocess.PIPE, env=env)
                # Once the table's temporary file is there, the rows are being written.
                while not any(n.startswith(".vodosbor-") for n in os.listdir(d)):
                    self.assertIsNone(process.poll(), "finished before it could be interrupted")
                    time.sleep(0.01)
                if table_name.endswith(".gpkg"):
                    # SQLite's files in a folder no other user may enter.
                    temporary = next(n for n in os.listdir(d) if n.startswith(".vodosbor-"))
                    mode = os.stat(os.path.join(d, temporary)).st_mode
                    self.assertEqual((stat.S_ISDIR(mode), stat.S_IMODE(mode)), (True, 0o700))
                process.send_signal(signal.SIGINT)
                out, err = process.communicate(timeout=120)
                # Ended by the signal itself, after cleaning up, so that a shell's
                # loop over many runs stops too.
                self.assertEqual((process.returncode, out, err), (-signal.SIGINT, b"", utf8(
                    "Прервано: таблица %s/%s не записана.\n" % (d, table_name))))
                self.assertEqual(read(d, table_name), b"earlier")
                self.assertEqual(sorted(n for n in os.listdir(d)), ["many", table_name])
                os.remove(d + "/" + table_name)

    def start_writing(self, d, count, ignore_interrupt=False, jobs=("--jobs", "1"), preexec=None):
        """A batch over many catchments, once it has begun to write its table."""
        self.many_catchments(d, count)
        put(d, "t.csv", b"earlier")
        if ignore_interrupt:
            preexec = lambda: signal.signal(signal.SIGINT, signal.SIG_IGN)  # noqa: E731
        process = subprocess.Popen([CLI, "batch"] + list(jobs) + ["--out", d + "/t.csv",
                                    d + "/many"], stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   env=dict(os.environ, LC_ALL="C"), preexec_fn=preexec)
        while not any(n.startswith(".vodosbor-") for n in os.listdir(d)):
            self.assertIsNone(process.poll(), "finished before it could be interrupted")
            time.sleep(0.01)
        return process

    def test_a_scheduler_stop_ends_by_its_signal_and_leaves_no_table(self):
        with ScratchFolder() as d:
            process = self.start_writing(d, 4000)
            process.send_signal(signal.SIGTERM)
            out, err = process.communicate(timeout=120)
            self.assertEqual((process.returncode, out, err),
                             (-signal.SIGTERM, b"",
                              utf8("Прервано: таблица %s/t.csv не записана.\n" % d)))
            self.assertEqual(read(d, "t.csv"), b"earlier")

    def test_an_ignored_interrupt_stays_ignored(self):
        # Started in the background, or by nohup, the command ignores Ctrl-C
        # on purpose and finishes its table.
        with ScratchFolder() as d:
            process = self.start_writing(d, 1500, ignore_interrupt=True)
            process.send_signal(signal.SIGINT)
            out, err = process.communicate(timeout=120)
            self.assertEqual((process.returncode, err), (0, b""), err)
            self.assertEqual(out, utf8("Таблица %s/t.csv создана: водосборов 1500, с ошибкой 0.\n"
                                       % d))

    def test_an_interrupt_stops_the_computation_under_way(self):
        # A box of 1 x 200,000 is a grid of 1.98e9 nodes, a minute's work
        # uncut: Ctrl-C stops it in the middle, not after it.
        with ScratchFolder() as d:
            put(d, "tall.bln", b"5,0\n0,0\n1,0\n1,200000\n0,200000\n0,0\n")
            process = subprocess.Popen([CLI, "batch", "--jobs", "1", d + "/tall.bln"],
                                       stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE)
            time.sleep(1)
            self.assertIsNone(process.poll(), "finished before it could be interrupted")
            process.send_signal(signal.SIGINT)
            out, err = process.communicate(timeout=30)
            self.assertEqual((process.returncode, err), (-signal.SIGINT, utf8("Прервано.\n")))
            self.assertEqual(len(table(out)[1]), 0)

    def test_the_default_jobs_follow_the_cpu_affinity(self):
        # Pinned to one core (taskset -c 0), one worker beside the main thread.
        with ScratchFolder() as d:
            process = self.start_writing(d, 3000, jobs=(),
                                         preexec=lambda: os.sched_setaffinity(0, {0}))
            # The most threads seen while it works: the workers start once
            # the table is open.
            threads = 0
            while process.poll() is None:
                try:
                    threads = max(threads, len(os.listdir("/proc/%d/task" % process.pid)))
                except FileNotFoundError:
                    break
                time.sleep(0.005)
            process.communicate(timeout=120)
            self.assertEqual((process.returncode, threads), (0, 2))

    def test_progress_on_a_terminal_only(self):
        with ScratchFolder() as d:
            self.many_catchments(d, 300)
            status, out, shown = run_on_terminal([CLI, "batch", d + "/many"])
            self.assertEqual(status, 0)
            self.assertEqual(len(table(out)[1]), 300)
            text = shown.decode("utf-8")
            self.assertRegex(text, r"^(\rВодосборов: \d+ из 300, \d+ в секунду(, осталось \d+:\d\d)?"
                                   r"\x1b\[K)+\r\x1b\[KВодосборов 300, с ошибкой 0\.\r?\n$")

            r = run_cli(CLI, "batch", d + "/many")
            self.assertEqual((r.status, r.err), (0, utf8("Водосборов 300, с ошибкой 0.\n")))
            # --progress: the same line for a program reading a pipe.
            r = run_cli(CLI, "batch", "--progress", d + "/many")
            self.assertEqual(r.status, 0)
            self.assertRegex(r.err.decode("utf-8"),
                             r"^(\rВодосборов: \d+ из 300, \d+ в секунду(, осталось \d+:\d\d)?"
                             r"\x1b\[K)*\r?(\x1b\[K)?Водосборов 300, с ошибкой 0\.\n$")


@needs_gdal
class LonLat(unittest.TestCase):
    """--lonlat gives the three points in WGS 84 through PROJ; --crs gives BLN
    files a system. Both are held to pyproj, which drives the same PROJ."""

    def check_lonlat(self, row, system):
        from pyproj import Transformer
        to_wgs84 = Transformer.from_crs(system, "EPSG:4326", always_xy=True)
        for point in ("grid", "centroid", "inside"):
            x = row[{"grid": "grid_x", "centroid": "centroid_x", "inside": "inside_x"}[point]]
            y = row[{"grid": "grid_y", "centroid": "centroid_y", "inside": "inside_y"}[point]]
            lon, lat = to_wgs84.transform(float(x), float(y))
            self.assertAlmostEqual(float(row[point + "_lon"]), lon, delta=1e-9, msg=point)
            self.assertAlmostEqual(float(row[point + "_lat"]), lat, delta=1e-9, msg=point)

    def test_a_bln_file_in_a_gauss_kruger_zone(self):
        # Pulkovo 1942, Gauss-Krüger zone 7: x with the zone's 7 in front.
        with ScratchFolder() as d:
            put(d, "gk.bln", bln_text(bln_outline(shifted(SHAPES["crescent"], 7400000.0))))
            r = run_cli(CLI, "batch", "--crs", "EPSG:28407", "--lonlat", d + "/gk.bln")
            self.assertEqual(r.status, 0, r.err)
            header, rows = table(r.out)
            self.assertEqual(header, COLUMNS + ["grid_lon", "grid_lat", "centroid_lon",
                                                "centroid_lat", "inside_lon", "inside_lat"])
            self.check_lonlat(rows[0], "EPSG:28407")
            # Without --lonlat the same catchment keeps the digits of run.
            plain = table(run_cli(CLI, "batch", "--crs", "EPSG:28407", d + "/gk.bln").out)[1]
            self.assertEqual([plain[0][c] for c in COLUMNS], [rows[0][c] for c in COLUMNS])
            # In metres on the ellipsoid, as a layer in that zone would be.
            r = run_cli(CLI, "batch", "--crs", "EPSG:28407", "--equal-area", d + "/gk.bln")
            self.assertEqual(r.status, 0, r.err)
            area = float(table(r.out)[1][0]["area"])
            self.assertAlmostEqual(area / float(rows[0]["area"]), 1, delta=2e-3)

    def test_a_layer_keeps_its_own_system(self):
        with ScratchFolder() as d:
            put(d, "utm.geojson", geojson([feature(shifted(SHAPES["l_shape"], 500000.0),
                                                   {"n": 1})]))
            for extra in ([], ["--crs", "EPSG:28407"]):
                r = run_cli(CLI, "batch", "--lonlat", *extra, d + "/utm.geojson")
                self.assertEqual(r.status, 0, r.err)
                self.check_lonlat(table(r.out)[1][0], "EPSG:32637")

    def test_an_unknown_system_is_wrong_usage(self):
        with ScratchFolder() as d:
            put(d, "p.bln", bln_text(bln_outline(SHAPES["l_shape"])))
            r = run_cli(CLI, "batch", "--crs", "EPSG:99999", d + "/p.bln")
            self.assertEqual((r.status, r.err), (64, utf8(
                "--crs EPSG:99999: PROJ не знает такой системы координат\n")))


class GeoJsonWithoutGdal(unittest.TestCase):
    """vodosbor-cli reads GeoJSON itself, on Linux and on Windows alike; the
    table must be GDAL's to the byte. The tables GDAL gives for the layers of
    geojson_layers.py are kept in geojson_tables/: on Linux the test also
    checks that GDAL (vodosbor-gis-batch) still gives them, so that they
    never go stale."""

    TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "geojson_tables")

    def test_the_same_table_as_gdal(self):
        gis_program = os.path.join(os.path.dirname(os.path.abspath(CLI)), "vodosbor-gis-batch")
        with ScratchFolder() as d:
            for name in geojson_layers.layers():
                with self.subTest(layer=name):
                    put(d, name + ".geojson", geojson_layers.layer_bytes(name))
                    with open(os.path.join(self.TABLES, name + ".csv"), "rb") as f:
                        expected = f.read()
                    r = run_cli(CLI, "batch", "--jobs", "2", d + "/" + name + ".geojson")
                    self.assertIn(r.status, (0, 3), r.err)
                    self.assertEqual(r.out.decode("utf-8"), expected.decode("utf-8"))
                    if not UNDER_WINE:
                        g = run_cli(gis_program, "--jobs", "2", d + "/" + name + ".geojson")
                        self.assertEqual(g.out.decode("utf-8"), expected.decode("utf-8"),
                                         "GDAL's table moved: geojson_tables/ is stale")

    def test_bln_rows_beside_a_layer_have_every_column(self):
        # A BLN file has no attributes: its row still fills each column.
        with ScratchFolder() as d:
            put(d, "a.bln", bln_text(bln_outline(SHAPES["l_shape"])))
            put(d, "l.geojson", geojson([feature(SHAPES["convex"], {"river": "Угра", "n": 2})]))
            r = run_cli(CLI, "batch", d + "/a.bln", d + "/l.geojson", d + "/a.bln")
            self.assertEqual(r.status, 0, r.err)
            rows = list(csv.reader(io.StringIO(r.out.decode("utf-8"), newline="")))
            self.assertEqual([len(row) for row in rows], [len(COLUMNS) + 2] * 4)
            self.assertEqual([row[-2:] for row in rows[1:]], [["", ""], ["Угра", "2"], ["", ""]])

    def test_a_file_that_is_no_geojson_layer_is_refused_naming_the_line(self):
        cases = [
            (b"", "строка 1: нужен объект GeoJSON, начинающийся с «{»"),
            (b"[1, 2]", "строка 1: нужен объект GeoJSON, начинающийся с «{»"),
            (b'{"type": "FeatureCollection",\n "features": [\n {"type": "Feature",\n'
             b' "properties": {"a": 1,}, "geometry": null}]}',
             "строка 4: нужно имя члена объекта в кавычках"),
            (b'{"type": "FeatureCollection", "features": [{}, 5]}',
             "строка 1: элемент features должен быть объектом «{...}»"),
            (b'{"type": "FeatureCollection", "features": [{}\n', "строка 2: файл обрывается, "
             "не закончив объект JSON"),
            (b'{"type": "FeatureCollection", "features": []} x',
             "строка 1: после конца объекта JSON есть ещё текст"),
            (b'{"type": "Topology"}', "строка 1: в объекте нет списка features, и сам он не "
             "Feature: это не слой GeoJSON"),
            (b'{"type": "FeatureCollection", "features": {}}',
             "строка 1: features должен быть списком «[...]»"),
        ]
        with ScratchFolder() as d:
            put(d, "t.csv", b"earlier")
            for data, message in cases:
                with self.subTest(data=data):
                    put(d, "bad.geojson", data)
                    r = run_cli(CLI, "batch", "--out", d + "/t.csv", d + "/bad.geojson")
                    self.assertEqual((r.status, r.out, r.err), (1, b"", utf8(
                        "Файл %s/bad.geojson, %s\n" % (d, message))))
            self.assertEqual(read(d, "t.csv"), b"earlier")


if __name__ == "__main__":
    CLI = sys.argv.pop(1)
    if not UNDER_WINE and shutil.which("ogr2ogr") is None:
        sys.exit("ogr2ogr is needed (Debian package gdal-bin)")
    unittest.main(verbosity=2)
