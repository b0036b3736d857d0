// Folders as the system names them: UTF-8, or whatever bytes a name holds.
#include <dirent.h>
#include <sys/stat.h>

#include "text/folder_listing.h"

namespace vodosbor {

std::optional<std::vector<std::string>> FolderFiles(const std::string& folder) {
  // A NUL would end the name early in opendir, so such a name counts as no folder.
  if (folder.find('\0') != std::string::npos) return std::nullopt;
  DIR* directory = opendir(folder.c_str());
  if (directory == nullptr) return std::nullopt;
  std::vector<std::string> names;
  while (dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    struct stat status;
    // stat follows links, so a link to a folder is left out with the folders; "." and ".." are
    // folders too; an entry that stat cannot read, such as a broken link, is dropped.
    if (stat(PathInFolder(folder, name).c_str(), &status) != 0 || S_ISDIR(status.st_mode)) {
      continue;
    }
    names.push_back(name);
  }
  closedir(directory);
  return names;
}

bool FolderIsPresent(const std::string& name) {
  struct stat status;
  return name.find('\0') == std::string::npos && stat(name.c_str(), &status) == 0 &&
         S_ISDIR(status.st_mode);
}

std::string PathInFolder(const std::string& folder, const std::string& entry) {
  // An empty folder leaves the entry alone, a name in the current folder.
  if (folder.empty() || folder.ends_with('/')) return folder + entry;
  return folder + "/" + entry;
}

}  // namespace vodosbor
