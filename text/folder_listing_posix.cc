#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "text/code_page.h"
#include "text/folder_listing.h"

namespace vodosbor {
namespace {

std::optional<std::string> SystemFolderName(const std::string& name) {
  if (name.find('\0') != std::string::npos) return std::nullopt;
  return Utf8FromCp1251(name);
}

// A UTF-8 name with each character that Windows-1251 lacks as "?".
std::string ProgramName(const std::string& utf8) {
  std::string name;
  for (size_t i = 0; i < utf8.size();) {
    size_t length = 1;
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    length = std::min(length, utf8.size() - i);
    name += Cp1251FromUtf8(std::string_view(utf8).substr(i, length)).value_or("?");
    i += length;
  }
  return name;
}

}  // namespace

std::optional<std::vector<FolderEntry>> FolderFiles(const std::string& folder) {
  const std::optional<std::string> path = SystemFolderName(folder);
  if (!path) return std::nullopt;
  DIR* directory = opendir(path->c_str());
  if (directory == nullptr) return std::nullopt;
  std::vector<FolderEntry> entries;
  while (dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    struct stat status;
    if (stat((*path + "/" + name).c_str(), &status) != 0 || S_ISDIR(status.st_mode)) continue;
    if (std::optional<std::string> program_name = Cp1251FromUtf8(name)) {
      entries.push_back({*program_name, true});
    } else {
      entries.push_back({ProgramName(name), false});
    }
  }
  closedir(directory);
  return entries;
}

bool FolderIsPresent(const std::string& name) {
  const std::optional<std::string> path = SystemFolderName(name);
  struct stat status;
  return path && stat(path->c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string PathInFolder(const std::string& folder, const std::string& entry) {
  if (folder.empty() || folder.ends_with('/')) return folder + entry;
  return folder + "/" + entry;
}

}  // namespace vodosbor
