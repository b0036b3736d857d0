"""The plugin as QGIS loads it: it only registers the provider."""

from qgis.core import QgsApplication

from .provider import VodosborProvider


class VodosborPlugin:
    def __init__(self, iface):
        self.iface = iface
        self.provider = None

    def initProcessing(self):
        # QGIS calls it at start for a plugin with a provider, and initGui
        # after it: the provider is added once.
        if self.provider is not None:
            return
        self.provider = VodosborProvider()
        QgsApplication.processingRegistry().addProvider(self.provider)

    def initGui(self):
        self.initProcessing()

    def unload(self):
        if self.provider is not None:
            QgsApplication.processingRegistry().removeProvider(self.provider)
            self.provider = None
