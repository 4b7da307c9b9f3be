/*
 * Lets the user walk the folder tree, with one current folder as its state. Picking a drive,
 * double-clicking a folder and calls from outside all go through SetPath, which checks and
 * normalizes the folder, selects the matching drive, rebuilds the folder list and then calls
 * OnFolderChange. Both lists keep each entry's full path as item data, and moves use that instead
 * of the text shown. Until the first successful SetPath the path is empty and no drive is chosen.
 */
#include "platform/qt/controls/qt_drive_folder_list.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>

#include "platform/files/folders.h"

namespace zephra::platform {

namespace fs = std::filesystem;

namespace {

constexpr int kPathRole = Qt::UserRole;

QString Shown(const fs::path& path) { return QString::fromLocal8Bit(path.string()); }

// Reverses Shown; both must use the same 8-bit conversion, or a path kept in a list would no
// longer name its folder.
fs::path PathOf(const QVariant& value) { return fs::path(value.toString().toLocal8Bit().toStdString()); }

std::vector<fs::path> Drives() {
  std::vector<fs::path> drives{DefaultDrive()};
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') drives.emplace_back(home);
  drives.emplace_back("/");
  return drives;
}

}  // namespace

DriveFolderList::DriveFolderList(const std::vector<FolderShortcut>& shortcuts, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  for (std::size_t i = 0; i < shortcuts.size(); ++i) {
    auto* button = new QPushButton(QString::fromLocal8Bit(shortcuts[i].Caption), this);
    button->setObjectName(QString::fromStdString(shortcuts[i].Control));
    // A shortcut moves the folder only when it is pressed: never as a
    // dialog's default button, which Enter in a text field would press.
    button->setAutoDefault(false);
    // The index is captured by value, and OnShortcut is looked up at the click, so it may be set
    // after construction.
    connect(button, &QPushButton::clicked, this, [this, i] {
      if (OnShortcut) OnShortcut(static_cast<int>(i));
    });
    row->addWidget(button);
  }
  layout->addLayout(row);
  drives_ = new QComboBox(this);
  drives_->setObjectName("Drive1");
  for (const fs::path& drive : Drives()) drives_->addItem(Shown(drive), Shown(drive));
  drives_->setCurrentIndex(-1);
  // Qt emits activated only for the user's choice, so ShowDrive can set the index without coming
  // back here. On a successful move OnFolderChange runs before OnDrive.
  connect(drives_, &QComboBox::activated, this, [this](int index) {
    const bool moved = SetPath(PathOf(drives_->itemData(index)));
    if (OnDrive) OnDrive(moved);
  });
  layout->addWidget(drives_);
  folders_ = new QListWidget(this);
  folders_->setObjectName("Dir1");
  folders_->setMinimumHeight(140);  // room for a folder's parents and a few of its folders
  connect(folders_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { SetPath(PathOf(item->data(kPathRole))); });
  layout->addWidget(folders_, 1);
}

bool DriveFolderList::SetPath(const fs::path& folder) {
  std::error_code error;
  if (folder.empty() || !fs::is_directory(folder, error)) return false;
  path_ = folder.lexically_normal();
  // A trailing slash leaves an empty last part: "/data/old/" becomes "/data/old". The root has no
  // file name either and must stay as it is.
  if (!path_.has_filename() && path_ != path_.root_path()) path_ = path_.parent_path();
  ShowDrive();
  ShowFolders();
  if (OnFolderChange) OnFolderChange();
  return true;
}

void DriveFolderList::ShowDrive() {
  // The drive holding the folder: the longest drive its path begins with.
  int best = -1;
  std::size_t longest = 0;
  const std::string path = path_.string();
  for (int i = 0; i < drives_->count(); ++i) {
    const std::string drive = PathOf(drives_->itemData(i)).lexically_normal().string();
    // Only whole folder names count: "/data/old" does not hold "/data/older", because the next
    // character is 'e' and not '/'. A drive ending in '/', such as the root, has already matched
    // up to a boundary.
    const bool under = path.starts_with(drive) &&
                       (path.size() == drive.size() || drive.ends_with('/') || path[drive.size()] == '/');
    // Two matching drives of equal length are the same path, and the later entry wins.
    if (under && drive.size() >= longest) {
      best = i;
      longest = drive.size();
    }
  }
  const QSignalBlocker blocker(drives_);
  drives_->setCurrentIndex(best);
}

void DriveFolderList::ShowFolders() {
  const QSignalBlocker blocker(folders_);
  folders_->clear();
  std::vector<fs::path> parents;
  // Climbs from the folder to the top: "/a/b" gives "/a/b", "/a", "/", reversed below. The root is
  // its own parent, which the break catches; a relative path ends when its parent is empty.
  for (fs::path at = path_; !at.empty(); at = at.parent_path()) {
    parents.push_back(at);
    if (at == at.parent_path()) break;
  }
  std::reverse(parents.begin(), parents.end());
  int depth = 0;
  for (const fs::path& parent : parents) {
    const QString name = parent.has_filename() ? QString::fromLocal8Bit(parent.filename().string()) : Shown(parent);
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, folders_);
    item->setData(kPathRole, Shown(parent));
    ++depth;
  }
  // The last row is still the current folder here; once the children are added it no longer would
  // be.
  folders_->setCurrentRow(folders_->count() - 1);
  std::vector<fs::path> children;
  std::error_code error;
  // The error codes keep an unreadable folder from throwing: the listing stops with what was found
  // so far.
  for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (it->is_directory(kind)) children.push_back(it->path());
  }
  std::ranges::sort(children);
  for (const fs::path& child : children) {
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + QString::fromLocal8Bit(child.filename().string()), folders_);
    item->setData(kPathRole, Shown(child));
  }
}

}  // namespace zephra::platform
