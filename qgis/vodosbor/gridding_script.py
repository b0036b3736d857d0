"""The algorithm «Скрипт для программы построения сеток»: the window's road
for one catchment of a layer. The plugin writes the outline as the contour
file ИМЯ.bln and runs `vodosbor-cli script`, which writes the corner file
and the script beside it, exactly as the window's button does."""

import os

from qgis.core import (QgsProcessingAlgorithm, QgsProcessingException, QgsProcessing,
                       QgsProcessingOutputFile, QgsProcessingParameterFeatureSource,
                       QgsProcessingParameterFolderDestination, QgsProcessingParameterString)

from . import catchment_region, provider_icon, texts, tool_run
from .catchment_centres import program_or_raise


def check_1251(what, text):
    """The gridding program reads the script's names in Windows-1251."""
    try:
        text.encode("cp1251")
    except UnicodeEncodeError as error:
        raise QgsProcessingException(texts.name_not_in_1251(what, text)) from error


def contour_text(ring):
    """The contour file: the header "count,0" (blank outside), then x,y."""
    lines = ["{},0".format(len(ring))]
    lines += ["{!r},{!r}".format(float(x), float(y)) for x, y in ring]
    return "\r\n".join(lines) + "\r\n"


class GriddingScriptAlgorithm(QgsProcessingAlgorithm):
    INPUT = "INPUT"
    FOLDER = "FOLDER"
    NAME = "NAME"
    CONTOUR = "CONTOUR"
    CORNERS = "CORNERS"
    SCRIPT = "SCRIPT"

    def name(self):
        return "gridding_script"

    def displayName(self):
        return texts.SCRIPT_NAME

    def group(self):
        return texts.SCRIPT_GROUP

    def groupId(self):
        return "gridding"

    def shortHelpString(self):
        return texts.SCRIPT_HELP

    def icon(self):
        return provider_icon.icon()

    def createInstance(self):
        return GriddingScriptAlgorithm()

    def initAlgorithm(self, config=None):
        self.addParameter(QgsProcessingParameterFeatureSource(
            self.INPUT, texts.FEATURE, [QgsProcessing.TypeVectorPolygon]))
        self.addParameter(QgsProcessingParameterString(self.NAME, texts.NAME))
        self.addParameter(QgsProcessingParameterFolderDestination(self.FOLDER, texts.FOLDER))
        self.addOutput(QgsProcessingOutputFile(self.CONTOUR, "ИМЯ.bln"))
        self.addOutput(QgsProcessingOutputFile(self.CORNERS, "ИМЯ.dat"))
        self.addOutput(QgsProcessingOutputFile(self.SCRIPT, "ИМЯ.bas"))

    def processAlgorithm(self, parameters, context, feedback):
        source = self.parameterAsSource(parameters, self.INPUT, context)
        if source is None:
            raise QgsProcessingException(self.invalidSourceError(parameters, self.INPUT))
        name = self.parameterAsString(parameters, self.NAME, context).strip()
        folder = self.parameterAsString(parameters, self.FOLDER, context)
        if not name:
            raise QgsProcessingException(texts.NAME_EMPTY)
        check_1251(texts.NAME, name)
        check_1251(texts.FOLDER, folder)
        if source.featureCount() > 1:
            feedback.pushWarning(texts.several_selected(source.featureCount()))
        feature = next(source.getFeatures(), None)
        if feature is None:
            raise QgsProcessingException(texts.NO_FEATURE)
        polygons = catchment_region.polygons_of(feature.geometry())
        if not polygons or not polygons[0] or not polygons[0][0]:
            raise QgsProcessingException(texts.SCRIPT_NO_OUTLINE)
        if len(polygons) > 1:
            raise QgsProcessingException(texts.script_several_parts(len(polygons)))
        if len(polygons[0]) > 1:
            feedback.pushWarning(texts.SCRIPT_HOLES_LEFT_OUT)
        os.makedirs(folder, exist_ok=True)
        prefix = os.path.join(folder, "")
        contour = prefix + name + ".bln"
        with open(contour, "w", encoding="cp1251", newline="") as file:
            file.write(contour_text(polygons[0][0]))
        try:
            tool_run.run_tool([program_or_raise(), "script", prefix, name], feedback)
        except tool_run.ToolFailed as failure:
            raise QgsProcessingException(failure.detail or str(failure)) from failure
        except tool_run.Canceled:
            return {}
        feedback.pushInfo(texts.script_written(prefix, name))
        return {self.CONTOUR: contour, self.CORNERS: prefix + name + ".dat",
                self.SCRIPT: prefix + name + ".bas"}
