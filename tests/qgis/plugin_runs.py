"""Running the plugin's algorithm and the tool on the same layer, and
reading both back as rows keyed by feature id."""

import csv
import os
import subprocess
import tempfile

from qgis.core import NULL, QgsProcessingContext, QgsProcessingUtils, QgsVectorLayer

import qgis_session

OUTPUTS = {"grid": "OUTPUT", "centroid": "CENTROIDS", "inside": "INSIDE"}


def tool_table(path, *options):
    """vodosbor-cli batch's table for a layer: (header, {name: row})."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "table.csv")
        done = subprocess.run([qgis_session.CLI, "batch", *options, "--out", out, "--", path],
                              capture_output=True, text=True)
        assert done.returncode in (0, 3), done.stderr
        with open(out, encoding="utf-8", newline="") as table:
            reader = csv.DictReader(table)
            rows = {row["name"]: row for row in reader}
            return reader.fieldnames, rows


def layer_of(result):
    if isinstance(result, QgsVectorLayer):
        return result
    layer = QgsProcessingUtils.mapLayerFromString(result, QgsProcessingContext())
    if layer is None:
        layer = QgsVectorLayer(result, "out", "ogr")
    assert layer is not None and layer.isValid(), result
    return layer


def run_centres(source, feedback=None, **options):
    """The algorithm on source (a path, a layer or a source definition):
    {"grid"|"centroid"|"inside": {name: QgsFeature}} and the grid layer's
    field names."""
    parameters = {"INPUT": source, "EQUAL_AREA": False, "LONLAT": False, "JOBS": 2}
    parameters.update(options)
    for output in OUTPUTS.values():
        parameters[output] = "TEMPORARY_OUTPUT"
    import processing
    results = processing.run("vodosbor:catchment_centres", parameters, feedback=feedback)
    points, names = {}, None
    for point, output in OUTPUTS.items():
        layer = layer_of(results[output])
        names = names or layer.fields().names()
        points[point] = {f["name"]: Row(f) for f in layer.getFeatures()}
    return points, names


class Row:
    """A feature's attributes by name, NULL as None, and its geometry."""

    def __init__(self, feature):
        self._feature = feature
        self.values = {name: (None if value == NULL else value) for name, value in
                       zip(feature.fields().names(), feature.attributes())}

    def __getitem__(self, name):
        return self.values[name]

    def geometry(self):
        return self._feature.geometry()


def relative_difference(a, b):
    return abs(a - b) / max(abs(a), abs(b), 1e-300)
