"""The documentation's picture as QGIS draws it: each of the three points
stands in its own colour where the algorithm put it."""

from qgis.core import QgsPointXY
from qgis.PyQt.QtGui import QColor

import map_picture


def test_each_point_is_drawn_where_it_is(tmp_path):
    image, settings, points = map_picture.draw(str(tmp_path / "map.png"), str(tmp_path))
    assert (tmp_path / "map.png").stat().st_size > 10000
    to_pixel = settings.mapToPixel()
    drawn = {}
    for point, layer in points.items():
        wanted = QColor(map_picture.LOOKS[point][1])
        for feature in layer.getFeatures():
            if feature.geometry().isNull():
                continue
            place = to_pixel.transform(QgsPointXY(feature.geometry().asPoint()))
            colours = [QColor(image.pixel(int(place.x()) + dx, int(place.y()) + dy))
                       for dx in range(-5, 6) for dy in range(-5, 6)]
            # Another marker may lie over it; then one of the three colours is there.
            near = [c for c in colours if max(abs(c.red() - wanted.red()),
                                              abs(c.green() - wanted.green()),
                                              abs(c.blue() - wanted.blue())) < 40]
            others = [QColor(map_picture.LOOKS[p][1]) for p in map_picture.LOOKS if p != point]
            covered = any(max(abs(c.red() - o.red()), abs(c.green() - o.green()),
                              abs(c.blue() - o.blue())) < 40 for c in colours for o in others)
            assert near or covered, (point, feature["name"])
            drawn[point] = drawn.get(point, 0) + bool(near)
    # Every layer shows in its own colour somewhere.
    assert sorted(p for p, count in drawn.items() if count) == sorted(map_picture.LOOKS)
