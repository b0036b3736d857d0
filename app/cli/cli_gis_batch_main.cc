// vodosbor-gis-batch: the batch command of vodosbor-cli with GIS layers in
// and out through GDAL. vodosbor-cli hands it every batch that reads or
// writes a layer, so that no other command pays for loading GDAL and its
// libraries; its arguments are those after "vodosbor-cli batch".
#include "app/cli/cli_batch_command.h"
#include "app/cli/cli_commands.h"
#include "app/cli/cli_platform.h"
#include "batch/gdal_support.h"
#include "text/float_env.h"

int main(int argc, char** argv) {
  vodosbor::EstablishFloatingPointEnvironment();
  const int status =
      vodosbor::RunBatchFromArguments(vodosbor::ProgramArguments(argc, argv))
          .value_or(vodosbor::kExitUsage);
  vodosbor::StopGdal();
  return status;
}
