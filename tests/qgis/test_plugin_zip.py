"""The plugin's ZIP as a user installs it: one folder vodosbor/ with the
plugin, its licence and both programs; unpacked (by Python's zipfile, as
QGIS's "Install from ZIP" does, which drops the executable bit) into a
plugin folder of its own, it loads in a fresh QGIS through classFactory
and computes a layer with its bundled program, none being on PATH."""

import glob
import json
import os
import re
import subprocess
import sys
import zipfile

import pytest

import qgis_session

with open(os.path.join(qgis_session.REPOSITORY, "CMakeLists.txt"), encoding="utf-8") as lists:
    VERSION = re.search(r"project\(vodosbor VERSION (\S+)", lists.read()).group(1)

LOAD_AND_RUN = r"""
import json, os, sys
sys.path.insert(0, sys.argv[1])
sys.path.append("/usr/share/qgis/python/plugins")
sys.path.append(sys.argv[3])
from qgis.core import NULL, QgsApplication
app = QgsApplication([], False); app.initQgis()
from processing.core.Processing import Processing
Processing.initialize()
import processing, vodosbor
from vodosbor import tool_program

class StubInterface:
    def __getattr__(self, name):
        return lambda *arguments: None

plugin = vodosbor.classFactory(StubInterface())
plugin.initGui()
provider = QgsApplication.processingRegistry().providerById("vodosbor")
import catchment_layers
layer = catchment_layers.write_layer(sys.argv[2], "EPSG:32637", catchment_layers.utm_shapes())
results = processing.run("vodosbor:catchment_centres", {"INPUT": layer, "OUTPUT": "memory:"})
out = results["OUTPUT"]
print(json.dumps({
    "module": vodosbor.__file__,
    "program": tool_program.find_program(),
    "provider": provider.name(),
    "algorithms": sorted(a.id() for a in provider.algorithms()),
    "areas": {f["name"]: (None if f["area"] == NULL else f["area"]) for f in out.getFeatures()},
}))
plugin.unload()
"""


@pytest.fixture(scope="module")
def plugin_zip():
    found = os.environ.get("VODOSBOR_QGIS_ZIP") or glob.glob(os.path.join(
        qgis_session.REPOSITORY, "build", "linux-static", "vodosbor-qgis-*.zip"))
    found = [found] if isinstance(found, str) else found
    assert len(found) == 1, "build the ZIP first: tools/build-qgis-plugin ({})".format(found)
    return found[0]


def test_zip_holds_one_folder_with_plugin_licence_and_programs(plugin_zip):
    assert os.path.basename(plugin_zip) == "vodosbor-qgis-{}.zip".format(VERSION)
    with zipfile.ZipFile(plugin_zip) as archive:
        names = archive.namelist()
        metadata = archive.read("vodosbor/metadata.txt").decode("utf-8")
        licence = archive.read("vodosbor/LICENSE").decode("utf-8")
    assert all(name.startswith("vodosbor/") for name in names)
    for needed in ["__init__.py", "metadata.txt", "LICENSE", "icon.png", "bin/linux/vodosbor-cli",
                   "bin/windows/vodosbor-cli.exe", "catchment_centres.py"]:
        assert "vodosbor/" + needed in names
    assert "\nversion={}\n".format(VERSION) in metadata
    assert "\nlicense=MIT\n" in metadata and "\nqgisMinimumVersion=3.22\n" in metadata
    assert "Copyright (c) 2026 vodosbor developers" in licence
    assert not any("__pycache__" in name or name.endswith(".in") for name in names)


def test_bundled_programs_are_static_and_run_from_anywhere(plugin_zip, tmp_path):
    with zipfile.ZipFile(plugin_zip) as archive:
        archive.extractall(tmp_path)
    linux = tmp_path / "vodosbor" / "bin" / "linux" / "vodosbor-cli"
    windows = tmp_path / "vodosbor" / "bin" / "windows" / "vodosbor-cli.exe"
    described = subprocess.run(["file", "-b", str(linux)], capture_output=True, text=True).stdout
    assert "statically linked" in described and "x86-64" in described, described
    assert "PE32+" in subprocess.run(["file", "-b", str(windows)], capture_output=True,
                                     text=True).stdout
    os.chmod(linux, 0o755)
    shown = subprocess.run([str(linux), "--version"], cwd="/", capture_output=True, text=True,
                           env={"PATH": "/nonexistent"})
    assert shown.returncode == 0 and shown.stdout.strip() == "vodosbor-cli " + VERSION


def test_plugin_loads_from_the_zip_and_runs_its_own_program(plugin_zip, tmp_path):
    plugins = tmp_path / "plugins"
    with zipfile.ZipFile(plugin_zip) as archive:
        archive.extractall(plugins)
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", PATH="/usr/bin:/bin")
    done = subprocess.run(
        [sys.executable, "-c", LOAD_AND_RUN, str(plugins), str(tmp_path / "utm.gpkg"),
         os.path.dirname(__file__)], capture_output=True, text=True, env=environment)
    assert done.returncode == 0, done.stderr
    loaded = json.loads(done.stdout.strip().splitlines()[-1])
    assert loaded["module"].startswith(str(plugins / "vodosbor"))
    assert loaded["program"] == str(plugins / "vodosbor" / "bin" / "linux" / "vodosbor-cli")
    assert loaded["provider"] == "Водосбор"
    assert loaded["algorithms"] == ["vodosbor:catchment_centres", "vodosbor:gridding_script"]
    # The same areas as the build's own program gives for the layer.
    from plugin_runs import tool_table
    _, table = tool_table(str(tmp_path / "utm.gpkg"))
    assert loaded["areas"] == {name: (float(row["area"]) if row["area"] else None)
                               for name, row in table.items()}
