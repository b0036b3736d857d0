// The platform file layer on Windows. Names go to the A functions of the
// system's file API as the program's 8-bit text, unchanged, and the system's
// own error codes (GetLastError) become the codes of InputOutputError:
// 2 a missing file, 3 a missing folder, 5 access denied or a folder, 32 a
// file that another program holds open for writing, 112 a full disk, 123 a
// name with a wildcard, and so on. 206 is raised here for a name of more
// than 259 characters and 123 for one holding a NUL, before the system sees
// them. An input that is no file on a disk (a device, a pipe) is refused
// with NotARegularFileError before a byte of it is read.
#include <windows.h>

#include <algorithm>

#include "text/failures.h"
#include "text/file_system.h"

namespace vodosbor {

struct OpenFile::System {
  HANDLE handle = INVALID_HANDLE_VALUE;
  std::string target;     // writing: the name that Finish puts the text under
  std::string temporary;  // writing: the file being written, until it is in place
};

namespace {

[[noreturn]] void FailWithSystemError() {
  throw InputOutputError(static_cast<int>(GetLastError()));
}

// The A functions take a name up to its first NUL: a name holding one
// would open another file, so it is refused as the system refuses a name it
// cannot take.
void CheckName(const std::string& name) {
  if (name.size() > kMaxNameLength) throw InputOutputError(kNameTooLong);
  if (name.find('\0') != std::string::npos) throw InputOutputError(kInvalidName);
}

// Opens a handle; a handle whose kind the system cannot tell is refused.
HANDLE OpenHandle(const std::string& name, DWORD access, DWORD disposition) {
  HANDLE handle = CreateFileA(name.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) FailWithSystemError();
  if (GetFileType(handle) == FILE_TYPE_UNKNOWN) {
    CloseHandle(handle);
    throw InputOutputError(kFileNotOpenForOutput);
  }
  return handle;
}

// Whether the target could be written: opening an existing file for writing
// (without changing it) meets a read-only file, a folder or a file in use
// just as writing it would. A target that does not exist yet is fine.
void CheckWritableTarget(const std::string& name) {
  HANDLE handle = CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    CloseHandle(handle);
    return;
  }
  if (GetLastError() != ERROR_FILE_NOT_FOUND) FailWithSystemError();
}

// The folder part of a name: everything up to the last "\", "/" or drive
// colon; "." for a name in the current folder.
std::string FolderOf(const std::string& name) {
  size_t separator = name.find_last_of("\\/:");
  if (separator == std::string::npos) return ".";
  if (name[separator] == ':') return name.substr(0, separator + 1) + ".";
  return name.substr(0, separator + 1);
}

// Creates an empty temporary file, with a name of its own, in the target's
// folder, so that the final rename never crosses volumes.
std::string CreateTemporaryBeside(const std::string& target) {
  char temporary[MAX_PATH + 1] = {};
  if (GetTempFileNameA(FolderOf(target).c_str(), "vds", 0, temporary) == 0) {
    FailWithSystemError();
  }
  return temporary;
}

}  // namespace

OpenFile::OpenFile(std::unique_ptr<System> system) : system_(std::move(system)) {}

OpenFile::~OpenFile() {
  if (system_->handle != INVALID_HANDLE_VALUE) CloseHandle(system_->handle);
  if (!system_->temporary.empty()) DeleteFileA(system_->temporary.c_str());
}

std::unique_ptr<OpenFile> OpenFile::ForReading(const std::string& name) {
  CheckName(name);
  auto system = std::make_unique<System>();
  system->handle = OpenHandle(name, GENERIC_READ, OPEN_EXISTING);
  std::unique_ptr<OpenFile> file(new OpenFile(std::move(system)));
  // A device (the console waits for typing) or a pipe could keep a read
  // waiting for ever or never reach an end.
  if (GetFileType(file->system_->handle) != FILE_TYPE_DISK) throw NotARegularFileError(name);
  return file;
}

std::unique_ptr<OpenFile> OpenFile::ForWriting(const std::string& name) {
  CheckName(name);
  CheckWritableTarget(name);
  auto system = std::make_unique<System>();
  system->target = name;
  system->temporary = CreateTemporaryBeside(name);
  // From here the destructor removes the temporary file if anything fails.
  std::unique_ptr<OpenFile> file(new OpenFile(std::move(system)));
  file->system_->handle = OpenHandle(file->system_->temporary, GENERIC_WRITE, TRUNCATE_EXISTING);
  return file;
}

size_t OpenFile::Read(char* data, size_t size) {
  DWORD wanted = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
  DWORD got = 0;
  if (!ReadFile(system_->handle, data, wanted, &got, nullptr)) FailWithSystemError();
  return got;
}

void OpenFile::Write(const char* data, size_t size) {
  while (size > 0) {
    DWORD wanted = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(system_->handle, data, wanted, &written, nullptr)) FailWithSystemError();
    if (written == 0) throw InputOutputError(kDiskFull);
    data += written;
    size -= written;
  }
}

void OpenFile::Finish() {
  HANDLE handle = system_->handle;
  system_->handle = INVALID_HANDLE_VALUE;
  if (!CloseHandle(handle)) FailWithSystemError();
  if (system_->temporary.empty()) return;
  if (!MoveFileExA(system_->temporary.c_str(), system_->target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    FailWithSystemError();
  }
  system_->temporary.clear();
}

bool SystemFileIsPresent(const std::string& name) {
  if (name.size() > kMaxNameLength || name.find('\0') != std::string::npos) return false;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(name.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace vodosbor
