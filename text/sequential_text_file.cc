#include "text/sequential_text_file.h"

#include <cstring>
#include <utility>

#include "text/failures.h"
#include "text/file_system.h"

namespace vodosbor {
namespace {

// Reading and writing go in blocks this large: few system calls on files of
// tens of megabytes.
constexpr size_t kBlockSize = size_t{1} << 20;
constexpr char kEndOfFileMark = 26;

// Appends the bytes to the line with every CR left out. Lines end in CR LF,
// so the usual segment holds one CR, as its last byte.
void AppendWithoutCr(std::string& line, const char* data, size_t size) {
  while (size > 0) {
    const void* cr = std::memchr(data, '\r', size);
    if (cr == nullptr) {
      line.append(data, size);
      return;
    }
    size_t kept = static_cast<size_t>(static_cast<const char*>(cr) - data);
    line.append(data, kept);
    data += kept + 1;
    size -= kept + 1;
  }
}

// The block buffer, its bytes left as they come: only what a read or PutText
// puts in is ever looked at, and filling the 1 MiB with zeros would touch all
// of its 256 pages for a file of a few lines.
std::unique_ptr<char[]> NewBuffer() { return std::make_unique_for_overwrite<char[]>(kBlockSize); }

}  // namespace

SequentialTextFile::SequentialTextFile() = default;

SequentialTextFile::~SequentialTextFile() { Release(); }

void SequentialTextFile::BindName(std::string name, NameText text) {
  Release();
  name_ = std::move(name);
  name_text_ = text;
}

void SequentialTextFile::OpenToRead() {
  if (IsOpen()) CloseText();
  file_ = OpenFile::ForReading(name_, name_text_);
  if (!buffer_) buffer_ = NewBuffer();
  mode_ = Mode::kReading;
  begin_ = end_ = 0;
  text_ended_ = false;
}

void SequentialTextFile::CreateToWrite() {
  if (IsOpen()) CloseText();
  file_ = OpenFile::ForWriting(name_, name_text_);
  if (!buffer_) buffer_ = NewBuffer();
  mode_ = Mode::kWriting;
  begin_ = end_ = 0;
}

void SequentialTextFile::CloseText() {
  if (!IsOpen()) throw InputOutputError(kFileNotOpen);
  if (mode_ == Mode::kWriting) FlushBuffer();
  // Closed from here on whatever Finish meets; a file that fails to close is
  // released by the destructor of its OpenFile, a temporary one removed.
  std::unique_ptr<OpenFile> file = std::move(file_);
  Release();
  file->Finish();
}

bool SequentialTextFile::AtTextEnd() {
  if (mode_ != Mode::kReading) throw InputOutputError(kFileNotOpenForInput);
  // A byte 26 never lies inside [begin_, end_): FillBuffer cuts the block there.
  if (begin_ < end_) return false;
  return !FillBuffer();
}

std::string SequentialTextFile::NextLine() {
  std::string line;
  NextLine(line);
  return line;
}

void SequentialTextFile::NextLine(std::string& line) {
  if (mode_ != Mode::kReading) throw InputOutputError(kFileNotOpenForInput);
  line.clear();
  for (;;) {
    if (begin_ == end_ && !FillBuffer()) return;
    const char* data = buffer_.get() + begin_;
    size_t size = end_ - begin_;
    const void* lf = std::memchr(data, '\n', size);
    if (lf != nullptr) {
      size_t length = static_cast<size_t>(static_cast<const char*>(lf) - data);
      // The usual line: its only CR just before the LF.
      if (length > 0 && data[length - 1] == '\r' &&
          std::memchr(data, '\r', length - 1) == nullptr) {
        line.append(data, length - 1);
      } else {
        AppendWithoutCr(line, data, length);
      }
      begin_ += length + 1;
      return;
    }
    AppendWithoutCr(line, data, size);
    begin_ = end_;
  }
}

int64_t SequentialTextFile::CountLinesToEnd(std::string& last_line, LineObserver* observer) {
  if (mode_ != Mode::kReading) throw InputOutputError(kFileNotOpenForInput);
  int64_t count = 0;
  std::string unended;  // the bytes of the line that no LF has ended yet
  std::string ended;    // the bytes of the last line an LF ended
  while (begin_ < end_ || FillBuffer()) {
    const char* const data = buffer_.get() + begin_;
    const char* const end = buffer_.get() + end_;
    const char* line = data;  // where the line that the next LF ends begins
    const char* last_start = nullptr;
    const char* last_lf = nullptr;
    int64_t lines = 0;
    for (const void* lf; (lf = std::memchr(line, '\n', static_cast<size_t>(end - line))) != nullptr;) {
      ++lines;
      last_start = line;
      last_lf = static_cast<const char*>(lf);
      if (observer != nullptr) {
        observer->Piece(std::string_view(line, static_cast<size_t>(last_lf - line)), true);
      }
      line = last_lf + 1;
    }
    if (observer != nullptr && line != end) {
      observer->Piece(std::string_view(line, static_cast<size_t>(end - line)), false);
    }
    if (lines > 0) {
      count += lines;
      if (lines == 1) {
        ended = std::move(unended);  // the line began before this block, or at its start
        ended.append(data, static_cast<size_t>(last_lf - data));
      } else {
        ended.assign(last_start, static_cast<size_t>(last_lf - last_start));
      }
      unended.assign(line, static_cast<size_t>(end - line));
    } else {
      unended.append(data, static_cast<size_t>(end - data));
    }
    begin_ = end_;
  }
  // Bytes after the last LF are a last line without a line end.
  if (!unended.empty()) {
    ++count;
    if (observer != nullptr) observer->Piece({}, true);
  }
  const std::string& last = unended.empty() ? ended : unended;
  last_line.clear();
  AppendWithoutCr(last_line, last.data(), last.size());
  return count;
}

void SequentialTextFile::PutText(std::string_view text) {
  if (mode_ != Mode::kWriting) throw InputOutputError(kFileNotOpenForOutput);
  if (text.size() > kBlockSize - end_) {
    FlushBuffer();
    if (text.size() >= kBlockSize) {
      WriteOrRelease(text.data(), text.size());
      return;
    }
  }
  std::memcpy(buffer_.get() + end_, text.data(), text.size());
  end_ += text.size();
}

void SequentialTextFile::PutLineEnd() { PutText("\r\n"); }

void SequentialTextFile::Release() noexcept {
  file_.reset();
  mode_ = Mode::kClosed;
  begin_ = end_ = 0;
  text_ended_ = false;
}

bool SequentialTextFile::IsOpen() const { return mode_ != Mode::kClosed; }

bool SequentialTextFile::FillBuffer() {
  begin_ = end_ = 0;
  if (text_ended_) return false;
  size_t count;
  try {
    count = file_->Read(buffer_.get(), kBlockSize);
  } catch (...) {
    Release();
    throw;
  }
  // The text ends at the physical end or at the first byte 26; looking for
  // the mark once per block spares the line loop a test per byte.
  const void* mark = std::memchr(buffer_.get(), kEndOfFileMark, count);
  if (count == 0 || mark != nullptr) text_ended_ = true;
  end_ = mark != nullptr ? static_cast<size_t>(static_cast<const char*>(mark) - buffer_.get()) : count;
  return end_ > 0;
}

void SequentialTextFile::FlushBuffer() {
  size_t size = end_;
  end_ = 0;
  WriteOrRelease(buffer_.get(), size);
}

void SequentialTextFile::WriteOrRelease(const char* data, size_t size) {
  // A file that failed half way through a write can never be completed; it is
  // abandoned at once, and the earlier file of its name stays as it was.
  try {
    file_->Write(data, size);
  } catch (...) {
    Release();
    throw;
  }
}

bool FileIsPresent(const std::string& name) {
  return name.size() <= kMaxNameLength && SystemFileIsPresent(name);
}

}  // namespace vodosbor
