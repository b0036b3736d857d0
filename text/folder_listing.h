// The files of a folder, for a command that takes every file of a kind in
// it. Names come in the program's 8-bit text (Windows-1251); a name with a
// character that the code page lacks comes with "?" in its place and is
// marked, since no file can be opened by it. One file per system implements
// this header (folder_listing_posix.cc, folder_listing_win32.cc).
//   folder with a.bln, b.txt and a subfolder c -> a.bln, b.txt (any order)
//   a name that is not a folder -> nullopt
#ifndef VODOSBOR_TEXT_FOLDER_LISTING_H_
#define VODOSBOR_TEXT_FOLDER_LISTING_H_

#include <optional>
#include <string>
#include <vector>

namespace vodosbor {

struct FolderEntry {
  std::string name;  // without the folder
  bool representable;
};

std::optional<std::vector<FolderEntry>> FolderFiles(const std::string& folder);

// Whether the name is a folder.
bool FolderIsPresent(const std::string& name);

// The folder's name and an entry's joined: "a" + "b.bln" -> "a/b.bln",
// "a/" + "b.bln" -> "a/b.bln".
std::string PathInFolder(const std::string& folder, const std::string& entry);

}  // namespace vodosbor

#endif  // VODOSBOR_TEXT_FOLDER_LISTING_H_
