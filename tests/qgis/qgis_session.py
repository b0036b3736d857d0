"""A headless QGIS for the plugin's tests: the application once per test
process, Processing initialised, the plugin's source folder importable and
the built vodosbor-cli first on PATH (VODOSBOR_BUILD, default
build/release)."""

import os
import sys

REPOSITORY = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.environ.get("VODOSBOR_BUILD", os.path.join(REPOSITORY, "build", "release"))
PROGRAMS = os.path.join(BUILD, "app")
CLI = os.path.join(PROGRAMS, "vodosbor-cli")
GIS_BATCH = os.path.join(PROGRAMS, "vodosbor-gis-batch")

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
sys.path.append("/usr/share/qgis/python/plugins")

from qgis.core import QgsApplication  # noqa: E402

_app = None
_plugins = []  # the plugin objects live as long as QGIS does, as in QGIS itself


def start(plugin_parent=os.path.join(REPOSITORY, "qgis")):
    """QGIS and Processing, with the plugin package `vodosbor` importable from
    plugin_parent; returns the provider, registered."""
    global _app  # noqa: PLW0603
    if _app is None:
        _app = QgsApplication([], False)
        _app.initQgis()
        from processing.core.Processing import Processing
        Processing.initialize()
    if plugin_parent not in sys.path:
        sys.path.insert(0, plugin_parent)
    registry = QgsApplication.processingRegistry()
    provider = registry.providerById("vodosbor")
    if provider is None:
        import vodosbor
        plugin = vodosbor.classFactory(None)
        plugin.initProcessing()
        _plugins.append(plugin)
        provider = plugin.provider
    return provider


def program_path_first():
    """PATH with the build's programs first, as an installed tool would be."""
    os.environ["PATH"] = PROGRAMS + os.pathsep + os.environ.get("PATH", "")
