#pragma once

#include <filesystem>
#include <string>

// The folders an install unpacks into before its files move to where they
// belong. They stand in one folder of the program's own beside Seasons, so
// no league or folder of the user's can be taken for one. One lasts as long
// as its step; what a program killed in the middle of an install left is
// cleared at the next start.
namespace zephra::exchange::files {

// The program's own folder of the data root that installs unpack into.
std::filesystem::path StagingArea();

// A fresh, empty staging folder of the staging area, named by tag (one
// per install step, and per package of one install), removed with all it
// still holds when this goes, however the step ends.
class StagingFolder {
 public:
  explicit StagingFolder(const std::string& tag);
  ~StagingFolder();
  StagingFolder(StagingFolder&& other) noexcept;
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;
  StagingFolder& operator=(StagingFolder&&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Removes the staging area with what an install cut short left in it.
// Only while no other program uses the data root.
void ClearLeftStagingFolders();

}  // namespace zephra::exchange::files
