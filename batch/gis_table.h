// The batch table as a layer of points through GDAL, where the build has
// it: one file per build implements this header (gis_table_gdal.cc,
// gis_table_none.cc). Each row is a point at its grid-node centre (none
// when there is no centre) with every column as an attribute, in the
// coordinate system of the input. An attribute named like a column that
// the format keeps for itself gets "_1" added, as the table renames one
// named like its own columns: "fid" and "geom" of a GeoPackage, "id" of a
// GeoJSON, in any case. The layer is written to a temporary file beside the
// target and renamed onto it by Finish; a failure to write, a full disk
// included, leaves an earlier file of that name as it was.
#ifndef VODOSBOR_BATCH_GIS_TABLE_H_
#define VODOSBOR_BATCH_GIS_TABLE_H_

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_row.h"
#include "batch/table_writer.h"

namespace vodosbor {

enum class GisFormat { kGeoJson, kGeoPackage };

bool GisTablesAvailable();

// name: UTF-8; coordinate_system: WKT. Raises InputRefusal when the
// file cannot be made.
std::unique_ptr<TableWriter> CreateGisTable(const std::string& name, GisFormat format,
                                            const std::vector<AttributeColumn>& attributes,
                                            const std::optional<std::string>& coordinate_system);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_GIS_TABLE_H_
