// The centre calculator, behind the second button: from the blanked point
// file (stem + "_p.dat") to the centre file (stem + "_c.txt"), counting the
// rows in the window caption and reporting in the centre status label.
#ifndef VODOSBOR_CENTRE_CENTRE_CALCULATOR_H_
#define VODOSBOR_CENTRE_CENTRE_CALCULATOR_H_

#include "commands/command_window.h"
#include "commands/module_state.h"

namespace vodosbor {

void RunCentreCalculator(CommandWindow& window, ModuleState& state);

}  // namespace vodosbor

#endif  // VODOSBOR_CENTRE_CENTRE_CALCULATOR_H_
