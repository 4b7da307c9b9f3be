#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;

namespace zephra::platform {
class FolderFileList;
}

namespace zephra::reports {

// Where a save goes, as the save windows ask it: a drive (a folder here),
// its folders, the chosen folder's files and the name box with its
// extension. Clicking a file puts its name less its last four characters
// into the name box.
class SaveLocationPanel : public QWidget {
 public:
  SaveLocationPanel(QWidget* parent, const std::string& filePattern);

  // Shows `folder` on `drive`, the name box emptied and `extension` beside it.
  void Start(const std::filesystem::path& drive, const std::filesystem::path& folder, const std::string& extension);
  const std::filesystem::path& Folder() const { return folder_; }
  // The name box, trimmed.
  std::string TypedName() const;

  QLineEdit* Drive1;
  QListWidget* Dir1;
  platform::FolderFileList* File1;
  QLineEdit* FileNameText;
  QLabel* FileNameExtLabel;
  QLabel* FolderLabel;

 private:
  void SetFolder(const std::filesystem::path& folder);

  std::filesystem::path drive_;
  std::filesystem::path folder_;
};

// The save windows' "Save" (`SAVECommand`, the default) and "Cancel"
// (`CANCELCOMMAND`) buttons at the right of a row added to `layout`.
void AddSaveCancelButtons(QWidget* window, QBoxLayout* layout, const std::function<void()>& save,
                          const std::function<void()>& cancel);

}  // namespace zephra::reports
