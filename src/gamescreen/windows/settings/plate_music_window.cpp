/*
 * Lets the user browse folders, sample a sound file and make it the walk-up music of the player at
 * one side and slot. The constructor builds the widgets, and showEvent fills in what depends on
 * the player and opens the sound folder. OpenFolder sets folder_, which FolderChosen, Sample and
 * AssignTo combine with a list row to get a path, so the lists and folder_ have to change
 * together. Assigning and deleting act on the file at once, while the check box reaches the
 * player's record only through Exit.
 */
#include "gamescreen/windows/settings/plate_music_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "gamescreen/presentation/sounds/walk_up_music.h"
#include "platform/dialogs.h"
#include "platform/files/folder_files.h"
#include "platform/playback/media_players.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "platform/text_helpers.h"
#include "store/setup/background_picture.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace fs = std::filesystem;

namespace {

// Samples and the assigned music share this one player, so "Stop", "Delete Plate Music" and "Exit"
// silence either of them by giving it an empty file name.
constexpr int kMusicPlayer = 10;
// `PlateBooMark` once the "Boo On The Road" byte was given its first value.
constexpr std::uint8_t kBooMarked = 'c';
constexpr char kUpFolder[] = "..";

// Sides and slots count from 1, and the spare slot is included. The methods that touch a player's
// record ask this first, so a window opened for a pair outside the range indexes nothing.
bool SideSlot(int side, int slot) { return side >= 1 && side <= store::kSideCount && slot >= 1 && slot <= store::kSpareSlot; }

std::string First(const store::PlayerRecord& p) { return std::string(platform::TrimmedText(p.FirstName.Raw())); }
std::string Last(const store::PlayerRecord& p) { return std::string(platform::TrimmedText(p.LastName.Raw())); }

// The player's music file: one plain name in the sound folder.
fs::path MusicFile(const store::PlayerRecord& p) { return store::Folders().SoundFolder / PlateMusicFileName(p); }

}  // namespace

BBPlateMusic::BBPlateMusic(int side, int slot, QWidget* parent) : QDialog(parent), side_(side), slot_(slot) {
  setObjectName("BBPlateMusic");
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  auto* layout = new QGridLayout(this);
  folderLabel_ = new QLabel(this);
  folderLabel_->setObjectName("FolderLabel");
  layout->addWidget(folderLabel_, 0, 0, 1, 2);
  dir_ = new QListWidget(this);
  dir_->setObjectName("Dir1");
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  layout->addWidget(dir_, 1, 0);
  layout->addWidget(files_, 1, 1);
  auto* note = new QLabel("Double-click to sample music.", this);
  note->setObjectName("SampleLabel");
  layout->addWidget(note, 2, 1);
  // The handler needs the row and not just the text, because row 0 is the way up and not a
  // subfolder.
  connect(dir_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { FolderChosen(dir_->row(item)); });
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Sample(files_->row(item)); });

  auto* buttons = new QVBoxLayout;
  const auto button = [this, buttons](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    buttons->addWidget(b);
    return b;
  };
  assign_ = button("AssignToCommand", "Assign To");
  play_ = button("PlayerLastFirstCommand", "Play");
  QPushButton* stop = button("StopCommand", "Stop");
  QPushButton* remove = button("DeletePlateMuscCommand", "Delete Plate Music");
  boo_ = new QCheckBox("Boo On The Road", this);
  boo_->setObjectName("PlateBooRoadCheck");
  buttons->addWidget(boo_);
  buttons->addStretch();
  QPushButton* exit = button("ExitCommand", "Exit");
  layout->addLayout(buttons, 1, 2);
  connect(assign_, &QPushButton::clicked, this, [this] { AssignTo(); });
  connect(play_, &QPushButton::clicked, this, [this] { PlayAssigned(); });
  connect(stop, &QPushButton::clicked, this, [] { platform::CurrentMediaPlayers().SetFile(kMusicPlayer, ""); });
  connect(remove, &QPushButton::clicked, this, [this] { DeletePlateMusic(); });
  connect(exit, &QPushButton::clicked, this, [this] { Exit(); });
  resize(640, 420);
}

// The records are read at every show, so the captions and the check box follow the current player.
// A pair outside the range leaves the constructor's plain captions and empty lists.
void BBPlateMusic::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!SideSlot(side_, slot_)) return;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side_, slot_);
  store::PlayerRecord2& x = store::Sides().SidePlayers2(side_, slot_);
  setWindowTitle(platform::ToQString(First(p) + " " + Last(p) + " Plate Music"));
  assign_->setText(platform::ToQString("Assign To " + Last(p)));
  play_->setText(platform::ToQString("Play " + First(p) + " " + Last(p) + " Plate Music"));
  OpenFolder(store::Folders().SoundFolder);
  store::Screen().RefreshBlocked = false;
  // The byte counts as set only when its marker is 'c'. With another marker its content is taken
  // as meaningless: it becomes 0 and the marker is written, so the next show keeps whatever "Exit"
  // stored. This happens in the record itself, even if the window is left without "Exit".
  if (x.Field4582 != kBooMarked) {
    x.Field4582 = kBooMarked;
    x.BooOnTheRoad = 0;
  }
  boo_->setChecked(x.BooOnTheRoad == 1);
}

// The folder list shows the way up and the folder's subfolders; the file
// list its files.
void BBPlateMusic::OpenFolder(const fs::path& folder) {
  folder_ = folder.lexically_normal();
  // A trailing separator gives an empty last name, and parent_path would then only drop the
  // separator. "Music/Sounds/" becomes "Music/Sounds" here, so one step up leads to "Music" and
  // not to the same folder again.
  if (folder_.filename().empty() && folder_.has_parent_path()) folder_ = folder_.parent_path();
  folderLabel_->setText(QString::fromLocal8Bit(folder.string()));
  dir_->clear();
  dir_->addItem(kUpFolder);
  std::error_code error;
  std::vector<QString> folders;
  // With the error code a folder that can't be opened gives an empty range instead of an
  // exception, and the list then holds just the way up.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_directory(error)) folders.push_back(QString::fromLocal8Bit(entry.path().filename().string()));
  }
  // Directory iteration has no defined order, so the names are sorted, with upper and lower case
  // alike.
  std::sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  for (const QString& name : folders) dir_->addItem(name);
  files_->clear();
  for (const std::string& name : platform::FolderFiles(folder, "*")) files_->addItem(QString::fromLocal8Bit(name));
}

void BBPlateMusic::FolderChosen(int row) {
  if (row < 0) return;
  if (row == 0) {
    // The parent of a root folder is the root itself, so going up from there shows the same folder
    // again.
    OpenFolder(folder_.parent_path());
    return;
  }
  // The names were put in the list with fromLocal8Bit, so toLocal8Bit turns them back into the
  // bytes the file system gave.
  OpenFolder(folder_ / dir_->item(row)->text().toLocal8Bit().toStdString());
}

void BBPlateMusic::Sample(int row) {
  if (row < 0) return;
  const fs::path file = folder_ / files_->item(row)->text().toLocal8Bit().toStdString();
  platform::CurrentMediaPlayers().SetFile(kMusicPlayer, file.string());
}

// The chosen file becomes the player's music, copied over any earlier one;
// a failed copy leaves the earlier music.
void BBPlateMusic::AssignTo() {
  // OpenFolder clears the file list and with it the current item, so a choice doesn't carry over
  // to another folder. A pair outside the range gets the same message as a missing choice.
  const QListWidgetItem* chosen = files_->currentItem();
  if (chosen == nullptr || !SideSlot(side_, slot_)) {
    platform::CurrentDialogs().ShowMessage("You must specify a file to assign!", "Plate Music");
    return;
  }
  const fs::path source = folder_ / chosen->text().toLocal8Bit().toStdString();
  std::error_code error;
  // The target name comes from the player's record and not from the chosen file, so the source
  // keeps its own name and place. The error code keeps a failure, such as choosing the player's
  // own music file as the source, from throwing out of the click handler.
  fs::copy_file(source, MusicFile(store::Sides().SidePlayers(side_, slot_)), fs::copy_options::overwrite_existing, error);
}

void BBPlateMusic::PlayAssigned() {
  if (!SideSlot(side_, slot_)) return;
  store::Screen().RefreshBlocked = false;
  platform::CurrentMediaPlayers().SetFile(kMusicPlayer, MusicFile(store::Sides().SidePlayers(side_, slot_)).string());
}

// An empty music file stays: the game's player plays nothing from it.
void BBPlateMusic::DeletePlateMusic() {
  // The player lets go of its file before that file is emptied, since it may be the one playing.
  platform::CurrentMediaPlayers().SetFile(kMusicPlayer, "");
  if (!SideSlot(side_, slot_)) return;
  // Opening with trunc cuts the file to zero bytes, or creates it empty, and the temporary stream
  // closes it at the end of the statement.
  std::ofstream(MusicFile(store::Sides().SidePlayers(side_, slot_)), std::ios::binary | std::ios::trunc);
}

void BBPlateMusic::Exit() {
  // This is the one place where the check box is written back. The marker was already set in
  // showEvent, so the next show will accept this value.
  if (SideSlot(side_, slot_)) store::Sides().SidePlayers2(side_, slot_).BooOnTheRoad = boo_->isChecked() ? 1 : 0;
  platform::CurrentMediaPlayers().SetFile(kMusicPlayer, "");
  hide();
}

// The window lives only for this call. What has to last is in the player's record or in the sound
// folder.
void ShowBBPlateMusic(int side, int slot) {
  BBPlateMusic window(side, slot);
  platform::RunModal(&window);
}

}  // namespace zephra::gamescreen
