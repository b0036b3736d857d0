"""The GeoJSON layers that the table read without GDAL is held to: the
attributes in every type and mix of types GDAL's reader tells apart, the
ways features are named by ids, the geometries a layer may hold, with and
without a coordinate system. Each layer's table, as vodosbor-gis-batch reads
it through GDAL, is kept in geojson_tables/NAME.csv.
"""
import json

UTM = {"type": "name", "properties": {"name": "urn:ogc:def:crs:EPSG::32637"}}


def square(x, y, size=1000.0):
    return [[x, y], [x + size, y], [x + size, y + size], [x, y + size], [x, y]]


def polygon(x, y):
    return {"type": "Polygon", "coordinates": [square(x, y)]}


def features(values, ids=None):
    """One square feature per properties dict, side by side."""
    out = []
    for i, properties in enumerate(values):
        f = {"type": "Feature", "properties": properties, "geometry": polygon(1500.0 * i, 0.0)}
        if ids is not None and ids[i] is not None:
            f["id"] = ids[i]
        out.append(f)
    return out


def collection(fs, crs=UTM):
    c = {"type": "FeatureCollection", "features": fs}
    if crs is not None:
        c["crs"] = crs
    return c


# Each column a type or a mix of types, in the order GDAL meets them.
COLUMNS = {
    "integer": [1, -2, None], "integer64": [1, 12345678901234, -5],
    "real": [1.5, 0.1, 1e-7], "whole_real": [2.0, 1e5, -0.0], "int_real": [1, 2.5, None],
    "text": ["Река «Исток»", "a,b", "x\"y\nz"], "boolean": [True, False, None],
    "bool_int": [True, 7, False], "date": ["2024-05-01", "1999/12/31", "2024-5-1"],
    "time": ["10:00", "23:59:59", "1:2"],
    "datetime": ["2024-05-01T10:00:00Z", "2024-05-01 10:00:00.5+03:00", "2024-05-01T10:00-0130"],
    "date_datetime": ["2024-05-01", "2024-05-02T03:04:05", None],
    "date_text": ["2024-05-01", "later", None], "int_text": [1, "x", 2.5],
    "text_int": ["x", 1, 0.1], "int_list": [[1, 2], [3], []], "real_list": [[1.5, 2], [0.1], [7]],
    "string_list": [["x", "y"], ["a,b"], []], "bool_list": [[True, False], [True], None],
    "int_intlist": [1, [2, 3], None], "list_text": [[1, 2], "a", None],
    "mixed_list": [[1, "x"], [None], [[1]]], "object": [{"k": 1, "s": "a/b"}, {}, None],
    "real_text": [0.1, "b", 1e22], "huge": [12345678901234567890, 1, None],
    "only_null": [None, None, None],
}


def layers():
    attributes = [{name: values[i] for name, values in COLUMNS.items()} for i in range(3)]
    hole = {"type": "Polygon", "coordinates": [square(0.0, 0.0, 3000.0),
                                               square(1000.0, 1000.0)]}
    parts = {"type": "MultiPolygon", "coordinates": [[square(0.0, 0.0)],
                                                     [square(2500.0, 0.0), square(2800.0, 300.0, 200.0)]]}
    geometries = [
        {"type": "Feature", "properties": {"g": "hole"}, "geometry": hole},
        {"type": "Feature", "properties": {"g": "parts"}, "geometry": parts},
        {"type": "Feature", "properties": {"g": "null"}, "geometry": None},
        {"type": "Feature", "properties": {"g": "line"},
         "geometry": {"type": "LineString", "coordinates": [[0, 0], [1, 1]]}},
        {"type": "Feature", "properties": {"g": "point"},
         "geometry": {"type": "Point", "coordinates": [0, 0]}},
        {"type": "Feature", "properties": {"g": "empty"},
         "geometry": {"type": "Polygon", "coordinates": []}},
        {"type": "Feature", "properties": {"g": "3d"},
         "geometry": {"type": "Polygon", "coordinates": [[[x, y, 12.5] for x, y in square(5.0, 7.0)]]}},
        {"type": "Feature", "properties": {"g": "unclosed"},
         "geometry": {"type": "Polygon", "coordinates": [square(0.0, 0.0)[:-1]]}},
    ]
    plain = [{"n": i} for i in range(3)]
    return {
        "attributes": collection(features(attributes)),
        "geometries": collection(geometries),
        "ids_whole": collection(features(plain, ids=[5, 0, 12345678901234])),
        "ids_text": collection(features(plain, ids=["a", "b", "c"])),
        "ids_some": collection(features(plain, ids=[5, None, 7])),
        "ids_in_properties": collection(features([{"id": 7}, {"id": 8}, {"id": 9}])),
        "ids_negative": collection(features(plain, ids=[-3, 4, 5])),
        "degrees": collection([{"type": "Feature", "properties": {"name": "ok"},
                                "geometry": {"type": "Polygon", "coordinates": [
                                    [[30.0, 59.0], [31.5, 59.0], [31.5, 60.2], [30.0, 59.0]]]}}],
                              crs=None),
        "one_feature": {"type": "Feature", "id": 3, "properties": {"a": 1},
                        "geometry": polygon(0.0, 0.0)},
    }


def layer_bytes(name):
    text = json.dumps(layers()[name], ensure_ascii=False, indent=1 if name == "geometries" else None)
    data = text.encode("utf-8")
    return b"\xef\xbb\xbf" + data if name == "one_feature" else data
