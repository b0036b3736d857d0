// Folders through the system's wide-character calls, the names turned
// between UTF-8 and UTF-16, so that a name in any script comes through.
#include <windows.h>

#include "text/folder_listing.h"
#include "text/wide_text_win32.h"

namespace vodosbor {

std::optional<std::vector<std::string>> FolderFiles(const std::string& folder) {
  // Checked first, so a plain file or a missing name gives nullopt and not an empty list.
  if (!FolderIsPresent(folder)) return std::nullopt;
  const std::optional<std::wstring> pattern = WideFromUtf8(PathInFolder(folder, "*"));
  if (!pattern) return std::nullopt;
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(pattern->c_str(), &found);
  // A search that fails after the folder was found gives an empty list, not nullopt.
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    // "." and ".." carry the folder attribute, so they are skipped along with the subfolders.
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    names.push_back(Utf8FromWide(found.cFileName));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

bool FolderIsPresent(const std::string& name) {
  const std::optional<std::wstring> wide = WideFromUtf8(name);
  if (!wide) return false;
  const DWORD attributes = GetFileAttributesW(wide->c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string PathInFolder(const std::string& folder, const std::string& entry) {
  // Either separator may end the folder, since the system takes both; only a missing one is added.
  if (folder.empty() || folder.ends_with('/') || folder.ends_with('\\')) return folder + entry;
  return folder + "\\" + entry;
}

}  // namespace vodosbor
