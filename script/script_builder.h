// The script builder, behind the first button: from the contour file
// (stem + ".bln") to the corner file (stem + ".dat") and the script file
// (stem + ".bas"), reported in the script status label.
#ifndef VODOSBOR_SCRIPT_SCRIPT_BUILDER_H_
#define VODOSBOR_SCRIPT_SCRIPT_BUILDER_H_

#include "commands/command_window.h"
#include "commands/module_state.h"

namespace vodosbor {

void RunScriptBuilder(CommandWindow& window, ModuleState& state);

}  // namespace vodosbor

#endif  // VODOSBOR_SCRIPT_SCRIPT_BUILDER_H_
