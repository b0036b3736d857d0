"""The algorithm «Центры водосборов»: the batch command's table for a
polygon layer, as point layers in the layer's coordinate system."""

import os

from qgis.core import (QgsProcessing, QgsProcessingAlgorithm,
                       QgsProcessingException, QgsProcessingParameterBoolean,
                       QgsProcessingParameterFeatureSink, QgsProcessingParameterFeatureSource,
                       QgsProcessingParameterNumber, QgsWkbTypes)

from . import centres_run, provider_icon, texts, tool_program


def usable_cores():
    try:
        return max(1, len(os.sched_getaffinity(0)))
    except AttributeError:  # Windows
        return max(1, os.cpu_count() or 1)


def program_or_raise():
    setting = tool_program.setting_value()
    program = tool_program.find_program(setting)
    if program is None:
        raise QgsProcessingException(texts.program_not_found(setting))
    return program


class CatchmentCentresAlgorithm(QgsProcessingAlgorithm):
    INPUT = "INPUT"
    EQUAL_AREA = "EQUAL_AREA"
    JOBS = "JOBS"
    LONLAT = "LONLAT"
    OUTPUT = "OUTPUT"
    CENTROIDS = "CENTROIDS"
    INSIDE = "INSIDE"

    def name(self):
        return "catchment_centres"

    def displayName(self):
        return texts.CENTRES_NAME

    def group(self):
        return texts.CENTRES_GROUP

    def groupId(self):
        return "centres"

    def shortHelpString(self):
        return texts.CENTRES_HELP

    def icon(self):
        return provider_icon.icon()

    def createInstance(self):
        return CatchmentCentresAlgorithm()

    def initAlgorithm(self, config=None):
        self.addParameter(QgsProcessingParameterFeatureSource(
            self.INPUT, texts.INPUT, [QgsProcessing.TypeVectorPolygon]))
        self.addParameter(QgsProcessingParameterBoolean(
            self.EQUAL_AREA, texts.EQUAL_AREA, defaultValue=False))
        self.addParameter(QgsProcessingParameterNumber(
            self.JOBS, texts.JOBS, QgsProcessingParameterNumber.Integer,
            defaultValue=usable_cores(), minValue=1, maxValue=256))
        self.addParameter(QgsProcessingParameterBoolean(
            self.LONLAT, texts.LONLAT, defaultValue=False))
        self.addParameter(QgsProcessingParameterFeatureSink(
            self.OUTPUT, texts.GRID_OUTPUT, QgsProcessing.TypeVectorPoint))
        self.addParameter(QgsProcessingParameterFeatureSink(
            self.CENTROIDS, texts.CENTROID_OUTPUT, QgsProcessing.TypeVectorPoint,
            optional=True, createByDefault=False))
        self.addParameter(QgsProcessingParameterFeatureSink(
            self.INSIDE, texts.INSIDE_OUTPUT, QgsProcessing.TypeVectorPoint,
            optional=True, createByDefault=False))

    def processAlgorithm(self, parameters, context, feedback):
        source = self.parameterAsSource(parameters, self.INPUT, context)
        if source is None:
            raise QgsProcessingException(self.invalidSourceError(parameters, self.INPUT))
        use_equal_area = self.parameterAsBool(parameters, self.EQUAL_AREA, context)
        lonlat = self.parameterAsBool(parameters, self.LONLAT, context)
        jobs = self.parameterAsInt(parameters, self.JOBS, context)
        if not source.sourceCrs().isValid():
            if use_equal_area:
                raise QgsProcessingException(texts.no_system_for_equal_area(source.sourceName()))
            if lonlat:
                raise QgsProcessingException(texts.no_system_for_lonlat(source.sourceName()))
        program = program_or_raise()
        fields = centres_run.output_fields(source.fields(), lonlat)
        crs = source.sourceCrs()
        results, sinks = {}, {}
        for point, key in (("grid", self.OUTPUT), ("centroid", self.CENTROIDS),
                           ("inside", self.INSIDE)):
            sink, dest = self.parameterAsSink(parameters, key, context, fields,
                                              QgsWkbTypes.Point, crs)
            if sink is None and key == self.OUTPUT:
                raise QgsProcessingException(self.invalidSinkError(parameters, key))
            sinks[point] = sink
            if sink is not None:
                results[key] = dest
        run = centres_run.CentresRun(source, program, jobs, use_equal_area, lonlat, context,
                                     feedback)
        run.run(sinks)
        if feedback.isCanceled():
            feedback.reportError(texts.CANCELED)
            return {}
        if run.failed:
            feedback.pushWarning(texts.rows_failed(run.failed, run.total))
        return results
