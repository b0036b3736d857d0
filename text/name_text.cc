/*
 * Turns a file name into the UTF-8 text that messages show, according to how the name is held.
 */
#include "text/name_text.h"

#include "text/code_page.h"

namespace vodosbor {

std::string NameForMessage(const std::string& name, NameText text) {
  return text == NameText::kUtf8 ? Utf8ForMessage(name) : Utf8OfProgramText(name);
}

}  // namespace vodosbor
