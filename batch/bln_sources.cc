/*
 * Turns one BLN path, or the *.bln names of a folder listing, into a source that hands out one
 * task per file in sorted order. Each Next call builds a task for the following path, and all of a
 * source's tasks share one copy of the coordinate system. A task reads its file only when computed
 * and fills the row in that system if one is given. BLN sources declare no attribute columns, and
 * their count is the number of files.
 */
#include "batch/bln_sources.h"

#include <algorithm>

#include "batch/batch_texts.h"
#include "batch/bln_catchment.h"
#include "batch/coordinate_systems.h"
#include "grid/grid_texts.h"
#include "text/code_page.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

constexpr std::string_view kEnding = ".bln";

// The name without its folder (either slash) and its ending, as a message
// shows it.
std::string CatchmentName(const std::string& path) {
  // Either slash counts as a folder separator, so both kinds of path reduce to the bare name.
  const size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (HasBlnEnding(name)) name.resize(name.size() - kEnding.size());
  return Utf8ForMessage(name);
}

class BlnTask : public CatchmentTask {
 public:
  BlnTask(std::string path, std::shared_ptr<const BlnSystem> system)
      : path_(std::move(path)), system_(std::move(system)) {}

 protected:
  std::string Name() const override { return CatchmentName(path_); }
  std::string Place() const override {
    return std::string(texts::kFileUtf8).append(Utf8ForMessage(path_));
  }
  void Compute(BatchRow& row) override {
    SequentialTextFile file;
    BlnCatchment catchment = ReadBlnCatchment(file, path_);
    const std::string shown = Utf8ForMessage(path_);
    if (system_->wkt) {
      FillFiguresInSystem(row, catchment.region, catchment.box, *system_->wkt,
                          system_->equal_area, shown);
    } else {
      FillFigures(row, catchment.region, catchment.box, shown);
    }
    // The blanking note is added after the figures' messages, so it comes last in the row's
    // message.
    if (catchment.only_insides_blanked) row.Tell(texts::kOnlyInsideBlanked);
  }

 private:
  std::string path_;
  std::shared_ptr<const BlnSystem> system_;
};

class BlnSource : public CatchmentSource {
 public:
  BlnSource(std::vector<std::string> files, const BlnSystem& system)
      : files_(std::move(files)), system_(std::make_shared<const BlnSystem>(system)) {}
  const std::vector<AttributeColumn>& Attributes() const override { return no_attributes_; }
  std::optional<int64_t> Count() const override { return static_cast<int64_t>(files_.size()); }
  std::vector<std::string> Files() const override { return files_; }
  std::optional<std::string> CoordinateSystem() const override { return system_->wkt; }
  std::unique_ptr<CatchmentTask> Next() override {
    // Returns null once every file has been handed out; next_ only moves forward.
    if (next_ == files_.size()) return nullptr;
    return std::make_unique<BlnTask>(files_[next_++], system_);
  }

 private:
  std::vector<std::string> files_;  // names with their folders
  std::shared_ptr<const BlnSystem> system_;
  size_t next_ = 0;
  std::vector<AttributeColumn> no_attributes_;
};

}  // namespace

bool HasBlnEnding(std::string_view name) {
  // A name no longer than the ending, such as ".bln" alone, is not a BLN file.
  if (name.size() <= kEnding.size()) return false;
  const std::string_view ending = name.substr(name.size() - kEnding.size());
  // Only ASCII capitals are folded before comparing with ".bln", so "A.BlN" matches but other
  // scripts' letters are compared as they are.
  return std::equal(ending.begin(), ending.end(), kEnding.begin(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

std::unique_ptr<CatchmentSource> BlnFileSource(const std::string& name, const BlnSystem& system) {
  return std::make_unique<BlnSource>(std::vector<std::string>{name}, system);
}

std::unique_ptr<CatchmentSource> BlnFolderSource(const std::string& folder,
                                                 const std::vector<std::string>& names,
                                                 const BlnSystem& system) {
  std::vector<std::string> files;
  for (const std::string& name : names) {
    if (HasBlnEnding(name)) files.push_back(name);
  }
  // Sorting is by bytes on the bare names, before the folder is prefixed: "B.bln" comes before
  // "a.bln" because capitals sort first.
  std::sort(files.begin(), files.end());
  for (std::string& file : files) file = PathInFolder(folder, file);
  return std::make_unique<BlnSource>(std::move(files), system);
}

}  // namespace vodosbor
