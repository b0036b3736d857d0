// A plain 8-bit text file used in one direction at a time, line by line.
//
// Reading: a line ends at LF (byte 10); every CR (byte 13) is dropped, so
// CR LF and LF end a line alike and "1\r2\r\n" reads as the one line "12".
// Byte 26 ends the file. A last line without a line end is a line; the line
// end at the very end of a file does not start a further, empty line.
//   "1,2\r\n3,4\r\n"  -> "1,2", "3,4", then AtTextEnd() is true
//   ""                -> AtTextEnd() is true at once
//   "\r\n"            -> one empty line
// Lines have no length limit and NUL is text like any other byte.
//
// Writing: PutText appends bytes unchanged, PutLineEnd appends CR LF. The
// bytes go to a temporary file beside the target; CloseText puts it in place
// with one rename, so the target holds either its earlier bytes or the whole
// new text, never a part. Release() abandons a file after a failure: a file
// being read is closed, a file being written is removed and the earlier file
// of that name stays exactly as it was.
//
// Every operation that fails raises InputOutputError at once. A failure of
// the system while reading, writing or closing also releases the file, as
// Release() does; a call in the wrong state (103, 104, 105) changes nothing.
#ifndef VODOSBOR_TEXT_SEQUENTIAL_TEXT_FILE_H_
#define VODOSBOR_TEXT_SEQUENTIAL_TEXT_FILE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "text/name_text.h"

namespace vodosbor {

class OpenFile;  // the platform's open file, text/file_system.h

// Sees the lines that CountLinesToEnd passes over, for a reader that checks
// every line on the way without a copy of it: the bytes of each line as
// they stand in the file, CR included, in one piece or, where a line spans
// the blocks the file is read in, several; the last piece of a line comes
// with line_ends, also for a last line without a line end.
//   "1 2\r\n3"  -> ("1 2\r", true), ("3", false), ("", true)   for example
class LineObserver {
 public:
  virtual void Piece(std::string_view bytes, bool line_ends) = 0;

 protected:
  ~LineObserver() = default;
};

class SequentialTextFile {
 public:
  SequentialTextFile();
  ~SequentialTextFile();  // releases whatever is open, as Release() does
  SequentialTextFile(const SequentialTextFile&) = delete;
  SequentialTextFile& operator=(const SequentialTextFile&) = delete;

  // Binds the file to a name (8-bit program text, or UTF-8 for the batch
  // command) in the closed state. A file still open under an earlier name is
  // released first.
  void BindName(std::string name, NameText text = NameText::kProgram);
  const std::string& Name() const { return name_; }
  NameText NameTextOf() const { return name_text_; }

  // Opens the bound file for reading at its first byte; closes an open file
  // first, so on a file open for reading it starts again at the first line.
  void OpenToRead();
  // Opens the bound file for writing on an empty text; closes an open file
  // first. Fails at once when the target could not be written: 5 for a
  // read-only file or a folder in its place, 3 for a missing folder.
  void CreateToWrite();
  // Writes out what is buffered and closes; a written file takes its place
  // under the bound name here. Fails with 103 on a file that is not open.
  void CloseText();

  bool AtTextEnd();                 // 104 when not open for reading
  std::string NextLine();           // 104 when not open for reading
  void NextLine(std::string& line); // the same, into a string that is reused

  // Reads the rest of the text and gives the number of lines that NextLine
  // would have read one by one, and the text of the last of them (empty when
  // none is left): the counting pass over a file of millions of lines,
  // without a copy of each. 104 when not open for reading. An observer, when
  // given, sees every line on the way.
  int64_t CountLinesToEnd(std::string& last_line, LineObserver* observer = nullptr);

  void PutText(std::string_view text);  // 105 when not open for writing
  void PutLineEnd();                    // 105 when not open for writing

  // Abandons an open file without raising: see above. No-op when closed.
  void Release() noexcept;

  bool IsOpen() const;

 private:
  enum class Mode { kClosed, kReading, kWriting };

  bool FillBuffer();  // reads the next block; false at the end of the text
  void FlushBuffer();
  void WriteOrRelease(const char* data, size_t size);

  std::string name_;
  NameText name_text_ = NameText::kProgram;
  Mode mode_ = Mode::kClosed;
  std::unique_ptr<OpenFile> file_;
  std::unique_ptr<char[]> buffer_;
  size_t begin_ = 0;  // reading: next byte; writing: unused
  size_t end_ = 0;    // reading: end of valid bytes; writing: bytes buffered
  bool text_ended_ = false;  // reading: byte 26 or the physical end was met
};

// True when a file of this name exists; a folder does not count, hidden files
// do. "*" and "?" in the last part of the name match as wildcards, and the
// first entry that matches decides. Names of more than 259 characters are
// never present.
bool FileIsPresent(const std::string& name);

// Releases the file when the scope is left, normally or by a failure, so that
// a command that stops on a failure never leaves its file open.
class ReleaseOnExit {
 public:
  explicit ReleaseOnExit(SequentialTextFile& file) : file_(file) {}
  ~ReleaseOnExit() { file_.Release(); }
  ReleaseOnExit(const ReleaseOnExit&) = delete;
  ReleaseOnExit& operator=(const ReleaseOnExit&) = delete;

 private:
  SequentialTextFile& file_;
};

}  // namespace vodosbor

#endif  // VODOSBOR_TEXT_SEQUENTIAL_TEXT_FILE_H_
