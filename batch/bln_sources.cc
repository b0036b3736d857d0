#include "batch/bln_sources.h"

#include <algorithm>

#include "batch/batch_texts.h"
#include "batch/bln_catchment.h"
#include "grid/grid_texts.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

constexpr std::string_view kEnding = ".bln";

// The name without its folder (either slash) and its ending.
std::string CatchmentName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (HasBlnEnding(name)) name.resize(name.size() - kEnding.size());
  return name;
}

class BlnTask : public CatchmentTask {
 public:
  BlnTask(std::string path, bool representable)
      : path_(std::move(path)), representable_(representable) {}

 protected:
  std::string Name() const override { return CatchmentName(path_); }
  std::string Place() const override { return std::string(texts::kFile).append(path_); }
  void Compute(BatchRow& row) override {
    if (!representable_) throw InputFormatError(texts::InFile(path_, texts::kNameOutsideCodePage));
    SequentialTextFile file;
    const BlnCatchment catchment = ReadBlnCatchment(file, path_);
    FillFigures(row, catchment.region, catchment.box, path_);
    if (catchment.only_insides_blanked) row.Tell(texts::kOnlyInsideBlanked);
  }

 private:
  std::string path_;
  bool representable_;
};

class BlnSource : public CatchmentSource {
 public:
  explicit BlnSource(std::vector<FolderEntry> files) : files_(std::move(files)) {}
  const std::vector<AttributeColumn>& Attributes() const override { return no_attributes_; }
  std::optional<int64_t> Count() const override { return static_cast<int64_t>(files_.size()); }
  std::unique_ptr<CatchmentTask> Next() override {
    if (next_ == files_.size()) return nullptr;
    const FolderEntry& file = files_[next_++];
    return std::make_unique<BlnTask>(file.name, file.representable);
  }

 private:
  std::vector<FolderEntry> files_;  // names with their folders
  size_t next_ = 0;
  std::vector<AttributeColumn> no_attributes_;
};

}  // namespace

bool HasBlnEnding(std::string_view name) {
  if (name.size() <= kEnding.size()) return false;
  const std::string_view ending = name.substr(name.size() - kEnding.size());
  return std::equal(ending.begin(), ending.end(), kEnding.begin(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

std::unique_ptr<CatchmentSource> BlnFileSource(const std::string& name) {
  return std::make_unique<BlnSource>(std::vector<FolderEntry>{{name, true}});
}

std::unique_ptr<CatchmentSource> BlnFolderSource(const std::string& folder,
                                                 const std::vector<FolderEntry>& entries) {
  std::vector<FolderEntry> files;
  for (const FolderEntry& entry : entries) {
    if (HasBlnEnding(entry.name)) files.push_back(entry);
  }
  std::sort(files.begin(), files.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  for (FolderEntry& file : files) file.name = PathInFolder(folder, file.name);
  return std::make_unique<BlnSource>(std::move(files));
}

}  // namespace vodosbor
