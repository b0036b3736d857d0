// Folders through the A functions, as the file layer names files: the names
// come in the system's 8-bit code page, which the system has already given
// "?" for a character it lacks; "?" can be no part of a real file's name.
#include <windows.h>

#include "text/folder_listing.h"

namespace vodosbor {

std::optional<std::vector<FolderEntry>> FolderFiles(const std::string& folder) {
  if (!FolderIsPresent(folder)) return std::nullopt;
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(PathInFolder(folder, "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return entries;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    const std::string name = found.cFileName;
    entries.push_back({name, name.find('?') == std::string::npos});
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return entries;
}

bool FolderIsPresent(const std::string& name) {
  if (name.find('\0') != std::string::npos) return false;
  const DWORD attributes = GetFileAttributesA(name.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string PathInFolder(const std::string& folder, const std::string& entry) {
  if (folder.empty() || folder.ends_with('/') || folder.ends_with('\\')) return folder + entry;
  return folder + "\\" + entry;
}

}  // namespace vodosbor
