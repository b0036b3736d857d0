"""One run of the centres algorithm, apart from its parameters: the layer
written for the tool, the tool run, its rows joined back to the features
and made points of the three layers."""

import math
import os
import shutil
import tempfile

from qgis.core import (QgsCoordinateReferenceSystem, QgsCoordinateTransform, QgsCsException,
                       QgsFeature, QgsFeatureRequest, QgsFeatureSink, QgsField, QgsFields,
                       QgsGeometry, QgsPointXY, QgsProcessingException, QgsProcessingUtils)

from . import batch_table, catchment_region, equal_area, run_layer, texts, tool_run

_WGS84 = "EPSG:4326"


def output_fields(source_fields, lonlat):
    fields = QgsFields()
    for name, kind in batch_table.COLUMNS:
        fields.append(QgsField(name, kind))
    if lonlat:
        for name in batch_table.LONLAT_COLUMNS:
            fields.append(QgsField(name, batch_table.QVariant.Double))
    for field in source_fields:
        renamed = QgsField(field)
        renamed.setName(batch_table.attribute_name(field.name(), fields.names()))
        fields.append(renamed)
    return fields


class _Feature:
    """What the run keeps of a source feature until its row comes back."""
    __slots__ = ("fid", "attributes", "rings", "frame", "joined", "message")

    def __init__(self, fid, attributes):
        self.fid, self.attributes = fid, attributes
        self.rings = self.frame = None
        self.joined = False
        self.message = None  # the plugin's own failure of the row


class CentresRun:
    def __init__(self, source, program, jobs, use_equal_area, lonlat, context, feedback):
        self.source, self.program, self.jobs = source, program, jobs
        self.use_equal_area, self.lonlat = use_equal_area, lonlat
        self.context, self.feedback = context, feedback
        self.crs = source.sourceCrs()
        self.failed = self.total = 0

    def run(self, sinks):
        """sinks: {"grid"|"centroid"|"inside": QgsFeatureSink or None}."""
        folder = tempfile.mkdtemp(prefix="vodosbor-", dir=QgsProcessingUtils.tempFolder())
        try:
            layer = os.path.join(folder, "catchments.geojson")
            table = os.path.join(folder, "table.csv")
            features = self._write_layer(layer)
            if self.feedback.isCanceled():
                return
            arguments = [self.program, "batch", "--progress", "--jobs", str(self.jobs),
                         "--out", table, "--", layer]
            self.feedback.pushCommandInfo(" ".join(arguments))
            try:
                # The program's share of the run: after the layer's tenth,
                # before the points' last twentieth.
                tool_run.run_tool(arguments, self.feedback, progress_range=(10.0, 95.0))
            except tool_run.Canceled:
                return
            except tool_run.ToolFailed as failure:
                raise QgsProcessingException(failure.detail or str(failure)) from failure
            try:
                rows = batch_table.read_rows(table)
            except (OSError, ValueError) as error:
                raise QgsProcessingException(texts.table_unreadable(error)) from error
            self._write_points(features, rows, sinks)
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def _write_layer(self, path):
        writer = run_layer.RunLayerWriter(path, self.crs, projected=self.use_equal_area)
        degrees = None
        if self.use_equal_area:
            try:
                degrees = equal_area.LayerDegrees(self.crs, self.context.transformContext())
            except equal_area.ProjectionError as error:
                writer.abandon()
                raise QgsProcessingException(str(error)) from error
        features = []
        count = self.source.featureCount() or 1
        request = QgsFeatureRequest()
        try:
            for number, feature in enumerate(self.source.getFeatures(request)):
                if self.feedback.isCanceled():
                    break
                kept = _Feature(feature.id(), feature.attributes())
                polygons = catchment_region.polygons_of(feature.geometry())
                geometry = run_layer.polygon_geometry(polygons)
                if degrees is not None and polygons and catchment_region.all_finite(polygons):
                    geometry = self._projected(kept, polygons, degrees)
                writer.add(geometry)
                features.append(kept)
                # Writing the layer is the first tenth of the run.
                self.feedback.setProgress(10.0 * number / count)
        finally:
            writer.close()
        return features

    def _projected(self, kept, polygons, degrees):
        """The feature's region in its frame's metres, as a GeoJSON geometry
        the tool takes as plain coordinates; None when it cannot be projected
        (the row then fails with the plugin's message)."""
        rings = catchment_region.region_of(polygons)
        if not rings:
            return run_layer.polygon_geometry(polygons)
        kept.joined = degrees.in_degrees and catchment_region.join_across_antimeridian(rings)
        try:
            kept.frame = equal_area.EqualAreaFrame(degrees, catchment_region.region_box(rings))
            metres = kept.frame.project(rings)
        except equal_area.ProjectionError as error:
            kept.message = str(error)
            return None
        kept.rings = rings
        parts = []
        for ring, points in zip(rings, metres):
            if ring.role == catchment_region.KEEPS_INSIDE:
                parts.append([])
            parts[-1].append([[x, y] for x, y in points + points[:1]])
        return {"type": "MultiPolygon", "coordinates": parts}

    def _write_points(self, features, rows, sinks):
        to_wgs84 = None
        if self.lonlat:
            to_wgs84 = QgsCoordinateTransform(self.crs, QgsCoordinateReferenceSystem(_WGS84),
                                              self.context.transformContext())
        self.total = len(features)
        for number, kept in enumerate(features):
            if self.feedback.isCanceled():
                return
            row = dict(rows.get(number) or {"message": texts.ROW_MISSING})
            self._adjust(row, kept)
            lonlat = self._lonlat(row, to_wgs84) if to_wgs84 is not None else []
            values = [row.get(name) for name in batch_table.COLUMN_NAMES]
            values[0] = str(kept.fid)
            values += lonlat + kept.attributes
            if row.get("grid_x") is None:
                self.failed += 1
            for point, sink in sinks.items():
                if sink is None:
                    continue
                feature = QgsFeature()
                x, y = (row.get(c) for c in batch_table.POINTS[point])
                if x is not None and y is not None:
                    feature.setGeometry(QgsGeometry.fromPointXY(QgsPointXY(x, y)))
                feature.setAttributes(values)
                sink.addFeature(feature, QgsFeatureSink.FastInsert)
            self.feedback.setProgress(95.0 + 5.0 * number / max(1, len(features)))

    def _adjust(self, row, kept):
        """The row as the tool's GDAL path would give it for the layer."""
        if kept.message is not None:
            for name in batch_table.COLUMN_NAMES[1:]:
                row[name] = None
            row["message"] = kept.message
            return
        messages = [m for m in (row.get("message") or "").split("; ") if m]
        if kept.frame is not None:
            self._back_to_layer(row, kept)
        elif not self.crs.isValid():
            messages.append(texts.NO_SYSTEM_MESSAGE)
        messages = [texts.DEGREES_MESSAGE if m == texts.TOOL_DEGREES_MESSAGE else m
                    for m in messages]
        row["message"] = "; ".join(messages)

    @staticmethod
    def _back_to_layer(row, kept):
        for point, (cx, cy) in batch_table.POINTS.items():
            if row.get(cx) is None or row.get(cy) is None:
                continue
            try:
                x, y = kept.frame.back(row[cx], row[cy])
            except equal_area.ProjectionError as error:
                row[cx] = row[cy] = None
                row["message"] = "; ".join(m for m in (row["message"], str(error)) if m)
                continue
            if point == "grid":
                # Asked of the region as the layer draws it, not of its image.
                row["grid_centre_inside"] = int(catchment_region.point_is_kept(kept.rings, x, y))
            if kept.joined:
                x = catchment_region.wrapped_longitude(x)
            row[cx], row[cy] = x, y

    def _lonlat(self, row, transform):
        values = []
        for cx, cy in batch_table.POINTS.values():
            x, y = row.get(cx), row.get(cy)
            if x is None or y is None:
                values += [None, None]
                continue
            try:
                point = transform.transform(QgsPointXY(x, y))
                lon, lat = point.x(), point.y()
            except QgsCsException:
                lon = lat = math.nan
            if not (math.isfinite(lon) and math.isfinite(lat)):
                values += [None, None]
                row["message"] = "; ".join(m for m in (row["message"], texts.LONLAT_FAILED) if m)
                continue
            values += [lon, lat]
        return values
