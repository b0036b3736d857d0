// The file layer on POSIX systems. Names in Windows-1251 are turned into
// UTF-8 at the system call; UTF-8 names go to it as they are.
//
// How errno becomes an InputOutputError code:
//   ENOENT                         2 when the folder exists, 3 when it does not
//   ENOTDIR                        3 (a part of the folder is not a folder)
//   EMFILE, ENFILE                 4
//   EACCES, EPERM, EISDIR, EROFS   5 (a folder opened as a file also gives 5)
//   ETXTBSY, EBUSY                 32 (the file is in use)
//   ENOSPC, EDQUOT, EFBIG          112 (the disk, quota or file size is full)
//   ENAMETOOLONG                   206
//   any other errno e              1000 + e (so EIO, 5 on Linux, is 1005)
// An input that is no regular file (a named pipe, a device) is refused with
// NotARegularFileError before a byte of it is read.
// A name of more than 259 characters fails with 206, and a name holding byte
// 0x98, which has no UTF-8 form, or a NUL, which would cut it short, with 123,
// before any system call.
//
// Writing replaces a file only once it is complete: the text goes to a
// temporary file ".vodosbor-XXXXXX" in the target's folder, which Finish
// renames over the target. The temporary takes the mode of the file it
// replaces (a new file the usual 0666 less the umask). Replacing by rename
// gives the target a new inode, so the file becomes owned by the writing user
// and a symbolic link in the target's place is replaced by the file itself.
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "text/code_page.h"
#include "text/failures.h"
#include "text/file_system.h"

namespace vodosbor {

struct OpenFile::System {
  int descriptor = -1;
  std::string temporary;  // the file being written, until it is put in place
  std::string target;     // the name the temporary takes at Finish
};

namespace {

int CodeForErrno(int error) {
  switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return kAccessDenied;
    case ETXTBSY:
    case EBUSY: return kSharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case ENAMETOOLONG: return kNameTooLong;
    default: return 1000 + error;
  }
}

[[noreturn]] void RaiseErrno(int error) { throw InputOutputError(CodeForErrno(error)); }

// The folder part of a name: everything before the last "/", "." when there
// is none, "/" for a name in the root folder.
std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool IsFolder(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// ENOENT means a missing file when the folder is there, else a missing folder.
[[noreturn]] void RaiseMissing(const std::string& path) {
  throw InputOutputError(IsFolder(FolderOf(path)) ? kFileNotFound : kPathNotFound);
}

[[noreturn]] void RaiseForPath(int error, const std::string& path) {
  if (error == ENOENT) RaiseMissing(path);
  RaiseErrno(error);
}

// The system's form of a name, or the failure for a name without one. The
// limit of 259 characters is the program text's; a UTF-8 name meets the
// system's own.
std::string SystemName(const std::string& name, NameText text) {
  if (name.find('\0') != std::string::npos) throw InputOutputError(kInvalidName);
  if (text == NameText::kUtf8) return name;
  if (name.size() > kMaxNameLength) throw InputOutputError(kNameTooLong);
  std::optional<std::string> utf8 = Utf8FromCp1251(name);
  if (!utf8) throw InputOutputError(kInvalidName);
  return *std::move(utf8);
}

int OpenRetrying(const std::string& path, int flags, mode_t mode = 0) {
  int descriptor;
  do {
    descriptor = open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

void CloseQuietly(int descriptor) {
  if (descriptor >= 0) close(descriptor);
}

// Fails as the target of a write would fail: a folder in its place, a file
// the user may not write, a missing folder. Returns the mode that the new
// file should have.
mode_t CheckWritable(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) {
    int error = errno;
    RaiseForPath(error, path);
  }
  if (S_ISDIR(status.st_mode)) throw InputOutputError(kAccessDenied);
  // Opening without O_TRUNC tests the rights and leaves the bytes alone;
  // O_NONBLOCK keeps a named pipe in the target's place from hanging here.
  int descriptor = OpenRetrying(path, O_WRONLY | O_NONBLOCK);
  if (descriptor < 0) RaiseErrno(errno);
  CloseQuietly(descriptor);
  return status.st_mode & 07777;
}

mode_t NewFileMode() {
  // umask can only be read by setting it; the program has one thread.
  mode_t mask = umask(022);
  umask(mask);
  return 0666 & ~mask;
}

// Creates a new file ".vodosbor-XXXXXX" in the folder, X random letters.
int CreateTemporary(const std::string& folder, std::string& path) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = folder + "/.vodosbor-";
    for (int i = 0; i < 6; ++i) path += kLetters[pick(generator)];
    int descriptor = OpenRetrying(path, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (descriptor >= 0) return descriptor;
    if (errno != EEXIST) {
      int error = errno;
      path.clear();
      RaiseForPath(error, folder + "/.");
    }
  }
  path.clear();
  RaiseErrno(EEXIST);
}

// fnmatch with only "*" and "?" special, as in the system's directory search.
std::string WildcardPattern(const std::string& text) {
  std::string pattern;
  for (char c : text) {
    if (c == '[' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern;
}

}  // namespace

OpenFile::OpenFile(std::unique_ptr<System> system) : system_(std::move(system)) {}

OpenFile::~OpenFile() {
  CloseQuietly(system_->descriptor);
  if (!system_->temporary.empty()) unlink(system_->temporary.c_str());
}

std::unique_ptr<OpenFile> OpenFile::ForReading(const std::string& name, NameText text) {
  std::string path = SystemName(name, text);
  auto system = std::make_unique<System>();
  // Opening a named pipe waits for a writer: without O_NONBLOCK the open
  // returns at once, and the pipe is refused below.
  system->descriptor = OpenRetrying(path, O_RDONLY | O_NONBLOCK);
  if (system->descriptor < 0) RaiseForPath(errno, path);
  std::unique_ptr<OpenFile> file(new OpenFile(std::move(system)));
  const int descriptor = file->system_->descriptor;
  struct stat status;
  if (fstat(descriptor, &status) != 0) RaiseErrno(errno);
  if (S_ISDIR(status.st_mode)) throw InputOutputError(kAccessDenied);
  if (!S_ISREG(status.st_mode)) throw NotARegularFileError(name, text == NameText::kUtf8);
  const int flags = fcntl(descriptor, F_GETFL);
  if (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) RaiseErrno(errno);
  return file;
}

std::unique_ptr<OpenFile> OpenFile::ForWriting(const std::string& name, NameText text) {
  std::string path = SystemName(name, text);
  if (path.empty()) throw InputOutputError(kPathNotFound);  // nothing to create
  std::optional<mode_t> mode;
  try {
    mode = CheckWritable(path);
  } catch (const InputOutputError& failure) {
    if (failure.Code() != kFileNotFound) throw;  // a new file is to be made
  }
  auto system = std::make_unique<System>();
  system->target = path;
  system->descriptor = CreateTemporary(FolderOf(path), system->temporary);
  std::unique_ptr<OpenFile> file(new OpenFile(std::move(system)));
  if (fchmod(file->system_->descriptor, mode ? *mode : NewFileMode()) != 0) RaiseErrno(errno);
  return file;
}

size_t OpenFile::Read(char* data, size_t size) {
  ssize_t count;
  do {
    count = read(system_->descriptor, data, size);
  } while (count < 0 && errno == EINTR);
  if (count < 0) RaiseErrno(errno);
  return static_cast<size_t>(count);
}

void OpenFile::Write(const char* data, size_t size) {
  while (size > 0) {
    ssize_t count = write(system_->descriptor, data, size);
    if (count < 0) {
      if (errno == EINTR) continue;
      RaiseErrno(errno);
    }
    data += count;
    size -= static_cast<size_t>(count);
  }
}

void OpenFile::Finish() {
  System& system = *system_;
  bool writing = !system.temporary.empty();
  // The bytes must be on the disk before the rename makes them the file.
  if (writing && fsync(system.descriptor) != 0) RaiseErrno(errno);
  int descriptor = system.descriptor;
  system.descriptor = -1;
  // After close the descriptor is gone even when it reports a failure.
  if (close(descriptor) != 0 && errno != EINTR) RaiseErrno(errno);
  if (writing) {
    if (rename(system.temporary.c_str(), system.target.c_str()) != 0) RaiseErrno(errno);
    system.temporary.clear();
  }
}

bool SystemFileIsPresent(const std::string& name) {
  std::optional<std::string> path = Utf8FromCp1251(name);
  // No file can carry a name the system cannot hold.
  if (!path || name.find('\0') != std::string::npos) return false;
  size_t slash = path->rfind('/');
  std::string last = slash == std::string::npos ? *path : path->substr(slash + 1);
  if (last.find_first_of("*?") == std::string::npos) {
    struct stat status;
    return stat(path->c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
  }
  std::string folder = FolderOf(*path);
  DIR* directory = opendir(folder.c_str());
  if (directory == nullptr) return false;
  std::string pattern = WildcardPattern(last);
  bool present = false;
  while (dirent* entry = readdir(directory)) {
    std::string entry_name = entry->d_name;
    // "." and ".." come in no fixed order here; they are never the answer.
    if (entry_name == "." || entry_name == "..") continue;
    if (fnmatch(pattern.c_str(), entry_name.c_str(), 0) != 0) continue;
    present = !IsFolder(folder + "/" + entry_name);
    break;
  }
  closedir(directory);
  return present;
}

bool Utf8FileIsPresent(const std::string& name) {
  struct stat status;
  return name.find('\0') == std::string::npos && stat(name.c_str(), &status) == 0 &&
         !S_ISDIR(status.st_mode);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first, second;
  return a.find('\0') == std::string::npos && b.find('\0') == std::string::npos &&
         stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace vodosbor
