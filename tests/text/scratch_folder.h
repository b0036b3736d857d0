// A fresh folder for one test, removed with everything in it afterwards, and
// small helpers to put bytes into files and read them back.
#ifndef VODOSBOR_TESTS_TEXT_SCRATCH_FOLDER_H_
#define VODOSBOR_TESTS_TEXT_SCRATCH_FOLDER_H_

#include <string>
#include <vector>

namespace vodosbor::testing {

class ScratchFolder {
 public:
  // Made in the system's temporary folder, or in `base` when one is given.
  ScratchFolder();
  explicit ScratchFolder(const std::string& base);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder's name with a final "/", ready to have a file name appended.
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }
  // The names of the entries in the folder, sorted, without "." and "..".
  std::vector<std::string> Entries() const;

 private:
  std::string path_;
};

void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
// How many files the process has open: the entries of /proc/self/fd on
// Linux, the process's handles on Windows (open_descriptor_count_*.cc).
int OpenDescriptorCount();

}  // namespace vodosbor::testing

#endif  // VODOSBOR_TESTS_TEXT_SCRATCH_FOLDER_H_
