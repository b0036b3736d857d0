"""The provider's and algorithms' icon: the window's own picture, made a
PNG when the plugin is packaged."""

import os

from qgis.PyQt.QtGui import QIcon


def icon():
    return QIcon(os.path.join(os.path.dirname(__file__), "icon.png"))
