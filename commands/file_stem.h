// The file stem: the folder field's text followed directly by the name
// field's text, nothing inserted, trimmed or tested. The commands read the
// fields afresh for every name they make.
#ifndef VODOSBOR_COMMANDS_FILE_STEM_H_
#define VODOSBOR_COMMANDS_FILE_STEM_H_

#include <string>

#include "commands/command_window.h"

namespace vodosbor {

inline std::string FileStem(CommandWindow& window) {
  // The folder field first, in a statement of its own: the operands of +
  // may be read in either order, and a field that refuses to be read must
  // be met in the order of the window's fields.
  std::string stem = window.FolderText();
  return stem.append(window.NameText());
}

}  // namespace vodosbor

#endif  // VODOSBOR_COMMANDS_FILE_STEM_H_
