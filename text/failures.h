// The failures a command can end with. Each carries its message in the
// program's 8-bit text (Windows-1251), or, raised by the catchment commands,
// whose names may be in any script, in UTF-8; an input/output failure also
// its code.
// The operation that meets a failure raises it, the commands catch nothing,
// and the click dispatch shows the message in the error box.
#ifndef VODOSBOR_TEXT_FAILURES_H_
#define VODOSBOR_TEXT_FAILURES_H_

#include <stdexcept>
#include <string>
#include <string_view>

namespace vodosbor {

// The text a failure's message is in.
enum class MessageText { kProgram, kUtf8 };

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message, MessageText text = MessageText::kProgram)
      : std::runtime_error(message), message_(message), text_(text) {}
  // The whole message. what() ends at a NUL byte, which the text of an
  // invalid number can hold; Message() keeps it and everything after it.
  const std::string& Message() const { return message_; }
  MessageText Text() const { return text_; }

 private:
  std::string message_;
  MessageText text_;
};

// A failed file operation.
//   2 "File not found", 3 "Invalid filename", 4 "Too many open files",
//   5 "File access denied", 100 "Read beyond end of file", 101 "Disk full",
//   106 "Invalid numeric input", any other code N "I/O error N".
class InputOutputError : public Failure {
 public:
  explicit InputOutputError(int code);
  int Code() const { return code_; }
  static std::string MessageFor(int code);

 private:
  int code_;
};

// Codes that belong to the text file object itself, not to the system.
constexpr int kFileNotOpen = 103;            // CloseText on a closed file
constexpr int kFileNotOpenForInput = 104;    // reading a file not open to read
constexpr int kFileNotOpenForOutput = 105;   // writing a file not open to write
// The system's codes that the program raises on every system alike.
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kSharingViolation = 32;
constexpr int kDiskFull = 112;
constexpr int kInvalidName = 123;            // a name the system cannot take
constexpr int kNameTooLong = 206;            // a name of more than 259 characters

// Number text that ParseNumber does not accept:
//   "'1,5' is not a valid floating point value"
class InvalidNumberError : public Failure {
 public:
  explicit InvalidNumberError(std::string_view text);
};

enum class FloatingPointKind { kInvalidOperation, kDivisionByZero, kOverflow };

//   kInvalidOperation "Invalid floating point operation"
//   kDivisionByZero   "Floating point division by zero"
//   kOverflow         "Floating point overflow"
class FloatingPointError : public Failure {
 public:
  explicit FloatingPointError(FloatingPointKind kind);
  FloatingPointKind Kind() const { return kind_; }

 private:
  FloatingPointKind kind_;
};

// An input that is no regular file, such as a named pipe or a device: a read
// from it could wait for ever or never reach an end, so it is refused as it
// is opened, before a byte is read. The message is in the text of the name.
//   "Файл <name> не является обычным файлом"
class NotARegularFileError : public Failure {
 public:
  explicit NotARegularFileError(std::string_view name, bool utf8_name = false);
};

// An input file that the program refuses because it lies outside the format
// its command reads; the message, in Russian, names the file and what is wrong.
class InputFormatError : public Failure {
 public:
  using Failure::Failure;
};

// The same refusal from the catchment commands, in UTF-8.
class CatchmentInputError : public InputFormatError {
 public:
  explicit CatchmentInputError(const std::string& message)
      : InputFormatError(message, MessageText::kUtf8) {}
};

}  // namespace vodosbor

#endif  // VODOSBOR_TEXT_FAILURES_H_
