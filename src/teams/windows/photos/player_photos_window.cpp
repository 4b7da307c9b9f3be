/*
 * Lets the user give photos, nicknames and uniform numbers to the players of the current side.
 * Showing the window runs Activate, which lists the players and fills the photo columns. Picking a
 * player moves the shared cursor's PlayerSlot, and later edits find their record through Side()
 * and Slot(). Picking a photo keeps its name in ChosenPhotoName, which the Use and Assign buttons
 * then apply to players. Edits go into the store as they are made, so there is no cancel: Ok hides
 * the window, while closing it or pressing Escape just beeps.
 */
#include "teams/windows/photos/player_photos_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "platform/dialogs.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_screen_fit.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"
#include "store/state/window_flags.h"
#include "teams/league_tools/photos/player_photos.h"
#include "teams/player_edit/player_form.h"

namespace zephra::teams {

namespace fs = std::filesystem;

namespace {

constexpr QSize kDesignSize(1200, 800);
// Stored in a player's Uniform to mean that no number is set. PlayerChosen shows it as an empty
// field and UniformChanged stores it when the field is emptied, so a stored 101 is not displayed
// as a number.
constexpr int kNoUniform = 101;

QString Q(std::string_view text) { return platform::ToQString(text); }

// Both read the shared cursor at each call instead of keeping a copy, so they follow the slot that
// PlayerChosen sets.
int Side() { return store::Cursor().CurrentSide; }
int Slot() { return store::Cursor().PlayerSlot; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter: toupper is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// True when the name passes the picture name check and a regular file of that name is in the photo
// folder. The error code turns a failed lookup into false instead of an exception.
bool PhotoExists(const std::string& name) {
  std::error_code error;
  return store::IsPictureName(name) && fs::is_regular_file(store::Folders().PhotoFolder / name, error);
}

}  // namespace

BBPHOTOS::BBPHOTOS(QWidget* parent) : QDialog(parent) {
  setObjectName("BBPHOTOS");
  setWindowTitle("Player Photos");
  auto* outer = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  outer->addLayout(left, 2);
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TEAMLABEL");
  teamLabel_->setAlignment(Qt::AlignCenter);
  left->addWidget(teamLabel_);
  players_ = new QListWidget(this);
  players_->setObjectName("PLAYERlist");
  left->addWidget(players_, 1);
  // A name picked by click or key; the current row the list takes with the
  // focus as the window shows chooses nobody.
  connect(players_, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> picked = players_->selectedItems();
    if (!picked.isEmpty()) PlayerChosen(players_->row(picked.front()));
  });

  auto* current = new QGroupBox("Current Photo", this);
  auto* currentGrid = new QGridLayout(current);
  playerLabel_ = new QLabel(current);
  playerLabel_->setObjectName("PLAYERlabel");
  playerLabel_->setAlignment(Qt::AlignCenter);
  fileNameLabel_ = new QLabel("File Name:", current);
  fileNameLabel_->setObjectName("FileNameLabel");
  logoImage_ = new platform::PictureBox(current);
  logoImage_->setObjectName("LOGOImage");
  logoImage_->setMinimumSize(140, 170);
  noPhoto_ = new QLabel("No Photo Available", current);
  noPhoto_->setObjectName("Label1");
  nickname_ = new QLineEdit(current);
  nickname_->setObjectName("NicknameText");
  uniform_ = new QLineEdit(current);
  uniform_->setObjectName("UniformText");
  auto* deleteOne = new QPushButton("Delete This Photo Assignment", current);
  deleteOne->setObjectName("DELETECOMMAND");
  auto* deleteAll = new QPushButton("Delete All Assignments For This Team", current);
  deleteAll->setObjectName("DELETEALLCommand");
  currentGrid->addWidget(playerLabel_, 0, 0, 1, 2);
  currentGrid->addWidget(fileNameLabel_, 1, 0, 1, 2);
  currentGrid->addWidget(logoImage_, 2, 0, 1, 2);
  currentGrid->addWidget(noPhoto_, 3, 0, 1, 2);
  currentGrid->addWidget(new QLabel("Nickname", current), 4, 0);
  currentGrid->addWidget(nickname_, 4, 1);
  currentGrid->addWidget(new QLabel("Uniform", current), 5, 0);
  currentGrid->addWidget(uniform_, 5, 1);
  currentGrid->addWidget(deleteOne, 6, 0, 1, 2);
  currentGrid->addWidget(deleteAll, 7, 0, 1, 2);
  left->addWidget(current);
  // textEdited is raised by the user's typing and not by setText, so filling these fields from a
  // record does not count as an edit.
  connect(nickname_, &QLineEdit::textEdited, this, [this] { NicknameChanged(); });
  connect(uniform_, &QLineEdit::textEdited, this, [this] { UniformChanged(); });
  connect(deleteOne, &QPushButton::clicked, this, [this] { DeleteAssignment(); });
  connect(deleteAll, &QPushButton::clicked, this, [this] { DeleteAll(); });

  auto* right = new QVBoxLayout;
  outer->addLayout(right, 5);
  folderLabel_ = new QLabel(this);
  folderLabel_->setObjectName("FolderLabel");
  right->addWidget(folderLabel_);
  pleaseWait_ = new QLabel("Loading Player Photos..", this);
  pleaseWait_->setObjectName("PleaseWaitLabel");
  pleaseWait_->hide();
  right->addWidget(pleaseWait_);
  right->addWidget(new QLabel("All Available Photos:", this));
  auto* lists = new QHBoxLayout;
  for (int k = 1; k <= 3; ++k) {
    auto* list = new QListWidget(this);
    list->setObjectName(platform::ControlName("PhotoList", k));
    lists->addWidget(list);
    photoLists_[k] = list;
    ConnectPhotoPicks(list, true);
  }
  right->addLayout(lists, 3);
  auto* lower = new QHBoxLayout;
  auto* suggestedColumn = new QVBoxLayout;
  suggestedColumn->addWidget(new QLabel("Suggested  Photos:", this));
  suggested_ = new QListWidget(this);
  suggested_->setObjectName("SuggestedList");
  suggestedColumn->addWidget(suggested_);
  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(new QLabel("Search", this));
  search_ = new QLineEdit(this);
  search_->setObjectName("SearchText");
  searchRow->addWidget(search_);
  suggestedColumn->addLayout(searchRow);
  lower->addLayout(suggestedColumn, 1);
  // The code fills this list but does not select a row in it, so there is no selection of its own
  // to ignore, unlike in the three columns.
  ConnectPhotoPicks(suggested_, false);
  availImage_ = new platform::PictureBox(this);
  availImage_->setObjectName("AVAILImage");
  availImage_->setMinimumSize(140, 170);
  lower->addWidget(availImage_, 1);

  auto* reset = new QGroupBox("Reset All Player Photos", this);
  auto* resetGrid = new QVBoxLayout(reset);
  // The order here must match the orders array in DefaultPhotoNames, which pairs check box k with
  // name order k.
  const std::pair<const char*, const char*> schemes[] = {
      {"ComaFirstLastCheck", "Default Photo Names - First,Last"},
      {"ComaLastFirstCheck", "Default Photo Names - Last,First"},
      {"FirstLastCheck", "Default Photo Names - First_Last"},
      {"LastFirstCheck", "Default Photo Names - Last_First"}};
  for (std::size_t k = 0; k < schemes_.size(); ++k) {
    schemes_[k] = new QCheckBox(schemes[k].second, reset);
    schemes_[k]->setObjectName(schemes[k].first);
    resetGrid->addWidget(schemes_[k]);
  }
  yearPrefix_ = new QCheckBox("Player Year Prefix (Year-Name)", reset);
  yearPrefix_->setObjectName("PlayerYearPrefixCheck");
  yearSuffix_ = new QCheckBox("Player Year Suffix (Name-Year)", reset);
  yearSuffix_->setObjectName("PlayerYearSuffixCheck");
  resetGrid->addWidget(yearPrefix_);
  resetGrid->addWidget(yearSuffix_);
  auto* suffixRow = new QHBoxLayout;
  suffixRow->addWidget(new QLabel("Custom Suffix", reset));
  customSuffix_ = new QLineEdit(reset);
  customSuffix_->setObjectName("CustomSuffixText");
  suffixRow->addWidget(customSuffix_);
  resetGrid->addLayout(suffixRow);
  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(new QLabel("Photo File Type", reset));
  photoType_ = new QComboBox(reset);
  photoType_->setObjectName("PhotoTypeList");
  photoType_->addItems({"jpg", "bmp"});
  typeRow->addWidget(photoType_);
  resetGrid->addLayout(typeRow);
  auto* defaults = new QPushButton("Default Photo Names", reset);
  defaults->setObjectName("DefaultPhotoCommand");
  resetGrid->addWidget(defaults);
  lower->addWidget(reset, 1);
  right->addLayout(lower, 2);
  connect(defaults, &QPushButton::clicked, this, [this] { DefaultPhotoNames(); });

  auto* buttons = new QHBoxLayout;
  use_ = new QPushButton("Use Photo", this);
  use_->setObjectName("USECommand");
  assignAll_ = new QPushButton("Assign Photo To All Players", this);
  assignAll_->setObjectName("AssignAllCommand");
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  buttons->addWidget(use_);
  buttons->addWidget(assignAll_);
  buttons->addStretch();
  buttons->addWidget(ok);
  right->addLayout(buttons);
  connect(use_, &QPushButton::clicked, this, [this] { UsePhoto(); });
  connect(assignAll_, &QPushButton::clicked, this, [this] { AssignToAll(); });
  // The way out of the window for the user, since closeEvent and reject both refuse.
  connect(ok, &QPushButton::clicked, this, [this] {
    store::Screen().RefreshSkipOnce = false;
    hide();
  });
  platform::ResizeWithinScreen(*this, kDesignSize);
}

void BBPHOTOS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The flag is set before Activate and cleared in hideEvent, so it follows the window however it
  // comes to be hidden.
  store::SetPhotoWindowVisible(true);
  Activate();
}

void BBPHOTOS::hideEvent(QHideEvent* event) {
  store::SetPhotoWindowVisible(false);
  QDialog::hideEvent(event);
}

void BBPHOTOS::closeEvent(QCloseEvent* event) {
  event->ignore();
  QApplication::beep();
}

// QDialog sends Escape here, and its own version would hide the window; overriding it without
// calling the base keeps the window open.
void BBPHOTOS::reject() { QApplication::beep(); }

void BBPHOTOS::Activate() {
  store::LeagueFolders& folders = store::Folders();
  // Has to come before the label is set: folders is a reference to the shared state, so the label
  // shows PhotoFolder as this call leaves it.
  store::SetPlayerPhotoFolder();
  folderLabel_->setText(Q("Photo Folder: " + folders.PhotoFolder.string()));
  const int team = store::Cursor().CurrentTeam;
  // The number is checked before it is used to fetch a team record. Without a valid team the
  // caption and colors stay as they were, but the player list is still rebuilt.
  if (store::IsTeamNumber(team)) {
    const store::TeamRecord& t = store::Teams(team);
    const QString colors = QString("QLabel { color: %1; background-color: %2; }")
                               .arg(platform::ToQColor(t.HomeForeColor).name(), platform::ToQColor(t.HomeBackColor).name());
    teamLabel_->setText(Q(platform::RightTrimmed(t.City.Raw())));
    teamLabel_->setStyleSheet(colors);
    playerLabel_->setStyleSheet(colors);
  }
  playerLabel_->clear();
  customSuffix_->clear();
  // Assigning to all needs a photo name, so its button stays disabled until PhotoChosen accepts
  // one; the Use button stays hidden until a player is picked.
  assignAll_->setEnabled(false);
  use_->hide();

  const int side = Side();
  // Row r of the player list stands for slot PhotoPlayerSlots_[r]. The list below is built from
  // this vector in the same order, and must not be sorted or filtered by itself.
  PhotoPlayerSlots_ = ClubPhotoPlayers(side, team);
  {
    // Keeps the rebuild from raising selection signals, which could run PlayerChosen and move the
    // shared cursor while the list is half filled.
    const QSignalBlocker block(players_);
    players_->clear();
    for (const int slot : PhotoPlayerSlots_) {
      const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
      players_->addItem(Q(p.LastName.Str() + "," + p.FirstName.Str()));
    }
  }
  FillPhotoLists();
}

// The photo folder is read once a run; its columns are filled from the listing.
void BBPHOTOS::FillPhotoLists() {
  // Skips the work when the columns already hold names and the shared listing is still marked as
  // loaded. A newly made window has empty columns, so it gets past this test even when the listing
  // was read earlier.
  if (photoLists_[1]->count() > 0 && Photos().PhotoListLoaded) return;
  store::Screen().RefreshSkipOnce = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  pleaseWait_->show();
  const PhotoListing& listing = PhotoFolderListing(store::Folders().PhotoFolder);
  std::array<QStringList, 4> columns;
  for (std::size_t i = 0; i < listing.Names.size(); ++i) {
    // PlayerChosen repeats this PhotoColumn call to work out a photo's row, so the two must split
    // the listing in the same way.
    columns[static_cast<std::size_t>(PhotoColumn(i + 1, listing.Names.size()))] << Q(listing.Names[i]);
  }
  for (int k = 1; k <= 3; ++k) {
    photoLists_[k]->clear();
    photoLists_[k]->addItems(columns[static_cast<std::size_t>(k)]);
  }
  pleaseWait_->hide();
  QApplication::restoreOverrideCursor();
}

// A photo is taken when a click or the arrow keys select it, and on a click
// of the one already selected. While the player's own photo is selected in
// its column (`syncs`), the pick only ends that.
void BBPHOTOS::ConnectPhotoPicks(QListWidget* list, bool syncs) {
  const auto pick = [this, syncs](const QListWidgetItem* item) {
    if (syncs && PhotoListSyncing) {
      PhotoListSyncing = false;
      return;
    }
    PhotoChosen(platform::FromQString(item->text()));
  };
  connect(list, &QListWidget::itemSelectionChanged, this, [list, pick] {
    // Clearing a selection raises this signal too, with nothing picked, and must not count as a
    // pick.
    const QList<QListWidgetItem*> picked = list->selectedItems();
    if (!picked.isEmpty()) pick(picked.front());
  });
  // A click that also changes the selection gets here as a second pick of the same name, which
  // just loads the same picture again.
  connect(list, &QListWidget::itemClicked, this, pick);
}

// Guards the record accesses that follow a pick or an edit: sides run from 1 to 2 and slots from 1
// to kRosterSlots, so a zero in either means that nobody is chosen.
bool BBPHOTOS::ChosenSlot() const { return Side() >= 1 && Side() <= 2 && Slot() >= 1 && Slot() <= store::kRosterSlots; }

void BBPHOTOS::PlayerChosen(int row) {
  if (row < 0 || row >= static_cast<int>(PhotoPlayerSlots_.size())) return;
  use_->show();
  // From here on Slot() names this player, and the edit handlers and buttons write to that record.
  // It must be set before the record is fetched below.
  store::Cursor().PlayerSlot = PhotoPlayerSlots_[static_cast<std::size_t>(row)];
  if (!ChosenSlot()) return;
  const store::PlayerRecord& p = store::Sides().SidePlayers(Side(), Slot());
  const std::string name = p.FirstName.Str() + " " + p.LastName.Str();
  playerLabel_->setText(Q(name));
  fileNameLabel_->setText(Q("File Name: " + p.PhotoFile.Str()));
  use_->setText(Q("Use Photo For " + name));
  // While showing_ is set, NicknameChanged and UniformChanged return at once, so putting a
  // player's values into the fields cannot write them back to the store.
  showing_ = true;
  nickname_->setText(Q(store::Sides().PlayerNicknames(Side(), Slot())));
  uniform_->setText(p.Uniform == kNoUniform ? QString() : QString::number(p.Uniform));
  showing_ = false;
  logoImage_->Clear();
  noPhoto_->show();
  noPhoto_->setText("");
  // Trailing padding of the raw field is cut off, since it would spoil both the comparison with
  // the listed names and the path built from this name.
  PhotoFileName = std::string(platform::RightTrimmed(p.PhotoFile.Raw()));
  LoadInitialPhoto();

  // Selecting the player's own photo below raises the same signal as a user's pick. With the flag
  // up, the handler drops that signal; otherwise ChosenPhotoName would be replaced and the
  // assign-to-all button enabled just by looking at a player.
  PhotoListSyncing = true;
  for (int k = 1; k <= 3; ++k) photoLists_[k]->clearSelection();
  const PhotoListing& listing = Photos().Listing;
  // Counts the names met so far in each column, turning a position in the whole listing into a
  // row. If the first three names fall in columns 1, 2 and 1, the third gets row 1 of column 1.
  // The count goes up before the comparison, so names that do not match are counted too.
  std::array<int, 4> within{};
  for (std::size_t i = 0; i < listing.Names.size(); ++i) {
    const int column = PhotoColumn(i + 1, listing.Names.size());
    const int index = within[static_cast<std::size_t>(column)]++;
    if (!SameIgnoringCase(listing.Names[i], PhotoFileName)) continue;
    photoLists_[column]->setCurrentRow(index);
    break;
  }
  // Lowers the flag when no listed name matched and no signal did so; left up, it would swallow
  // the user's next pick.
  PhotoListSyncing = false;

  suggested_->clear();
  for (const std::string& photo : SuggestedPhotos(listing.Names, p.FirstName.Str(), p.LastName.Str())) {
    suggested_->addItem(Q(photo));
  }
  availImage_->Clear();
  // Previews the player's present photo without touching ChosenPhotoName, so the Use button still
  // applies the photo last picked, and one pick can serve several players in turn.
  if (PhotoExists(PhotoFileName)) availImage_->Load(store::Folders().PhotoFolder / PhotoFileName);
}

// Shows the file named by PhotoFileName as the current photo. If it is missing or fails to load,
// the picture box and the label beside it are left as the caller set them.
void BBPHOTOS::LoadInitialPhoto() {
  if (!PhotoExists(PhotoFileName)) return;
  if (logoImage_->Load(store::Folders().PhotoFolder / PhotoFileName)) {
    noPhoto_->hide();
    logoImage_->show();
  }
}

void BBPHOTOS::PhotoChosen(const std::string& name) {
  // The listing may be older than the folder, so the file is looked up again. If it is gone, the
  // earlier pick and its preview stay in force.
  if (!PhotoExists(name)) return;
  availImage_->Load(store::Folders().PhotoFolder / name);
  ChosenPhotoName = name;
  assignAll_->setEnabled(true);
}

void BBPHOTOS::UsePhoto() {
  if (ChosenPhotoName.empty()) {
    platform::Tell("No Photo Selected!");
    return;
  }
  if (!ChosenSlot()) return;
  // Changes the record in the store, not a file. ChosenPhotoName is kept afterwards, ready for the
  // next player.
  store::Sides().SidePlayers(Side(), Slot()).PhotoFile = ChosenPhotoName;
  // DeleteAssignment and DeleteAll hide the picture box, so it has to be shown again before a new
  // photo can be seen.
  logoImage_->show();
  PhotoFileName = ChosenPhotoName;
  LoadInitialPhoto();
}

void BBPHOTOS::AssignToAll() {
  const std::string question = "Assign " + ChosenPhotoName + " to ALL players?";
  if (!platform::Ask(question)) return;
  AssignPhotoToClub(Side(), store::Cursor().CurrentTeam, ChosenPhotoName);
}

// Empties this player's file name in the store and hides the picture; the picture file itself is
// not touched.
void BBPHOTOS::DeleteAssignment() {
  if (!ChosenSlot()) return;
  store::Sides().SidePlayers(Side(), Slot()).PhotoFile = "";
  logoImage_->hide();
}

void BBPHOTOS::DeleteAll() {
  if (!platform::Ask("Delete Photo Assignments For All Players?")) return;
  if (Side() < 1 || Side() > store::kSideCount) return;
  // Goes over every roster slot of the side, not just the players listed, and stores the name
  // "Blank.jpg", where deleting a single assignment stores an empty name.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) store::Sides().SidePlayers(Side(), slot).PhotoFile = "Blank.jpg";
  logoImage_->hide();
}

void BBPHOTOS::DefaultPhotoNames() {
  int checked = 0;
  // Check boxes can all be on or off at once, so the "exactly one" rule is enforced by counting:
  // none ticked gives 0 and the first message, two ticked give 2 and the second.
  for (const QCheckBox* box : schemes_) checked += box->isChecked() ? 1 : 0;
  if (checked == 0) {
    platform::Tell("You must select a photo format!");
    return;
  }
  if (checked > 1) {
    platform::Tell("You may select only one photo format!");
    return;
  }
  PhotoNameFormat format;
  const PhotoNameOrder orders[] = {PhotoNameOrder::CommaFirstLast, PhotoNameOrder::CommaLastFirst,
                                   PhotoNameOrder::FirstLast, PhotoNameOrder::LastFirst};
  for (std::size_t k = 0; k < schemes_.size(); ++k) {
    // The count above proved that exactly one box is ticked, so Order is set once, from the entry
    // at the same index.
    if (schemes_[k]->isChecked()) format.Order = orders[k];
  }
  format.YearPrefix = yearPrefix_->isChecked();
  format.YearSuffix = yearSuffix_->isChecked();
  format.Type = platform::FromQString(photoType_->currentText());
  const std::string suffix = platform::FromQString(customSuffix_->text());
  // The question shows a sample name built from the chosen format and suffix, and no player is
  // changed until the user agrees.
  const std::string question = "Assign photo names in the format: " + PhotoFormatExample(format, suffix) + "?";
  if (!platform::Ask(question)) return;
  DefaultClubPhotoNames(Side(), store::Cursor().CurrentTeam, format, suffix);
  platform::Tell("Player Photos Have Been Reset!");
}

void BBPHOTOS::NicknameChanged() {
  if (showing_ || !ChosenSlot()) return;
  // The nickname is kept in two places, the side's nickname table and the player's second record.
  // Both get the same text at each keystroke; writing just one would let them drift apart.
  const std::string nickname = QuotedNickname(platform::FromQString(nickname_->text()));
  store::Sides().PlayerNicknames(Side(), Slot()) = nickname;
  store::Sides().SidePlayers2(Side(), Slot()).Nickname = nickname;
}

// A number outside the byte's range is refused; the field keeps its value.
void BBPHOTOS::UniformChanged() {
  if (showing_ || !ChosenSlot()) return;
  store::PlayerRecord& p = store::Sides().SidePlayers(Side(), Slot());
  const std::string text(platform::Trimmed(platform::FromQString(uniform_->text())));
  if (text.empty()) {
    p.Uniform = kNoUniform;
    return;
  }
  // The range is tested on the wide integer before the cast, because 300 cast to a byte would
  // become 44. This runs at each keystroke: typing 300 stores 3, then 30, and the last digit is
  // refused, so the record stays at 30 while the field reads 300.
  const std::int64_t number = store::RoundHalfEven(store::Val(text));
  if (number >= 0 && number <= 255) p.Uniform = static_cast<std::uint8_t>(number);
}

void OpenBBPHOTOS() {
  // Raised before the window exists and lowered by the Ok button; FillPhotoLists raises it again
  // when it fills the columns.
  store::Screen().RefreshSkipOnce = true;
  BBPHOTOS window;
  platform::RunModal(&window);
}

}  // namespace zephra::teams
