"""Cancelling a long run ends the tool and leaves no file; the gridding
script algorithm writes the window's three files through the tool."""

import os

import pytest

import qgis_session

qgis_session.start()
qgis_session.program_path_first()

import processing  # noqa: E402
from qgis.core import (QgsProcessingException, QgsProcessingFeedback,  # noqa: E402
                       QgsProcessingUtils)

import catchment_layers  # noqa: E402


def children_of(pid):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/{}/stat".format(entry)) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


class CancelOnFirstProgress(QgsProcessingFeedback):
    """Cancels once the tool's progress line has been seen: the first tenth
    of the run is the plugin writing the layer."""

    def __init__(self):
        super().__init__()
        self.seen = []
        self.children_at_cancel = []

    def setProgress(self, progress):  # noqa: N802 (QGIS's name)
        super().setProgress(progress)
        self.seen.append(progress)
        if progress > 10 and not self.isCanceled():
            self.children_at_cancel = children_of(os.getpid())
            self.cancel()


def test_cancel_ends_the_tool_and_leaves_nothing(tmp_path):
    layer = catchment_layers.many_stars(str(tmp_path / "stars.gpkg"), 1000, 200)
    temporary = QgsProcessingUtils.tempFolder()
    before = set(os.listdir(temporary))
    feedback = CancelOnFirstProgress()
    processing.run("vodosbor:catchment_centres",
                   {"INPUT": layer, "JOBS": 1, "OUTPUT": "TEMPORARY_OUTPUT"},
                   feedback=feedback)
    assert feedback.isCanceled()
    # The tool was running when the run was cancelled, and its progress was
    # read off its line: a share of the tool's part of the run, short of it.
    assert feedback.children_at_cancel, "no child process when cancelled"
    assert 10 < feedback.seen[-1] < 95
    for pid in feedback.children_at_cancel:
        assert not os.path.exists("/proc/{}".format(pid)), "the tool still runs"
    assert set(os.listdir(temporary)) == before


def test_gridding_script_writes_the_windows_files(tmp_path):
    layer = catchment_layers.write_layer(str(tmp_path / "utm.gpkg"), "EPSG:32637",
                                         catchment_layers.utm_shapes())
    folder = tmp_path / "сетка"
    results = processing.run("vodosbor:gridding_script",
                             {"INPUT": layer, "NAME": "Ока", "FOLDER": str(folder)})
    contour, corners, script = results["CONTOUR"], results["CORNERS"], results["SCRIPT"]
    assert [os.path.basename(p) for p in (contour, corners, script)] == \
        ["Ока.bln", "Ока.dat", "Ока.bas"]
    lines = open(contour, encoding="cp1251").read().splitlines()
    # The outer ring, its first vertex repeated at its end and counted, as
    # BLN files keep it; the hole left out with a warning.
    assert lines[0] == "5,0" and len(lines) == 6 and lines[1] == lines[5]
    # The corner file holds the outline's box; the script names the files in
    # Windows-1251, as the gridding program reads them.
    xs = [float(line.split(",")[0]) for line in lines[1:]]
    assert "{:.7f}".format(min(xs)) in open(corners, encoding="cp1251").read()
    assert "Ока_p.dat".encode("cp1251") in open(script, "rb").read()


def test_gridding_script_refuses_names_outside_1251(tmp_path):
    layer = catchment_layers.write_layer(str(tmp_path / "utm.gpkg"), "EPSG:32637",
                                         catchment_layers.utm_shapes())
    with pytest.raises(QgsProcessingException, match="Windows-1251"):
        processing.run("vodosbor:gridding_script",
                       {"INPUT": layer, "NAME": "流域", "FOLDER": str(tmp_path)})
    assert not list(tmp_path.glob("*.bln"))
