#pragma once

#include <filesystem>
#include <string>

// The hidden folders an install unpacks into, beside the folder its files
// go to, before they move there. One lasts as long as its step; those a
// program killed in the middle of an install left are cleared at the next
// start.
namespace zephra::exchange::files {

// A fresh, empty staging folder in parent, told apart by tag (the number
// of a package of one install, or empty), removed with all it holds when
// this goes, however the step ends.
class StagingFolder {
 public:
  StagingFolder(const std::filesystem::path& parent, const std::string& tag);
  ~StagingFolder();
  StagingFolder(StagingFolder&& other) noexcept;
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;
  StagingFolder& operator=(StagingFolder&&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Removes the staging folders left in the data tree's Seasons folder and in
// the folders packages install into (the league photo folders below
// PlayerPhotos too). Only while no other program uses the data root.
void ClearLeftStagingFolders();

}  // namespace zephra::exchange::files
