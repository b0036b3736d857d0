// The system calls behind SequentialTextFile and FileIsPresent. One file per
// system implements this header (file_system_posix.cc, file_system_win32.cc);
// the build picks it. Names come in the program's 8-bit text (Windows-1251)
// or in UTF-8 (text/name_text.h) and are turned into the system's form here.
//
// The system's errors become InputOutputError codes: 2 a missing file, 3 a
// missing folder, 4 too many open files, 5 access denied or a folder, 32 a
// file in use, 112 a full disk, 123 a name the system cannot take, 206 a name
// of more than 259 characters; each file says how it maps the rest.
#ifndef VODOSBOR_TEXT_FILE_SYSTEM_H_
#define VODOSBOR_TEXT_FILE_SYSTEM_H_

#include <cstddef>
#include <memory>
#include <string>

#include "text/name_text.h"

namespace vodosbor {

constexpr size_t kMaxNameLength = 259;

class OpenFile {
 public:
  // Opens an existing file for reading only; others may read it meanwhile.
  static std::unique_ptr<OpenFile> ForReading(const std::string& name,
                                              NameText text = NameText::kProgram);
  // Checks that the named file could be written (a read-only file or a folder
  // in its place fails with 5, a missing folder with 3), then opens a new
  // temporary file in the same folder for writing.
  static std::unique_ptr<OpenFile> ForWriting(const std::string& name,
                                              NameText text = NameText::kProgram);

  // Releases the handle without raising; a temporary file that Finish did not
  // put in place is removed.
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // Reads up to size bytes; 0 only at the physical end of the file.
  size_t Read(char* data, size_t size);
  // Writes all size bytes or raises.
  void Write(const char* data, size_t size);
  // Closes the file; a file opened ForWriting then replaces its target, with
  // one rename. After a failure here the destructor still cleans up.
  void Finish();

  struct System;  // the system's handle and names, defined per system

 private:
  explicit OpenFile(std::unique_ptr<System> system);
  std::unique_ptr<System> system_;
};

// The existence test's lookup: true when the first directory entry that the
// name finds (wildcards "*" and "?" in its last part match) is not a folder.
bool SystemFileIsPresent(const std::string& name);

// Whether a UTF-8 name names something that is not a folder; no wildcards.
bool Utf8FileIsPresent(const std::string& name);

// Whether two UTF-8 names reach one and the same file, whatever the ways
// they take (links, "..", another case on a system that ignores case);
// false when either is not there.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace vodosbor

#endif  // VODOSBOR_TEXT_FILE_SYSTEM_H_
