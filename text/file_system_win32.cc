// The platform file layer on Windows. Names reach the system through its
// wide-character calls: a name in the program's 8-bit text is read in the
// system's ANSI code page, exactly as the A functions would read it (on the
// users' systems, Windows-1251), and a UTF-8 name of the batch command in
// UTF-8, so that it may hold any script. The system's own error codes
// (GetLastError) become the codes of InputOutputError: 2 a missing file, 3 a
// missing folder, 5 access denied or a folder, 32 a file that another
// program holds open for writing, 112 a full disk, 123 a name with a
// wildcard, and so on. 206 is raised here for a program name of more than
// 259 characters and 123 for a name holding a NUL or malformed UTF-8, before
// the system sees them. An input that is no file on a disk (a device, a
// pipe) is refused with NotARegularFileError before a byte of it is read.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "text/failures.h"
#include "text/file_system.h"
#include "text/wide_text_win32.h"

namespace vodosbor {

struct OpenFile::System {
  HANDLE handle = INVALID_HANDLE_VALUE;
  std::wstring target;     // writing: the name that Finish puts the text under
  std::wstring temporary;  // writing: the file being written, until it is in place
};

namespace {

[[noreturn]] void FailWithSystemError() {
  throw InputOutputError(static_cast<int>(GetLastError()));
}

// The wide form of a name; nullopt for a name the system cannot take: one
// holding a NUL (it would end the name early and open another file) or, in
// UTF-8, malformed bytes.
std::optional<std::wstring> WideName(const std::string& name, NameText text) {
  if (text == NameText::kUtf8) return WideFromUtf8(name);
  if (name.find('\0') != std::string::npos) return std::nullopt;
  if (name.empty()) return std::wstring();
  const int size = static_cast<int>(name.size());
  const int length = MultiByteToWideChar(CP_ACP, 0, name.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, name.data(), size, wide.data(), length);
  return wide;
}

std::wstring CheckedName(const std::string& name, NameText text) {
  if (text == NameText::kProgram && name.size() > kMaxNameLength) {
    throw InputOutputError(kNameTooLong);
  }
  std::optional<std::wstring> wide = WideName(name, text);
  if (!wide) throw InputOutputError(kInvalidName);
  return *std::move(wide);
}

// Opens a handle; a handle whose kind the system cannot tell is refused.
HANDLE OpenHandle(const std::wstring& name, DWORD access, DWORD disposition) {
  HANDLE handle = CreateFileW(name.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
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
void CheckWritableTarget(const std::wstring& name) {
  HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    CloseHandle(handle);
    return;
  }
  if (GetLastError() != ERROR_FILE_NOT_FOUND) FailWithSystemError();
}

// The folder part of a name: everything up to the last "\", "/" or drive
// colon; "." for a name in the current folder.
std::wstring FolderOf(const std::wstring& name) {
  size_t separator = name.find_last_of(L"\\/:");
  if (separator == std::wstring::npos) return L".";
  if (name[separator] == L':') return name.substr(0, separator + 1) + L".";
  return name.substr(0, separator + 1);
}

// Creates an empty temporary file, with a name of its own, in the target's
// folder, so that the final rename never crosses volumes.
std::wstring CreateTemporaryBeside(const std::wstring& target) {
  wchar_t temporary[MAX_PATH + 1] = {};
  if (GetTempFileNameW(FolderOf(target).c_str(), L"vds", 0, temporary) == 0) {
    FailWithSystemError();
  }
  return temporary;
}

bool FoundNoFolder(const std::wstring& name) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(name.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

OpenFile::OpenFile(std::unique_ptr<System> system) : system_(std::move(system)) {}

OpenFile::~OpenFile() {
  if (system_->handle != INVALID_HANDLE_VALUE) CloseHandle(system_->handle);
  if (!system_->temporary.empty()) DeleteFileW(system_->temporary.c_str());
}

std::unique_ptr<OpenFile> OpenFile::ForReading(const std::string& name, NameText text) {
  const std::wstring wide = CheckedName(name, text);
  auto system = std::make_unique<System>();
  system->handle = OpenHandle(wide, GENERIC_READ, OPEN_EXISTING);
  std::unique_ptr<OpenFile> file(new OpenFile(std::move(system)));
  // A device (the console waits for typing) or a pipe could keep a read
  // waiting for ever or never reach an end.
  if (GetFileType(file->system_->handle) != FILE_TYPE_DISK) {
    throw NotARegularFileError(name, text == NameText::kUtf8);
  }
  return file;
}

std::unique_ptr<OpenFile> OpenFile::ForWriting(const std::string& name, NameText text) {
  const std::wstring wide = CheckedName(name, text);
  CheckWritableTarget(wide);
  auto system = std::make_unique<System>();
  system->target = wide;
  system->temporary = CreateTemporaryBeside(wide);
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
  if (!MoveFileExW(system_->temporary.c_str(), system_->target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    FailWithSystemError();
  }
  system_->temporary.clear();
}

bool SystemFileIsPresent(const std::string& name) {
  if (name.size() > kMaxNameLength) return false;
  const std::optional<std::wstring> wide = WideName(name, NameText::kProgram);
  return wide && FoundNoFolder(*wide);
}

bool Utf8FileIsPresent(const std::string& name) {
  const std::optional<std::wstring> wide = WideName(name, NameText::kUtf8);
  // No wildcards here: a name holding one names no file.
  if (!wide || wide->find_first_of(L"*?") != std::wstring::npos) return false;
  const DWORD attributes = GetFileAttributesW(wide->c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

namespace {

// The volume and the index that name a file on it, whatever path leads there.
std::optional<std::pair<DWORD, ULONGLONG>> FileIdentity(const std::string& name) {
  const std::optional<std::wstring> wide = WideName(name, NameText::kUtf8);
  if (!wide) return std::nullopt;
  HANDLE handle = CreateFileW(wide->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information;
  const bool known = GetFileInformationByHandle(handle, &information) != 0;
  CloseHandle(handle);
  if (!known) return std::nullopt;
  return std::make_pair(information.dwVolumeSerialNumber,
                        (ULONGLONG{information.nFileIndexHigh} << 32) | information.nFileIndexLow);
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  const auto first = FileIdentity(a);
  return first && first == FileIdentity(b);
}

}  // namespace vodosbor
