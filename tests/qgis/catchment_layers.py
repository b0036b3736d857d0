"""The layers the plugin's tests run on, made in each test run as
GeoPackages through QGIS: catchments with holes and several parts, a
feature without geometry, attributes named in Cyrillic (one named like a
column of the table), in UTM and in longitude and latitude."""

import math
import os

from qgis.core import (QgsCoordinateReferenceSystem, QgsFeature, QgsField, QgsFields,
                       QgsGeometry, QgsVectorFileWriter, QgsCoordinateTransformContext,
                       QgsWkbTypes)
from qgis.PyQt.QtCore import QVariant


def _ring(points):
    return "(" + ", ".join("{!r} {!r}".format(x, y) for x, y in points + points[:1]) + ")"


def _star(cx, cy, outer, inner, spikes):
    """A star's outline: concave, its grid centre off its centroid."""
    points = []
    for i in range(2 * spikes):
        r = outer if i % 2 == 0 else inner
        angle = math.pi * i / spikes
        points.append((cx + r * math.cos(angle), cy + r * 0.8 * math.sin(angle)))
    return points


def _box(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def utm_shapes(x=410000.0, y=6170000.0):
    """WKT of the catchments in metres, UTM zone 37N (the same on another
    ellipsoid: Gauss-Krüger zone 7, 7 000 000 further east)."""
    return [
        "POLYGON(" + _ring(_box(x, y, x + 12345.6, y + 9876.5)) + ", "
        + _ring(_box(x + 3000, y + 2000, x + 6000.25, y + 5000.75)) + ")",
        "MULTIPOLYGON((" + _ring(_box(x + 20000, y, x + 26000, y + 7000)) + "), ("
        + _ring(_box(x + 28000, y + 1000, x + 30500, y + 3100.5)) + "))",
        "POLYGON(" + _ring(_star(x + 45000.5, y + 5000.25, 8000, 2500, 7)) + ")",
        None,
        "POLYGON(" + _ring([(x + 60000, y), (x + 71000, y + 500), (x + 66000, y + 9000),
                            (x + 64000, y + 3000)]) + ")",
    ]


def degree_shapes():
    """WKT of the catchments in degrees: near Moscow, and one split at the
    180th meridian (two parts touching -180 and +180)."""
    return [
        "POLYGON(" + _ring(_box(37.1, 55.5, 37.62, 55.81)) + ", "
        + _ring(_box(37.2, 55.6, 37.31, 55.7)) + ")",
        "MULTIPOLYGON((" + _ring(_box(38.0, 56.0, 38.4, 56.2)) + "), ("
        + _ring(_box(38.5, 56.05, 38.6, 56.12)) + "))",
        "POLYGON(" + _ring(_star(40.0, 60.0, 0.9, 0.3, 6)) + ")",
        "MULTIPOLYGON((" + _ring(_box(179.2, 65.0, 180.0, 65.6)) + "), ("
        + _ring(_box(-180.0, 65.0, -179.5, 65.4)) + "))",
        None,
    ]


NAMES = ["Ока", "Клязьма, верховье", "Москва-река \"Звезда\"", "Без контура", "Пахра"]


def attribute_fields():
    fields = QgsFields()
    fields.append(QgsField("название", QVariant.String))
    fields.append(QgsField("код", QVariant.Int))
    fields.append(QgsField("площадь_км2", QVariant.Double))
    # Named like a column of the table: the table calls it area_1.
    fields.append(QgsField("area", QVariant.String))
    return fields


def write_layer(path, crs_text, shapes):
    """A GeoPackage of the shapes (None: a feature without geometry);
    returns the path."""
    fields = attribute_fields()
    options = QgsVectorFileWriter.SaveVectorOptions()
    options.driverName = "GPKG"
    options.layerName = os.path.splitext(os.path.basename(path))[0]
    writer = QgsVectorFileWriter.create(path, fields, QgsWkbTypes.MultiPolygon,
                                        QgsCoordinateReferenceSystem(crs_text),
                                        QgsCoordinateTransformContext(), options)
    assert writer.hasError() == QgsVectorFileWriter.NoError, writer.errorMessage()
    for number, wkt in enumerate(shapes):
        feature = QgsFeature(fields)
        if wkt is not None:
            geometry = QgsGeometry.fromWkt(wkt)
            assert not geometry.isNull(), wkt
            geometry.convertToMultiType()
            feature.setGeometry(geometry)
        feature.setAttributes([NAMES[number % len(NAMES)], 100 + number, 12.5 * number,
                               "столбец {}".format(number)])
        assert writer.addFeature(feature)
    del writer
    return path


def many_stars(path, count, spikes):
    """A layer big enough for the tool to take seconds over: `count` stars
    of 2 x `spikes` vertices each, in UTM."""
    fields = attribute_fields()
    options = QgsVectorFileWriter.SaveVectorOptions()
    options.driverName = "GPKG"
    writer = QgsVectorFileWriter.create(path, fields, QgsWkbTypes.Polygon,
                                        QgsCoordinateReferenceSystem("EPSG:32637"),
                                        QgsCoordinateTransformContext(), options)
    star = QgsGeometry.fromWkt("POLYGON(" + _ring(_star(400000.0, 6100000.0, 9000, 3000,
                                                       spikes)) + ")")
    for number in range(count):
        feature = QgsFeature(fields)
        geometry = QgsGeometry(star)
        geometry.translate(20000 * (number % 50), 20000 * (number // 50))
        feature.setGeometry(geometry)
        feature.setAttributes(["звезда", number, 0.0, ""])
        writer.addFeature(feature)
    del writer
    return path
