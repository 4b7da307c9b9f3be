#include "platform/qt/controls/qt_folder_file_list.h"

#include <QSignalBlocker>

#include "platform/files/folder_files.h"

namespace zephra::platform {

FolderFileList::FolderFileList(QWidget* parent, std::string pattern)
    : QListWidget(parent), pattern_(std::move(pattern)) {}

void FolderFileList::SetFolder(const std::filesystem::path& folder) {
  folder_ = folder;
  Refresh();
}

void FolderFileList::Refresh() {
  const QSignalBlocker blocker(this);
  clear();
  // File names are bytes on disk; they are shown and given back as such.
  for (const std::string& name : FolderFiles(folder_, pattern_)) addItem(QString::fromLocal8Bit(name));
}

std::string FolderFileList::SelectedName() const {
  const QListWidgetItem* item = currentItem();
  if (item == nullptr || !item->isSelected()) return {};
  return item->text().toLocal8Bit().toStdString();
}

}  // namespace zephra::platform
