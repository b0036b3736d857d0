"""A feature's polygons as the tool builds its region: rings without their
closing vertex, each polygon a part, its first ring keeping its inside and
the others (holes) blanking theirs; the same region the GDAL path projects
for equal areas, and the same test of a point against it."""

import math

KEEPS_INSIDE, BLANKS_INTERIOR = 0, 2


class Ring:
    __slots__ = ("points", "role", "part")

    def __init__(self, points, role, part):
        self.points, self.role, self.part = points, role, part


def polygons_of(geometry):
    """The geometry's polygons, each a list of rings of (x, y) as the layer
    lists them (closing vertex included); None for a feature with no
    geometry. Curves come segmentized, as QGIS gives them."""
    if geometry is None or geometry.isNull():
        return None
    if geometry.isEmpty():
        return []
    if geometry.isMultipart():
        polygons = geometry.asMultiPolygon()
    else:
        polygons = [geometry.asPolygon()]
    return [[[(p.x(), p.y()) for p in ring] for ring in polygon] for polygon in polygons]


def region_of(polygons):
    """The rings of the region, as the tool's reader makes them."""
    rings, part = [], 0
    for polygon in polygons:
        outer = True
        for ring in polygon:
            points = list(ring)
            if len(points) > 1 and points[0] == points[-1]:
                points.pop()
            if not points and outer:
                break
            if not points:
                continue
            rings.append(Ring(points, KEEPS_INSIDE if outer else BLANKS_INTERIOR, part))
            outer = False
        if not outer:
            part += 1
    return rings


def all_finite(polygons):
    return all(math.isfinite(x) and math.isfinite(y)
               for polygon in polygons for ring in polygon for x, y in ring)


def region_box(rings):
    xs = [x for ring in rings for x, _ in ring.points]
    ys = [y for ring in rings for _, y in ring.points]
    if not xs:
        return 0.0, 0.0, 0.0, 0.0
    return min(xs), max(xs), min(ys), max(ys)


def join_across_antimeridian(rings):
    """For a feature in degrees whose parts touch -180 and +180: moves the
    parts west of the widest stretch of longitude that no part covers by
    +360, as the tool does. Returns whether it moved any."""
    parts = {}
    for ring in rings:
        west, east = parts.get(ring.part, (math.inf, -math.inf))
        for x, _ in ring.points:
            west, east = min(west, x), max(east, x)
        parts[ring.part] = (west, east)
    if len(parts) < 2:
        return False
    spans = list(parts.values())
    if not any(w <= -180 for w, _ in spans) or not any(e >= 180 for _, e in spans):
        return False
    ordered = sorted(spans, key=lambda span: span[0])
    reach, widest, cut = ordered[0][1], 0.0, 0.0
    for west, east in ordered:
        if west - reach > widest:
            widest, cut = west - reach, reach
        reach = max(reach, east)
    across = (ordered[0][0] + 180) + (180 - reach)
    if widest <= across:
        return False
    for ring in rings:
        if parts[ring.part][1] <= cut:
            ring.points = [(x + 360, y) for x, y in ring.points]
    return True


def wrapped_longitude(longitude):
    if longitude > 180:
        return longitude - 360
    if longitude < -180:
        return longitude + 360
    return longitude


def point_is_kept(rings, x, y):
    """Whether some part keeps the point: inside its outer ring or on its
    edge, and not strictly inside one of its holes (the even-odd rule)."""
    blocked = {}
    for ring in rings:
        inside, on_edge = _place(ring.points, x, y)
        if ring.role == KEEPS_INSIDE:
            blocks = not inside and not on_edge
        else:
            blocks = inside and not on_edge
        blocked[ring.part] = blocked.get(ring.part, False) or blocks
    return any(not b for b in blocked.values())


def _place(points, x, y):
    inside, on_edge = False, False
    count = len(points)
    for i in range(count):
        ax, ay = points[i]
        bx, by = points[(i + 1) % count]
        if ay == by:
            if ay == y and min(ax, bx) <= x <= max(ax, bx):
                on_edge = True
            continue
        if min(ay, by) <= y <= max(ay, by):
            at = ax + (y - ay) * (bx - ax) / (by - ay)
            if at == x:
                on_edge = True
        if (ay > y) != (by > y):
            if ax + (y - ay) * (bx - ax) / (by - ay) < x:
                inside = not inside
    return inside, on_edge
