// The files of a folder, for the batch command, which takes every file of a
// kind in it. Names are UTF-8 (text/name_text.h), in any script. One file
// per system implements this header (folder_listing_posix.cc,
// folder_listing_win32.cc).
//   folder with a.bln, b.txt and a subfolder c -> a.bln, b.txt (any order)
//   a name that is not a folder -> nullopt
#ifndef VODOSBOR_TEXT_FOLDER_LISTING_H_
#define VODOSBOR_TEXT_FOLDER_LISTING_H_

#include <optional>
#include <string>
#include <vector>

namespace vodosbor {

// The names of the folder's files, without the folder.
std::optional<std::vector<std::string>> FolderFiles(const std::string& folder);

// Whether the name is a folder.
bool FolderIsPresent(const std::string& name);

// The folder's name and an entry's joined: "a" + "b.bln" -> "a/b.bln",
// "a/" + "b.bln" -> "a/b.bln" (on Windows "a\b.bln").
std::string PathInFolder(const std::string& folder, const std::string& entry);

}  // namespace vodosbor

#endif  // VODOSBOR_TEXT_FOLDER_LISTING_H_
