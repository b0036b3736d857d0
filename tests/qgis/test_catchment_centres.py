"""The algorithm «Центры водосборов» in a headless QGIS, against the tool's
own table for the same layer computed in the same run: every figure to the
digit (to the digit of the GDAL path's too with equal areas, within PROJ's
rounding), the messages, the attributes, the points' places."""

import shutil
import subprocess

import pytest

import qgis_session

qgis_session.start()
qgis_session.program_path_first()

import processing  # noqa: E402
import pyproj  # noqa: E402
from qgis.core import (QgsProcessingException, QgsProcessingFeatureSourceDefinition,  # noqa: E402
                       QgsVectorLayer)

import catchment_layers  # noqa: E402
from plugin_runs import relative_difference, run_centres, tool_table  # noqa: E402
from vodosbor import batch_table, texts  # noqa: E402

FIGURES = ["grid_x", "grid_y", "centroid_x", "centroid_y", "inside_x", "inside_y",
           "inside_distance", "area"]
COUNTS = ["kept", "blanked", "grid_centre_inside"]


@pytest.fixture(scope="module")
def layers(tmp_path_factory):
    folder = tmp_path_factory.mktemp("layers")
    return {
        "utm": catchment_layers.write_layer(str(folder / "utm.gpkg"), "EPSG:32637",
                                            catchment_layers.utm_shapes()),
        "degrees": catchment_layers.write_layer(str(folder / "degrees.gpkg"), "EPSG:4326",
                                                catchment_layers.degree_shapes()),
        # Pulkovo 1942 / Gauss-Krüger zone 7: Krassowsky's ellipsoid, whose
        # figures the projection must take from the layer.
        "krassowsky": catchment_layers.write_layer(
            str(folder / "krassowsky.gpkg"), "EPSG:28407",
            catchment_layers.utm_shapes(7410000.0, 6170000.0)),
        # World Equidistant Cylindrical: in metres, though its EPSG code lies
        # where the tool's GeoJSON reader takes codes for degrees.
        "equidistant": catchment_layers.write_layer(
            str(folder / "equidistant.gpkg"), "EPSG:4087",
            catchment_layers.utm_shapes(4130000.0, 6170000.0)),
    }


def number(text):
    return None if text == "" else float(text)


def plugin_message(tool_message):
    parts = [m for m in tool_message.split("; ") if m]
    return "; ".join(texts.DEGREES_MESSAGE if m == texts.TOOL_DEGREES_MESSAGE else m
                     for m in parts)


def check_points(points, row):
    """Each point layer has its feature at its own pair of columns, or no
    geometry when the figure is missing."""
    for point, (cx, cy) in batch_table.POINTS.items():
        feature = points[point][row["name"]]
        if row[cx] == "":
            assert feature.geometry().isNull()
        else:
            place = feature.geometry().asPoint()
            assert (place.x(), place.y()) == (feature[cx], feature[cy])


@pytest.mark.parametrize("layer", ["utm", "degrees", "equidistant"])
def test_every_figure_is_the_tools(layers, layer):
    header, table = tool_table(layers[layer])
    points, names = run_centres(layers[layer])
    grid = points["grid"]
    assert sorted(grid) == sorted(table)
    assert any(row["grid_x"] == "" and row["message"] for row in table.values())
    for name, row in table.items():
        feature = grid[name]
        for column in FIGURES + COUNTS:
            assert feature[column] == number(row[column]), (name, column)
        assert feature["message"] == plugin_message(row["message"])
        check_points(points, row)
    # The layer's attributes follow the table's columns, named as the table
    # names them, with the layer's own values (Cyrillic included).
    attributes = [n for n in header if n not in batch_table.COLUMN_NAMES]
    assert attributes == ["название", "код", "площадь_км2", "area_1"]
    assert names[:len(batch_table.COLUMN_NAMES)] == batch_table.COLUMN_NAMES
    source = QgsVectorLayer(layers[layer], "source", "ogr")
    for feature in source.getFeatures():
        out = grid[str(feature.id())]
        for attribute in attributes:
            assert out[attribute] == feature[attribute.replace("area_1", "area")]
        assert out["название"] == table[str(feature.id())]["название"]


@pytest.mark.parametrize("layer", ["utm", "degrees", "krassowsky"])
def test_equal_areas_are_the_gdal_paths(layers, layer):
    _, table = tool_table(layers[layer], "--equal-area")
    points, _ = run_centres(layers[layer], EQUAL_AREA=True)
    worst = 0.0
    for name, row in table.items():
        feature = points["grid"][name]
        assert feature["message"] == row["message"], name
        for column in COUNTS:
            assert feature[column] == number(row[column]), (name, column)
        for column in FIGURES:
            if row[column] == "":
                assert feature[column] is None
                continue
            difference = relative_difference(feature[column], float(row[column]))
            worst = max(worst, difference)
            assert difference <= 1e-9, (name, column, feature[column], row[column])
    print("equal areas, {} layer: largest relative difference {:.3g}".format(layer, worst))
    # The feature split at the 180th meridian is one catchment, its points
    # within -180..180 near the meridian.
    if layer == "degrees":
        split = points["grid"]["4"]
        assert abs(split["grid_x"]) > 179 and split["area"] > 1e9


@pytest.mark.parametrize("system, member", [
    ("EPSG:32637", "urn:ogc:def:crs:EPSG::32637"),
    ("EPSG:4326", None),  # degrees: the tool's default
    ("EPSG:4284", None),  # degrees on another datum: computed in degrees all the same
    ("EPSG:4087", "placeholder"),  # metres, its code read as degrees by the tool
    ("", "placeholder"),  # no system: plain numbers
    ("PROJ:+proj=tmerc +lon_0=41.5 +k=1 +x_0=0 +ellps=krass +units=m +no_defs", "placeholder"),
])
def test_the_layers_system_as_the_tool_reads_it(system, member):
    from qgis.core import QgsCoordinateReferenceSystem
    from vodosbor import run_layer
    crs = QgsCoordinateReferenceSystem.fromProj(system[5:]) if system.startswith("PROJ:") \
        else QgsCoordinateReferenceSystem(system)
    got = run_layer.crs_member(crs)
    name = got and got["properties"]["name"]
    assert name == (run_layer._PLAIN_COORDINATES if member == "placeholder" else member)
    # Projected by the plugin itself, any layer is plain numbers to the tool.
    assert run_layer.crs_member(crs, projected=True)["properties"]["name"] == \
        run_layer._PLAIN_COORDINATES


def test_selected_features_only(layers):
    layer = QgsVectorLayer(layers["utm"], "utm", "ogr")
    ids = [f.id() for f in layer.getFeatures()][1:4:2]
    layer.selectByIds(ids)
    # The definition reaches the layer through the project, as in the dialog.
    from qgis.core import QgsProject
    QgsProject.instance().addMapLayer(layer)
    try:
        source = QgsProcessingFeatureSourceDefinition(layer.id(), selectedFeaturesOnly=True)
        points, _ = run_centres(source)
    finally:
        QgsProject.instance().removeMapLayer(layer.id())
    _, table = tool_table(layers["utm"])
    assert sorted(points["grid"]) == sorted(str(i) for i in ids)
    for name, feature in points["grid"].items():
        assert feature["area"] == number(table[name]["area"])


def test_longitude_and_latitude_are_pyprojs(layers):
    points, names = run_centres(layers["utm"], LONLAT=True)
    lonlat = names[len(batch_table.COLUMN_NAMES):len(batch_table.COLUMN_NAMES) + 6]
    assert lonlat == batch_table.LONLAT_COLUMNS
    to_wgs84 = pyproj.Transformer.from_crs(32637, 4326, always_xy=True)
    checked = 0
    for feature in points["grid"].values():
        for point in ("grid", "centroid", "inside"):
            x, y = feature[point + "_x"], feature[point + "_y"]
            if x is None:
                assert feature[point + "_lon"] is None
                continue
            lon, lat = to_wgs84.transform(x, y)
            assert abs(feature[point + "_lon"] - lon) < 1e-9
            assert abs(feature[point + "_lat"] - lat) < 1e-9
            assert 35 < lon < 40 and 55 < lat < 56.5
            checked += 1
    assert checked >= 12
    # PROJ's own command agrees to its printed digits.
    if shutil.which("cs2cs"):
        feature = points["grid"]["1"]
        done = subprocess.run(["cs2cs", "-f", "%.10f", "EPSG:32637", "EPSG:4326"],
                              input="{!r} {!r}\n".format(feature["grid_x"], feature["grid_y"]),
                              capture_output=True, text=True, check=True)
        lat, lon = (float(v) for v in done.stdout.split()[:2])  # EPSG:4326 is lat, lon
        assert abs(lat - feature["grid_lat"]) < 1e-9 and abs(lon - feature["grid_lon"]) < 1e-9


def test_a_model_runs_it(layers):
    from qgis.core import (QgsProcessingModelAlgorithm, QgsProcessingModelChildAlgorithm,
                           QgsProcessingModelChildParameterSource, QgsProcessingModelOutput,
                           QgsProcessingModelParameter, QgsProcessingParameterFeatureSource)
    model = QgsProcessingModelAlgorithm("centres", "tests")
    model.addModelParameter(QgsProcessingParameterFeatureSource("catchments", "catchments"),
                            QgsProcessingModelParameter("catchments"))
    child = QgsProcessingModelChildAlgorithm("vodosbor:catchment_centres")
    child.setChildId("centres")
    child.addParameterSources("INPUT", [
        QgsProcessingModelChildParameterSource.fromModelParameter("catchments")])
    child.addParameterSources("EQUAL_AREA", [
        QgsProcessingModelChildParameterSource.fromStaticValue(True)])
    output = QgsProcessingModelOutput("centres_out")
    output.setChildOutputName("OUTPUT")
    child.setModelOutputs({"centres_out": output})
    model.addChildAlgorithm(child)
    results = processing.run(model, {"catchments": layers["degrees"],
                                     "centres:centres_out": "TEMPORARY_OUTPUT"})
    from plugin_runs import layer_of
    out = layer_of(results["centres:centres_out"])
    _, table = tool_table(layers["degrees"], "--equal-area")
    got = {f["name"]: f for f in out.getFeatures()}
    assert sorted(got) == sorted(table)
    for name, row in table.items():
        if row["area"]:
            assert relative_difference(got[name]["area"], float(row["area"])) <= 1e-9


def test_program_from_the_options_or_a_russian_refusal(layers, monkeypatch):
    from processing.core.ProcessingConfig import ProcessingConfig
    from vodosbor import tool_program
    monkeypatch.setenv("PATH", "/usr/bin:/bin")
    try:
        with pytest.raises(QgsProcessingException, match="Не найдена программа vodosbor-cli"):
            run_centres(layers["utm"])
        ProcessingConfig.setSettingValue(tool_program.PROGRAM_SETTING, qgis_session.CLI)
        points, _ = run_centres(layers["utm"])
        _, table = tool_table(layers["utm"])
        assert {n: f["area"] for n, f in points["grid"].items()} == \
            {n: number(r["area"]) for n, r in table.items()}
    finally:
        ProcessingConfig.setSettingValue(tool_program.PROGRAM_SETTING, "")


def test_a_failed_run_says_the_tools_sentence(tmp_path):
    from vodosbor import tool_run
    broken = tmp_path / "broken.geojson"
    broken.write_text('{"type": "FeatureCollection", "features": [{"type": }]}\n',
                      encoding="utf-8")
    with pytest.raises(tool_run.ToolFailed) as failure:
        tool_run.run_tool([qgis_session.CLI, "batch", "--out", str(tmp_path / "t.csv"),
                           str(broken)])
    assert failure.value.status == 1
    assert failure.value.detail.startswith("Файл ") and "строка 1" in failure.value.detail
    assert not (tmp_path / "t.csv").exists()


def test_equal_areas_need_a_coordinate_system(tmp_path):
    layer = QgsVectorLayer("Polygon?crs=", "без системы", "memory")
    assert not layer.crs().isValid()
    from qgis.core import QgsFeature, QgsGeometry
    feature = QgsFeature()
    feature.setGeometry(QgsGeometry.fromWkt("POLYGON((0 0, 10 0, 10 10, 0 10, 0 0))"))
    layer.dataProvider().addFeatures([feature])
    with pytest.raises(QgsProcessingException, match="нет системы координат: в равновеликой"):
        run_centres(layer, EQUAL_AREA=True)
    with pytest.raises(QgsProcessingException, match="нет системы координат: его точки"):
        run_centres(layer, LONLAT=True)
    points, _ = run_centres(layer)
    row = next(iter(points["grid"].values()))
    assert row["message"] == texts.NO_SYSTEM_MESSAGE and row["area"] == 100
