/*
 * Builds each failure's message and hands it to Failure, which keeps it whole along with the text
 * it is in. Input/output codes map to fixed English phrases, and a non-regular-file message takes
 * the text of its name, so the name is never mixed with text in another code.
 */
#include "text/failures.h"

namespace vodosbor {

// A code without its own phrase falls to the default: 32 gives "I/O error 32".
std::string InputOutputError::MessageFor(int code) {
  switch (code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    case 106: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
  }
}

// MessageFor is static, so it can build the base's message before code_ is set.
InputOutputError::InputOutputError(int code) : Failure(MessageFor(code)), code_(code) {}

namespace {
// The text goes in unchanged between single quotes, so a NUL it holds stays in Message().
std::string InvalidNumberMessage(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 40);
  message += '\'';
  message.append(text);
  message += "' is not a valid floating point value";
  return message;
}
}  // namespace

InvalidNumberError::InvalidNumberError(std::string_view text)
    : Failure(InvalidNumberMessage(text)) {}

namespace {
// A UTF-8 name gets the UTF-8 sentence; any other name is joined to the same sentence in the
// program's 8-bit text.
std::string NotARegularFileMessage(std::string_view name, bool utf8_name) {
  if (utf8_name) {
    return std::string("Файл ").append(name).append(" не является обычным файлом");
  }
  return std::string("\xD4\xE0\xE9\xEB ")
      .append(name)
      .append(" \xED\xE5 \xFF\xE2\xEB\xFF\xE5\xF2\xF1\xFF "
              "\xEE\xE1\xFB\xF7\xED\xFB\xEC \xF4\xE0\xE9\xEB\xEE\xEC");
}
}  // namespace

// "Файл <name> не является обычным файлом"
NotARegularFileError::NotARegularFileError(std::string_view name, bool utf8_name)
    : Failure(NotARegularFileMessage(name, utf8_name),
              utf8_name ? MessageText::kUtf8 : MessageText::kProgram) {}

namespace {
const char* FloatingPointMessage(FloatingPointKind kind) {
  switch (kind) {
    case FloatingPointKind::kInvalidOperation: return "Invalid floating point operation";
    case FloatingPointKind::kDivisionByZero: return "Floating point division by zero";
    case FloatingPointKind::kOverflow: return "Floating point overflow";
  }
  // Reached only by a value outside the three enumerators, which gets an empty message.
  return "";
}
}  // namespace

FloatingPointError::FloatingPointError(FloatingPointKind kind)
    : Failure(FloatingPointMessage(kind)), kind_(kind) {}

}  // namespace vodosbor
