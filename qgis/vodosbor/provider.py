"""The Processing provider «Водосбор» and its setting: where vodosbor-cli is
when it is neither bundled nor on PATH."""

from qgis.core import QgsProcessingProvider

from . import provider_icon, texts, tool_program
from .catchment_centres import CatchmentCentresAlgorithm
from .gridding_script import GriddingScriptAlgorithm


class VodosborProvider(QgsProcessingProvider):
    def id(self):
        return "vodosbor"

    def name(self):
        return texts.PROVIDER_NAME

    def longName(self):
        return texts.PROVIDER_NAME

    def icon(self):
        return provider_icon.icon()

    def load(self):
        from processing.core.ProcessingConfig import ProcessingConfig, Setting
        ProcessingConfig.settingIcons[self.name()] = self.icon()
        ProcessingConfig.addSetting(Setting(self.name(), tool_program.PROGRAM_SETTING,
                                            texts.SETTING_PROGRAM, "", valuetype=Setting.FILE))
        ProcessingConfig.readSettings()
        self.refreshAlgorithms()
        return True

    def unload(self):
        from processing.core.ProcessingConfig import ProcessingConfig
        ProcessingConfig.removeSetting(tool_program.PROGRAM_SETTING)

    def loadAlgorithms(self):
        self.addAlgorithm(CatchmentCentresAlgorithm())
        self.addAlgorithm(GriddingScriptAlgorithm())
