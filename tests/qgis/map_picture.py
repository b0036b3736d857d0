"""The picture of docs/qgis.md, drawn by QGIS itself: the example
catchments with the algorithm's three points. `python3 map_picture.py
OUT.png` writes it; the test draws it and finds each point's colour where
the point is."""

import os
import sys
import tempfile

import qgis_session

qgis_session.start()
qgis_session.program_path_first()

from qgis.core import (QgsMapRendererSequentialJob, QgsMapSettings, QgsMarkerSymbol,  # noqa: E402
                       QgsFillSymbol, QgsPalLayerSettings, QgsRectangle, QgsTextFormat,
                       QgsVectorLayer, QgsVectorLayerSimpleLabeling)
from qgis.PyQt.QtCore import QSize  # noqa: E402
from qgis.PyQt.QtGui import QColor, QFont  # noqa: E402

import catchment_layers  # noqa: E402
from plugin_runs import OUTPUTS  # noqa: E402

SIZE = QSize(960, 300)
# Each point layer's look: the grid-node centre, the area centroid, the
# point inside.
LOOKS = {"grid": ("circle", "#d7191c", 4.2), "centroid": ("cross2", "#2b83ba", 4.6),
         "inside": ("triangle", "#1a9641", 4.2)}


def draw(path, folder):
    import processing
    layer_path = catchment_layers.write_layer(os.path.join(folder, "basins.gpkg"), "EPSG:32637",
                                              catchment_layers.utm_shapes())
    parameters = {"INPUT": layer_path}
    parameters.update({output: "memory:" for output in OUTPUTS.values()})
    results = processing.run("vodosbor:catchment_centres", parameters)
    basins = QgsVectorLayer(layer_path, "basins", "ogr")
    basins.setRenderer(basins.renderer().__class__(QgsFillSymbol.createSimple(
        {"color": "#cfe8f3", "outline_color": "#3a6f8f", "outline_width": "0.5"})))
    labels = QgsPalLayerSettings()
    labels.fieldName = "название"
    text = QgsTextFormat()
    text.setFont(QFont("DejaVu Sans"))
    text.setSize(9)
    labels.setFormat(text)
    labels.placement = QgsPalLayerSettings.OverPoint
    labels.yOffset = -9
    basins.setLabeling(QgsVectorLayerSimpleLabeling(labels))
    basins.setLabelsEnabled(True)
    points = {}
    for point, output in OUTPUTS.items():
        layer = results[output]
        shape, colour, size = LOOKS[point]
        # A cross is all outline: drawn in its own colour.
        outline = colour if shape == "cross2" else "#202020"
        layer.renderer().setSymbol(QgsMarkerSymbol.createSimple(
            {"name": shape, "color": colour, "outline_color": outline, "size": str(size),
             "outline_width": "0.3" if shape != "cross2" else "0.7"}))
        points[point] = layer
    settings = QgsMapSettings()
    settings.setLayers([points["inside"], points["centroid"], points["grid"], basins])
    settings.setDestinationCrs(basins.crs())
    extent = QgsRectangle(basins.extent())
    extent.grow(2500)
    settings.setExtent(extent)
    settings.setOutputSize(SIZE)
    settings.setBackgroundColor(QColor("white"))
    settings.setFlag(QgsMapSettings.Antialiasing, True)
    job = QgsMapRendererSequentialJob(settings)
    job.start()
    job.waitForFinished()
    image = job.renderedImage()
    assert image.save(path, "PNG"), path
    return image, settings, points


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as work:
        draw(sys.argv[1], work)
