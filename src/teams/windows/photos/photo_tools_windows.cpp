/*
 * Builds three dialogs for league photo upkeep and the functions that open them. In the import
 * dialog each double-click goes through OpenFolder, which moves folder_, and Import later hands
 * that folder and the league folder to ImportPhotoAssignments. The cleaning dialog reads the photo
 * folder anew as it is shown, leaves the listing in the state shared through Photos(), and passes
 * four picture folders to CleanPictureFolders on request. The nickname dialog shows a label. Each
 * opener keeps its window on the stack, so nothing the window object holds outlives the call.
 */
#include "teams/windows/photos/photo_tools_windows.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "platform/dialogs.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/setup/folders_state.h"
#include "teams/league_tools/photos/photo_import.h"
#include "teams/league_tools/photos/picture_cleaning.h"
#include "teams/league_tools/photos/player_photos.h"
#include "teams/windows/openers.h"

namespace zephra::teams {

namespace fs = std::filesystem;

namespace {

constexpr char kUpFolder[] = "..";

QString Q(std::string_view text) { return platform::ToQString(text); }

// Gives a folder as text ending in a slash, for labels and questions: "/a/b" becomes "/a/b/",
// while "/a/b/" and an empty path come back unchanged.
std::string WithSeparator(const fs::path& folder) {
  std::string text = folder.string();
  if (!text.empty() && text.back() != '/') text += '/';
  return text;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

BbImportPlayerPhotoAssignments::BbImportPlayerPhotoAssignments(QWidget* parent) : QDialog(parent) {
  setObjectName("BbImportPlayerPhotoAssignments");
  setWindowTitle("Import Player Photo Assigments");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Double-click a folder to import player photo assignments from another league folder.", this));
  folderLabel_ = new QLabel(this);
  folderLabel_->setObjectName("FolderLabel");
  layout->addWidget(folderLabel_);
  dir_ = new QListWidget(this);
  dir_->setObjectName("Dir1");
  layout->addWidget(dir_, 1);
  connect(dir_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The name is copied out of the item first, because OpenFolder clears the list and so deletes
    // the item.
    const std::string name = platform::FromQString(item->text());
    OpenFolder(name == kUpFolder ? folder_.parent_path() : folder_ / name);
  });
  auto* current = new QHBoxLayout;
  auto* label = new QLabel("Current League:", this);
  label->setObjectName("Label1");
  currentLeague_ = new QLabel(this);
  currentLeague_->setObjectName("CurrentLeagueLabel");
  current->addWidget(label);
  current->addWidget(currentLeague_, 1);
  layout->addLayout(current);
  auto* buttons = new QHBoxLayout;
  QPushButton* import = Button(this, "ImportCommand", "Import");
  QPushButton* cancel = Button(this, "Command1", "Cancel");
  buttons->addWidget(import);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(import, &QPushButton::clicked, this, [this] { Import(); });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  resize(600, 480);
}

// Every showing starts the browse again at the league folder itself, whatever folder was open
// before.
void BbImportPlayerPhotoAssignments::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  currentLeague_->setText(Q(WithSeparator(store::Folders().LeagueFolder)));
  OpenFolder(store::Folders().LeagueFolder);
}

void BbImportPlayerPhotoAssignments::OpenFolder(const fs::path& folder) {
  folder_ = folder.lexically_normal();
  // A path with a trailing slash has an empty filename, and parent_path would then drop just the
  // slash, so going up would take two double-clicks. "/a/b/" becomes "/a/b" here, and the next
  // parent_path gives "/a". The root "/" is its own parent and stays as it is.
  if (folder_.filename().empty() && folder_.has_parent_path()) folder_ = folder_.parent_path();
  folderLabel_->setText(Q(folder_.string()));
  dir_->clear();
  dir_->addItem(kUpFolder);
  // With an error code, a folder that cannot be opened gives an empty iteration instead of an
  // exception; the list then holds just "..", and the user can still go back up.
  std::error_code error;
  std::vector<QString> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    // An entry whose type cannot be read counts as no folder and is left out, as plain files are.
    std::error_code kind;
    if (entry.is_directory(kind)) folders.push_back(Q(entry.path().filename().string()));
  }
  // Directory iteration has no fixed order, so the names are sorted here. The ".." row is already
  // in the list and stays on top.
  std::ranges::sort(folders, [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  for (const QString& name : folders) dir_->addItem(name);
}

// Works on the folder that is open, not on a row merely highlighted: the user has to double-click
// into a league folder to import from it. Answering no leaves the dialog open for another choice.
void BbImportPlayerPhotoAssignments::Import() {
  const std::string source = WithSeparator(folder_);
  const std::string target = WithSeparator(store::Folders().LeagueFolder);
  const std::string question =
      "Assign player photo assignments from:\n" + source + "\n\nTo players in:\n" + target + "?";
  if (!platform::Ask(question, "Import from " + source)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int assigned = ImportPhotoAssignments(folder_, store::Folders().LeagueFolder);
  // Override cursors stack, so each set needs its restore; it comes before the message so that the
  // message does not appear under a wait cursor.
  QApplication::restoreOverrideCursor();
  platform::Tell("Import complete. Player photos assigned: " + std::to_string(assigned), "");
  hide();
}

BBCleanPhotos::BBCleanPhotos(QWidget* parent) : QDialog(parent) {
  setObjectName("BBCleanPhotos");
  setWindowTitle("Clean Photos, Logos and Ballparks");
  auto* layout = new QVBoxLayout(this);
  auto* note = new QLabel(
      "Select 'clean' to delete photos, logos and ballpark images that are invalid picture files or of size zero "
      "bytes.",
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* lists = new QHBoxLayout;
  // The lists are numbered from 1. Element 0 of the four-element array stays null, so loops over
  // it must run from 1 to 3.
  for (int k = 1; k <= 3; ++k) {
    photoLists_[k] = new QListWidget(this);
    photoLists_[k]->setObjectName(platform::ControlName("PhotoList", k));
    lists->addWidget(photoLists_[k]);
  }
  layout->addLayout(lists, 1);
  auto* buttons = new QHBoxLayout;
  QPushButton* clean = Button(this, "CleanCommand", "Clean");
  QPushButton* cancel = Button(this, "CancelCommand", "Cancel");
  buttons->addWidget(clean);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(clean, &QPushButton::clicked, this, [this] { Clean(); });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  resize(720, 480);
}

void BBCleanPhotos::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The folder is listed afresh even if a listing is already held, and the result replaces the
  // shared one, so code that goes by PhotoListLoaded finds this reading.
  PhotoState& photos = Photos();
  photos.Listing = ListPhotoFolder(store::Folders().PhotoFolder);
  photos.PhotoListLoaded = true;
  std::array<QStringList, 4> columns;
  for (std::size_t i = 0; i < photos.Listing.Names.size(); ++i) {
    // PhotoColumn takes the position counted from 1 and the total, hence i + 1. Names are gathered
    // per column first, so each list is filled in one call.
    columns[static_cast<std::size_t>(PhotoColumn(i + 1, photos.Listing.Names.size()))] << Q(photos.Listing.Names[i]);
  }
  for (int k = 1; k <= 3; ++k) {
    photoLists_[k]->clear();
    photoLists_[k]->addItems(columns[static_cast<std::size_t>(k)]);
  }
  QApplication::restoreOverrideCursor();
}

// Starts on the click with no further question, and covers the logo, uniform and ballpark folders
// too, though the lists show names from the photo folder alone.
void BBCleanPhotos::Clean() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const store::LeagueFolders& folders = store::Folders();
  CleanPictureFolders({folders.LogoFolder, folders.UniformFolder, folders.BallparkFolder, folders.PhotoFolder});
  QApplication::restoreOverrideCursor();
  platform::Tell("Folders have been cleaned!");
  hide();
}

BBNicknameEdit::BBNicknameEdit(QWidget* parent) : QDialog(parent) {
  setObjectName("BBNicknameEdit");
  setWindowTitle("Edit Player Nicknames");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Options to import from a league or text file, export to a text file, delete all nicknames?", this);
  label->setObjectName("Label1");
  label->setWordWrap(true);
  layout->addWidget(label);
  resize(420, 140);
}

void OpenBbImportPlayerPhotoAssignments() {
  BbImportPlayerPhotoAssignments window;
  platform::RunModal(&window);
}

void OpenBBCleanPhotos() {
  BBCleanPhotos window;
  platform::RunModal(&window);
}

void OpenBBNicknameEdit() {
  BBNicknameEdit window;
  platform::RunModal(&window);
}

}  // namespace zephra::teams
