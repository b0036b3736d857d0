// The file stem: the folder field's text followed directly by the name
// field's text, nothing inserted, trimmed or tested. The commands read the
// fields afresh for every name they make.
#ifndef VODOSBOR_COMMANDS_FILE_STEM_H_
#define VODOSBOR_COMMANDS_FILE_STEM_H_

#include <string>

#include "commands/command_window.h"

namespace vodosbor {

inline std::string FileStem(CommandWindow& window) {
  return window.FolderText() + window.NameText();
}

}  // namespace vodosbor

#endif  // VODOSBOR_COMMANDS_FILE_STEM_H_
