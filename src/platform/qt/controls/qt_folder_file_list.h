#pragma once

#include <QListWidget>
#include <filesystem>
#include <string>

// A file list: the files of one folder that match a pattern, by name.
namespace zephra::platform {

class FolderFileList : public QListWidget {
 public:
  explicit FolderFileList(QWidget* parent = nullptr, std::string pattern = "*");

  // Lists the matching files of `folder` afresh.
  void SetFolder(const std::filesystem::path& folder);
  void Refresh();
  const std::filesystem::path& Folder() const { return folder_; }
  // The name of the selected file as the folder spells it; empty when none.
  std::string SelectedName() const;

 private:
  std::filesystem::path folder_;
  std::string pattern_;
};

}  // namespace zephra::platform
