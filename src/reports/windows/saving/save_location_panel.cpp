/*
 * Lets the user browse to a folder and type a file name, and supplies the Save and Cancel row that
 * a window adds to its own layout. The constructor builds and wires the widgets, but no folder is
 * set until Start hands in a drive, a folder and an extension. Folder changes go through
 * SetFolder, which keeps folder_, its label, the subfolder list and the file list in step. drive_
 * holds the last accepted drive, so a bad entry can be undone.
 */
#include "reports/windows/saving/save_location_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "platform/qt/controls/qt_folder_file_list.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"

namespace zephra::reports {

namespace {

constexpr char kParentFolder[] = "..";

QString Shown(const std::filesystem::path& path) { return QString::fromLocal8Bit(path.string()); }

}  // namespace

SaveLocationPanel::SaveLocationPanel(QWidget* parent, const std::string& filePattern) : QWidget(parent) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Drive1 = new QLineEdit(this);
  Drive1->setObjectName("Drive1");
  FolderLabel = new QLabel(this);
  FolderLabel->setObjectName("FolderLabel");
  Dir1 = new QListWidget(this);
  Dir1->setObjectName("Dir1");
  File1 = new platform::FolderFileList(this, filePattern);
  File1->setObjectName("File1");
  FileNameText = new QLineEdit(this);
  FileNameText->setObjectName("FileNameText");
  FileNameExtLabel = new QLabel(this);
  FileNameExtLabel->setObjectName("FileNameExtLabel");
  layout->addWidget(new QLabel("Drive:", this), 0, 0);
  layout->addWidget(Drive1, 0, 1, 1, 2);
  layout->addWidget(FolderLabel, 1, 0, 1, 3);
  layout->addWidget(Dir1, 2, 0, 1, 2);
  layout->addWidget(File1, 2, 2);
  layout->addWidget(new QLabel("File name:", this), 3, 0);
  layout->addWidget(FileNameText, 3, 1, 1, 1);
  layout->addWidget(FileNameExtLabel, 3, 2);
  layout->setColumnStretch(1, 1);
  layout->setColumnStretch(2, 1);

  connect(Drive1, &QLineEdit::editingFinished, this, [this] {
    const std::filesystem::path drive(Drive1->text().toLocal8Bit().toStdString());
    std::error_code error;
    if (!std::filesystem::is_directory(drive, error)) {
      // Text that is not a folder is replaced by the last accepted drive, and folder_ stays as it
      // was. The error_code overload makes a failed lookup count as not a folder instead of
      // throwing.
      Drive1->setText(Shown(drive_));
      return;
    }
    drive_ = drive;
    SetFolder(drive);
  });
  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const std::string name = item->text().toLocal8Bit().toStdString();
    SetFolder(name == kParentFolder ? folder_.parent_path() : folder_ / name);
  });
  connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const QString name = item->text();
    // "GAME12.TXT" has 10 characters, so the first 6, "GAME12", are kept. A name of four or fewer
    // empties the box; without the floor of 0, a negative length would make left() return the
    // whole name.
    FileNameText->setText(name.left(std::max<qsizetype>(name.size() - 4, 0)));
  });
}

void SaveLocationPanel::Start(const std::filesystem::path& drive, const std::filesystem::path& folder,
                              const std::string& extension) {
  drive_ = drive;
  // setText does not emit editingFinished, so the drive handler does not run here and replace
  // `folder` with the top of the drive.
  Drive1->setText(Shown(drive));
  FileNameText->clear();
  FileNameExtLabel->setText(platform::ToQString(extension));
  SetFolder(folder);
}

std::string SaveLocationPanel::TypedName() const {
  return std::string(platform::Trimmed(platform::FromQString(FileNameText->text())));
}

void SaveLocationPanel::SetFolder(const std::filesystem::path& folder) {
  folder_ = folder;
  FolderLabel->setText(Shown(folder));
  Dir1->clear();
  // A root such as "/" has no relative path and gets no way up; "/reports" has one.
  if (folder.has_relative_path()) Dir1->addItem(kParentFolder);
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened gives an empty range, which leaves at most ".." in the list.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_directory(error)) names.push_back(entry.path().filename().string());
  }
  // The iterator's order is unspecified, so the names are sorted, by character code.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) Dir1->addItem(QString::fromLocal8Bit(name));
  File1->SetFolder(folder);
}

void AddSaveCancelButtons(QWidget* window, QBoxLayout* layout, const std::function<void()>& save,
                          const std::function<void()>& cancel) {
  auto* row = new QHBoxLayout();
  auto* saveButton = new QPushButton("Save", window);
  saveButton->setObjectName("SAVECommand");
  saveButton->setDefault(true);
  auto* cancelButton = new QPushButton("Cancel", window);
  cancelButton->setObjectName("CANCELCOMMAND");
  row->addStretch(1);
  row->addWidget(saveButton);
  row->addWidget(cancelButton);
  layout->addLayout(row);
  QObject::connect(saveButton, &QPushButton::clicked, window, save);
  QObject::connect(cancelButton, &QPushButton::clicked, window, cancel);
}

}  // namespace zephra::reports
