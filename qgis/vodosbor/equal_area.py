"""Equal areas through QGIS's transforms, as the tool's --equal-area does
through GDAL: each catchment in a Lambert azimuthal equal-area projection
centred on the middle of its box, on the ellipsoid of the layer's
coordinate system, given to PROJ as the same explicit operation.

The layer draws its edges straight in its own coordinates, which the
projection bends; so each edge is halved in the layer's coordinates until
every piece is straight in the projection within a tolerance that keeps
the area within a few parts in ten million of the catchment's. The
constants and the order of the arithmetic are the tool's, so that both
split the same edges at the same points."""

import math

from qgis.core import (QgsCoordinateReferenceSystem, QgsCoordinateTransform, QgsCsException,
                       QgsEllipsoidUtils, QgsPointXY)

from . import catchment_region, texts

# The area that the chords cut off or add stays below two thirds of this
# share of the catchment's area.
AREA_SHARE = 5e-7
# The first pass, which finds the area and perimeter the tolerance needs.
ROUGH_SHARE = 1e-3
# A floor for the tolerance, so that a feature of no area is not split for ever.
EXTENT_SHARE = 1e-10
# A longer chord is split anyway, so that a piece bending both ways cannot
# hide behind a middle that happens to fall on its chord.
LONGEST_CHORD_SHARE = 1.0 / 16
MOST_SPLITS_OF_AN_EDGE = 16
MOST_POINTS = 1 << 20


class ProjectionError(Exception):
    """The row's message: the catchment cannot be projected."""


class LayerDegrees:
    """The layer's coordinates to longitude and latitude in degrees on the
    layer's own datum and back; nothing to do for a layer in degrees. Made
    once a run."""

    def __init__(self, crs, context):
        self.ellipsoid = _ellipsoid_text(crs)
        self.in_degrees = crs.isGeographic() and crs.mapUnits() == _DEGREES
        self.to = self.back = None
        if not self.in_degrees:
            geographic = QgsCoordinateReferenceSystem(crs.geographicCrsAuthId()) \
                if crs.geographicCrsAuthId() else _geographic_of(crs)
            if not geographic.isValid():
                raise ProjectionError(texts.PROJECTION_FAILED)
            self.to = QgsCoordinateTransform(crs, geographic, context)
            self.back = QgsCoordinateTransform(geographic, crs, context)
            self.source = geographic
        else:
            self.source = crs
        # Any projected system will do as the target: the operation is given.
        self.target = QgsCoordinateReferenceSystem.fromProj(
            "+proj=laea +lat_0=0 +lon_0=0 +x_0=0 +y_0=0 {} +units=m +no_defs".format(
                self.ellipsoid))
        self.context = context


_DEGREES = QgsCoordinateReferenceSystem("EPSG:4326").mapUnits()


def _ellipsoid_text(crs):
    parameters = QgsEllipsoidUtils.ellipsoidParameters(crs.ellipsoidAcronym())
    if not parameters.valid:
        raise ProjectionError(texts.PROJECTION_FAILED)
    if parameters.inverseFlattening > 0:
        return "+a={:.17g} +rf={:.17g}".format(parameters.semiMajor, parameters.inverseFlattening)
    return "+R={:.17g}".format(parameters.semiMajor)


def _geographic_of(crs):
    # A system without an authority's code: its geographic part from its PROJ
    # text, the datum's terms kept.
    kept = [term for term in crs.toProj().split()
            if term.split("=")[0] in ("+ellps", "+a", "+b", "+rf", "+f", "+R", "+datum",
                                      "+towgs84", "+nadgrids", "+pm")]
    return QgsCoordinateReferenceSystem.fromProj(" ".join(["+proj=longlat"] + kept + ["+no_defs"]))


class EqualAreaFrame:
    """The projection for one catchment's box (in the layer's coordinates)."""

    def __init__(self, degrees, box):
        x_min, x_max, y_min, y_max = box
        longitude = x_min + (x_max - x_min) / 2
        latitude = y_min + (y_max - y_min) / 2
        self._degrees = degrees
        self._middle_longitude = longitude
        if degrees.to is not None:
            longitude, latitude = self._transform(degrees.to, longitude, latitude)
        operation = ("+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad "
                     "+step +proj=laea +lat_0={:.17g} +lon_0={:.17g} +x_0=0 +y_0=0 {}".format(
                         latitude, longitude, degrees.ellipsoid))
        self._laea = QgsCoordinateTransform(degrees.source, degrees.target, degrees.context)
        self._laea.setCoordinateOperation(operation)

    @staticmethod
    def _transform(transform, x, y, direction=QgsCoordinateTransform.ForwardTransform):
        try:
            point = transform.transform(QgsPointXY(x, y), direction)
        except QgsCsException as error:
            raise ProjectionError(texts.PROJECTION_FAILED) from error
        if not (math.isfinite(point.x()) and math.isfinite(point.y())):
            raise ProjectionError(texts.PROJECTION_FAILED)
        return point.x(), point.y()

    def forward(self, x, y):
        if self._degrees.to is not None:
            x, y = self._transform(self._degrees.to, x, y)
        return self._transform(self._laea, x, y)

    def back(self, x, y):
        x, y = self._transform(self._laea, x, y, QgsCoordinateTransform.ReverseTransform)
        if self._degrees.back is not None:
            return self._transform(self._degrees.back, x, y)
        # PROJ gives longitudes within -180..180; a box moved across the
        # 180th meridian lies beyond.
        return self._middle_longitude + math.remainder(x - self._middle_longitude, 360.0), y

    def project(self, rings):
        """The rings in metres, each edge split as above: [[(x, y)...]...]."""
        split = [[[point, self.forward(*point), 0, False] for point in ring.points]
                 for ring in rings]
        extent, _, _ = _shape(split, rings)
        self._split(split, ROUGH_SHARE * extent, LONGEST_CHORD_SHARE * extent)
        extent, area, perimeter = _shape(split, rings)
        tolerance = max(AREA_SHARE * area / perimeter if perimeter > 0 else 0.0,
                        EXTENT_SHARE * extent)
        self._split(split, tolerance, LONGEST_CHORD_SHARE * extent)
        return [[point[1] for point in ring] for ring in split]

    def _split(self, rings, tolerance, longest):
        # A point: [layer (x, y), metres (x, y), splits of the piece after it,
        # whether that piece is straight].
        points = 0
        for ring in rings:
            points += len(ring)
            for point in ring:
                point[3] = False
        while True:
            pending = False
            for r, ring in enumerate(rings):
                out = []
                count = len(ring)
                for i in range(count):
                    point = ring[i]
                    if point[3]:
                        out.append(point)
                        continue
                    pending = True
                    end = ring[(i + 1) % count]
                    (ax, ay), (bx, by) = point[0], end[0]
                    middle_layer = (ax + (bx - ax) / 2, ay + (by - ay) / 2)
                    middle = self.forward(*middle_layer)
                    if _is_straight(point[1], end[1], middle, tolerance, longest):
                        point[3] = True
                        out.append(point)
                        continue
                    if point[2] == MOST_SPLITS_OF_AN_EDGE:
                        raise ProjectionError(texts.too_many_projected_points(
                            1 << MOST_SPLITS_OF_AN_EDGE))
                    points += 1
                    if points > MOST_POINTS:
                        raise ProjectionError(texts.too_many_projected_points(MOST_POINTS))
                    point[2] += 1
                    out.append(point)
                    out.append([middle_layer, middle, point[2], False])
                rings[r] = out
            if not pending:
                return


def _shape(rings, region):
    """The longer side of the box, the area (outer rings less holes) and the
    perimeter of the rings in metres."""
    area = perimeter = 0.0
    x_min = y_min = math.inf
    x_max = y_max = -math.inf
    for ring, kept in zip(rings, region):
        twice = 0.0
        count = len(ring)
        for i in range(count):
            ax, ay = ring[i][1]
            bx, by = ring[(i + 1) % count][1]
            twice += ax * by - bx * ay
            perimeter += math.hypot(bx - ax, by - ay)
            x_min, x_max = min(x_min, ax), max(x_max, ax)
            y_min, y_max = min(y_min, ay), max(y_max, ay)
        area += (0.5 if kept.role == catchment_region.KEEPS_INSIDE else -0.5) * abs(twice)
    return max(x_max - x_min, y_max - y_min), abs(area), perimeter


def _is_straight(a, b, middle, tolerance, longest):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    mx, my = middle[0] - a[0], middle[1] - a[1]
    # A chord within the tolerance has no direction worth the name.
    if length <= tolerance:
        return math.hypot(mx, my) <= tolerance
    if length > longest:
        return False
    along = (mx * dx + my * dy) / (length * length)
    off = abs(dx * my - dy * mx) / length
    return 0 < along < 1 and off <= tolerance
