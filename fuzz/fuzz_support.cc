/*
 * Ends a fuzz check with a printed finding and an abort, and gives the checks one folder per
 * process. The folder is made on first use with mkdtemp under TMPDIR, else /dev/shm when writable,
 * else /tmp, and its destructor removes it with its files.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace vodosbor::fuzz {
namespace {

namespace fs = std::filesystem;

class PrivateFolderHolder {
 public:
  PrivateFolderHolder() {
    std::string base = "/tmp";
    if (const char* tmp = std::getenv("TMPDIR"); tmp != nullptr && *tmp != '\0')
      base = tmp;
    else if (access("/dev/shm", W_OK) == 0)
      base = "/dev/shm";
    path_ = base + "/vodosbor-fuzz-XXXXXX";
    // mkdtemp replaces the trailing XXXXXX of path_ in place, which the writable data() of a
    // std::string allows.
    if (mkdtemp(path_.data()) == nullptr) Finding("cannot make a private folder", path_);
  }
  ~PrivateFolderHolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

[[noreturn]] void Finding(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "FINDING: %.*s\n", static_cast<int>(what.size()), what.data());
  if (!detail.empty()) {
    std::fprintf(stderr, "  detail: ");
    // Only the first 400 bytes of the detail are printed.
    for (unsigned char c : detail.substr(0, 400)) {
      if (c >= 0x20 && c < 0x7F)
        std::fputc(c, stderr);
      else
        std::fprintf(stderr, "\\x%02X", c);
    }
    std::fputc('\n', stderr);
  }
  std::abort();
}

const std::string& PrivateFolder() {
  // A function-local static, so the folder is made once, on the first call.
  static const PrivateFolderHolder holder;
  return holder.Path();
}

}  // namespace vodosbor::fuzz
