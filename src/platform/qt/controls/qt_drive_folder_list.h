#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;

// The folder chooser of the exchange windows: a row of shortcut buttons,
// the drive list `Drive1` (here a drive is a folder: the program's default
// drive, the home folder and the root) and the folder list `Dir1`, which
// shows the chosen folder's parents and, below it, its folders; a
// double-click opens one.
namespace zephra::platform {

struct FolderShortcut {
  std::string Control;  // the button's object name
  std::string Caption;
};

class DriveFolderList : public QWidget {
 public:
  DriveFolderList(const std::vector<FolderShortcut>& shortcuts, QWidget* parent = nullptr);

  // Shows `folder`; false, and nothing changed, when it is not a folder.
  bool SetPath(const std::filesystem::path& folder);
  const std::filesystem::path& Path() const { return path_; }

  // Called with the shortcut's index when its button is pressed.
  std::function<void(int)> OnShortcut;
  // Called when a drive is picked, after the folder list moved to it (or
  // failed to: `moved` false).
  std::function<void(bool moved)> OnDrive;
  // Called whenever the folder list's path changes.
  std::function<void()> OnFolderChange;

 private:
  void ShowDrive();
  void ShowFolders();

  QComboBox* drives_ = nullptr;
  QListWidget* folders_ = nullptr;
  std::filesystem::path path_;
};

}  // namespace zephra::platform
