"""vodosbor's Processing provider for QGIS: the centres of catchments
through the vodosbor-cli program. MIT licence (LICENSE)."""


def classFactory(iface):  # noqa: N802 (QGIS's name)
    from .plugin import VodosborPlugin
    return VodosborPlugin(iface)
