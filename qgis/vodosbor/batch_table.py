"""The batch command's table: its columns, their types, and its rows read
back from the CSV file."""

import csv

from qgis.PyQt.QtCore import QVariant

# The table's own columns, in its order, with their types in the layers.
COLUMNS = [
    ("name", QVariant.String),
    ("grid_x", QVariant.Double), ("grid_y", QVariant.Double),
    ("centroid_x", QVariant.Double), ("centroid_y", QVariant.Double),
    ("inside_x", QVariant.Double), ("inside_y", QVariant.Double),
    ("inside_distance", QVariant.Double),
    ("kept", QVariant.LongLong), ("blanked", QVariant.LongLong),
    ("area", QVariant.Double),
    ("grid_centre_inside", QVariant.Int),
    ("message", QVariant.String),
]
COLUMN_NAMES = [name for name, _ in COLUMNS]
# The three points of a row, each a pair of columns.
POINTS = {"grid": ("grid_x", "grid_y"), "centroid": ("centroid_x", "centroid_y"),
          "inside": ("inside_x", "inside_y")}
LONLAT_COLUMNS = ["grid_lon", "grid_lat", "centroid_lon", "centroid_lat", "inside_lon",
                  "inside_lat"]


def attribute_name(name, taken):
    """An attribute named like a column of the table gets "_1" added, as the
    tool's table renames it (in any case, as a GeoPackage compares names)."""
    lowered = {t.lower() for t in taken}
    if name.lower() not in lowered:
        return name
    candidate, number = name + "_1", 1
    while candidate.lower() in lowered:
        number += 1
        candidate = "{}_{}".format(name, number)
    return candidate


def _number(text, kind):
    if text == "":
        return None
    if kind in (QVariant.LongLong, QVariant.Int):
        return int(text)
    return float(text)


def read_rows(path):
    """{feature id in the run: {column: value}}; a figure that could not be
    found is None. Raises ValueError on a table that is not the tool's."""
    rows = {}
    with open(path, encoding="utf-8", newline="") as table:
        reader = csv.reader(table)
        header = next(reader, None)
        if header is None or header[:len(COLUMN_NAMES)] != COLUMN_NAMES:
            raise ValueError("заголовок таблицы не тот: {}".format(header))
        for fields in reader:
            if len(fields) < len(COLUMNS):
                raise ValueError("строка {} короче заголовка".format(reader.line_num))
            row = {}
            for (name, kind), text in zip(COLUMNS, fields):
                row[name] = text if kind == QVariant.String else _number(text, kind)
            rows[int(row["name"])] = row
    return rows
