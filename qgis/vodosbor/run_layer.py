"""The GeoJSON layer the plugin hands to vodosbor-cli: the features'
geometries only, each feature's "id" its index in the run, coordinates at
full precision (Python's shortest text that reads back to the same
double). Attributes stay in QGIS and are joined back by that id, so they
never cross an encoding."""

import json

# The tool takes a GeoJSON without "crs" as longitude and latitude and a
# "crs" naming EPSG 4000..4999 or CRS84 as degrees too; any other name as
# plain coordinates, computed as numbers in the layer's own units.
_PLAIN_COORDINATES = "urn:vodosbor:def:crs:layer-coordinates"


def crs_member(crs, projected=False):
    """The "crs" member for a layer in the given system, or None for one
    the tool is to take as degrees (longitude and latitude); projected: the
    plugin has put the coordinates into metres itself."""
    if projected:
        return {"type": "name", "properties": {"name": _PLAIN_COORDINATES}}
    if crs.isValid() and crs.isGeographic():
        return None
    name = _PLAIN_COORDINATES
    authority, _, code = crs.authid().partition(":") if crs.isValid() else ("", "", "")
    # A projected system with a code the tool would read as degrees (EPSG:4087,
    # the UTM zones of RGSPM06...) gets the placeholder instead.
    if authority == "EPSG" and code.isdigit() and not 4000 <= int(code) <= 4999:
        name = "urn:ogc:def:crs:EPSG::" + code
    return {"type": "name", "properties": {"name": name}}


def polygon_geometry(polygons):
    """A GeoJSON geometry of the polygons ([[ring...]...], rings of (x, y)),
    or None for a feature without geometry."""
    if polygons is None:
        return None
    return {"type": "MultiPolygon",
            "coordinates": [[[[x, y] for x, y in ring] for ring in polygon]
                            for polygon in polygons]}


class RunLayerWriter:
    """Writes the layer feature by feature, so that a big layer never stands
    whole in memory as text."""

    def __init__(self, path, crs, projected=False):
        self._file = open(path, "w", encoding="utf-8", newline="\n")
        self._count = 0
        head = {"type": "FeatureCollection"}
        member = crs_member(crs, projected)
        if member is not None:
            head["crs"] = member
        text = json.dumps(head)
        self._file.write(text[:-1] + ', "features": [\n')

    def add(self, geometry):
        """geometry: a GeoJSON geometry or None. Returns the feature's id."""
        feature = {"type": "Feature", "id": self._count, "properties": {}, "geometry": geometry}
        if self._count:
            self._file.write(",\n")
        # NaN and infinities pass as the tool's reader takes them, to be
        # refused by its vertex check naming the feature and the vertex.
        self._file.write(json.dumps(feature, allow_nan=True))
        self._count += 1
        return self._count - 1

    def close(self):
        self._file.write("\n]}\n")
        self._file.close()

    def abandon(self):
        self._file.close()
