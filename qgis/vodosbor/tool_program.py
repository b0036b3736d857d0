"""Where vodosbor-cli is: bundled in the plugin, else on PATH, else where
Processing's options say. The bundled one comes first, so that the plugin
runs the tool it was built and tested with."""

import os
import shutil
import stat
import sys

PROGRAM = "vodosbor-cli"
# The provider's setting in Processing's options.
PROGRAM_SETTING = "VODOSBOR_PROGRAM"


def bundled_program():
    here = os.path.dirname(os.path.abspath(__file__))
    if sys.platform.startswith("win"):
        return os.path.join(here, "bin", "windows", PROGRAM + ".exe")
    return os.path.join(here, "bin", "linux", PROGRAM)


def _runnable(path):
    if not path or not os.path.isfile(path):
        return False
    if sys.platform.startswith("win"):
        return True
    mode = os.stat(path).st_mode
    if not mode & stat.S_IXUSR:
        # A ZIP unpacked by QGIS loses the executable bit: give it back.
        try:
            os.chmod(path, mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)
        except OSError:
            return False
    return True


def find_program(setting_path=None):
    """The program's path, or None; setting_path: the one in the options."""
    bundled = bundled_program()
    if _runnable(bundled):
        return bundled
    on_path = shutil.which(PROGRAM)
    if on_path:
        return on_path
    if setting_path and _runnable(setting_path):
        return setting_path
    return None


def setting_value():
    """The path set in Processing's options, or ""."""
    try:
        from processing.core.ProcessingConfig import ProcessingConfig
    except ImportError:
        return ""
    return ProcessingConfig.getSetting(PROGRAM_SETTING) or ""
