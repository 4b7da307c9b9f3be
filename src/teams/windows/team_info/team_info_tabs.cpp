// The editor's tabs: the team's logo, manager photo, uniforms, victory song
// and stadium sounds.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "gamescreen/sounds/team_sounds.h"
#include "platform/dialogs.h"
#include "platform/files/folder_files.h"
#include "platform/playback/media_players.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/controls/qt_folder_file_list.h"
#include "platform/qt/qt_busy_pointer.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/teams/team_sounds_record.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"
#include "teams/transactions/transaction_steps.h"
#include "teams/windows/team_info/team_info_window.h"

namespace zephra::teams {

namespace fs = std::filesystem;

namespace {

constexpr char kPictures[] = "*.jpg;*.jpeg;*.wmf;*.bmp;*.gif";
constexpr char kSounds[] = "*.mp3*;*.wav*";
// The editor's two previews; no game plays while it is open.
constexpr int kVictoryPreview = 9;
constexpr int kStadiumPreview = 10;
constexpr int kEditedEffects = 11;
constexpr std::size_t kLogoNameLength = 20;
constexpr std::size_t kPictureNameLength = 30;
constexpr std::size_t kSongNameLength = 40;
constexpr std::size_t kSoundNameLength = 50;
// The letters of a sound's name its box shows before its tip must give it.
constexpr int kSoundNameLetters = 16;
// A size in bytes: LogoClicked does not load a smaller file.
constexpr int kSmallestLogo = 20;

QString Q(std::string_view text) { return platform::ToQString(text); }

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // letters outside ASCII can have where char is signed.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The last four characters in capitals, so endings compare without regard to case: "song.mp3"
// gives ".MP3". A name shorter than four characters comes back whole, which keeps the subtraction
// from wrapping round.
std::string Ending(std::string_view name) { return Upper(std::string(name.substr(name.size() < 4 ? 0 : name.size() - 4))); }

// Shows a picture of the folder; anything but a plain name there leaves
// the box empty.
void ShowPicture(platform::PictureBox* box, const fs::path& folder, const std::string& name) {
  box->Clear();
  std::error_code error;
  // The box is already cleared, so each early return leaves it empty. The error argument makes a
  // missing or unreadable folder count as "no file" instead of throwing.
  if (!store::IsPictureName(name) || !fs::is_regular_file(folder / name, error)) return;
  box->Load(folder / name);
}

int Team() { return store::Cursor().CurrentTeam; }
bool EditedTeam() { return store::IsTeamNumber(Team()); }

// The picture handlers call this right after changing a record, so their changes are kept at once.
// The handlers for the victory song and the stadium sounds change the record without calling it.
void SaveTeamNow() { SaveSide(store::Cursor().CurrentSide, Team()); }

QString EffectRow(int effect) {
  static const char* const kNames[] = {"7th Inning Stretch ", "Rally ", "Organ ", "Stadium Vendor "};
  // Effects come in groups of three: effect 7 is group 7 / 3 = 2 and number 7 % 3 + 1 = 2, so it
  // reads "Organ 2 of 3". The four names cover effects 0 to 11, and a higher number would read
  // past the array.
  return QString("%1%2 of 3").arg(kNames[effect / 3]).arg(effect % 3 + 1);
}

}  // namespace

void BBMODIFYTEAMINFO::BuildTabs() {
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  // The order of the addTab calls fixes the page numbers: Logo 0, Manager 1, Road Uniform 2, Home
  // Uniform 3, Victory Song 4 and Stadium Sounds 5.
  BuildPictureTabs();
  BuildSoundTabs();
  // Connected last because adding the first page already emits currentChanged, and TabChanged
  // would then run before the other controls exist.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { TabChanged(); });
}

void BBMODIFYTEAMINFO::BuildPictureTabs() {
  const auto fileList = [this](QWidget* page, const QString& name) {
    auto* list = new platform::FolderFileList(page, kPictures);
    list->setObjectName(name);
    list->setToolTip(" Press ctrl key and begin typing name to quickly locate a file. ");
    return list;
  };
  const auto picture = [](QWidget* page, const QString& name) {
    auto* box = new platform::PictureBox(page);
    box->setObjectName(name);
    box->setMinimumSize(160, 110);
    return box;
  };
  const auto button = [this](QWidget* page, const QString& name, const char* caption) {
    auto* b = new QPushButton(caption, page);
    b->setObjectName(name);
    return b;
  };

  auto* logo = new QWidget(tabs_);
  auto* logoGrid = new QGridLayout(logo);
  logoFiles_ = fileList(logo, "File1");
  logoName_ = new QLabel(logo);
  logoName_->setObjectName("LogoNameLabel");
  logoImage_ = picture(logo, "Image1");
  QPushButton* assignLogo = button(logo, "USELOGOCommand", "Assign Logo");
  QPushButton* deleteLogo = button(logo, "Command4", "Delete Logo");
  logoGrid->addWidget(logoFiles_, 0, 0, 4, 1);
  logoGrid->addWidget(assignLogo, 0, 1);
  logoGrid->addWidget(deleteLogo, 1, 1);
  logoGrid->addWidget(logoName_, 2, 1);
  logoGrid->addWidget(new QLabel("Maximum image name length is 20 characters.", logo), 3, 1);
  logoGrid->addWidget(logoImage_, 0, 2, 4, 1);
  tabs_->addTab(logo, "Logo");
  connect(logoFiles_, &QListWidget::itemClicked, this, [this] { LogoClicked(); });
  connect(assignLogo, &QPushButton::clicked, this, [this] { AssignLogo(); });
  connect(deleteLogo, &QPushButton::clicked, this, [this] { DeleteLogo(); });

  auto* coach = new QWidget(tabs_);
  auto* coachGrid = new QGridLayout(coach);
  viewPhotos_ = button(coach, "ViewAvailablePhotosCommand", "View Available Photos");
  coachFiles_ = fileList(coach, "File2");
  // The photo list stays disabled and without a folder until ViewAvailablePhotos fills it, so
  // opening the editor does not wait for the photos.
  coachFiles_->setEnabled(false);
  coachImage_ = picture(coach, "CoachImage");
  QPushButton* assignCoach = button(coach, "AssignCoachPhotoCommand", "Assign Photo");
  QPushButton* deleteCoach = button(coach, "DeleteCoachPhotoCommand", "Delete Manager Photo");
  coachGrid->addWidget(viewPhotos_, 0, 0);
  coachGrid->addWidget(coachFiles_, 1, 0, 3, 1);
  coachGrid->addWidget(assignCoach, 1, 1);
  coachGrid->addWidget(deleteCoach, 2, 1);
  coachGrid->addWidget(coachImage_, 0, 2, 4, 1);
  tabs_->addTab(coach, "Manager");
  connect(viewPhotos_, &QPushButton::clicked, this, [this] { ViewAvailablePhotos(); });
  connect(coachFiles_, &QListWidget::itemClicked, this, [this] {
    ShowPicture(coachImage_, store::Folders().PhotoFolder, coachFiles_->SelectedName());
  });
  connect(assignCoach, &QPushButton::clicked, this, [this] { AssignCoachPhoto(); });
  connect(deleteCoach, &QPushButton::clicked, this, [this] { DeleteCoachPhoto(); });

  // k is 1 for the road uniform and 2 for the home uniform, and it also indexes the record's
  // UniformFiles. The handlers capture it by value, since the loop variable is gone by the time
  // they run.
  for (int k = 1; k <= 2; ++k) {
    auto* page = new QWidget(tabs_);
    auto* grid = new QGridLayout(page);
    uniformFiles_[k] = fileList(page, platform::ControlName("UniformFileList", k));
    uniformImages_[k] = picture(page, platform::ControlName("UniformImage", k));
    QPushButton* assign = button(page, platform::ControlName("AssignUniformCommand", k), "Assign Uniform Image");
    QPushButton* remove = button(page, platform::ControlName("DeleteUniformCommand", k), "Delete Uniform Image");
    grid->addWidget(uniformFiles_[k], 0, 0, 3, 1);
    grid->addWidget(assign, 0, 1);
    grid->addWidget(remove, 1, 1);
    grid->addWidget(new QLabel("Maximum image name length is 30 characters.", page), 2, 1);
    grid->addWidget(uniformImages_[k], 0, 2, 3, 1);
    tabs_->addTab(page, k == 1 ? "Road Uniform" : "Home Uniform");
    connect(uniformFiles_[k], &QListWidget::itemClicked, this, [this, k] {
      ShowPicture(uniformImages_[k], store::Folders().UniformFolder, uniformFiles_[k]->SelectedName());
    });
    connect(assign, &QPushButton::clicked, this, [this, k] { AssignUniform(k); });
    connect(remove, &QPushButton::clicked, this, [this, k] { DeleteUniform(k); });
  }
}

void BBMODIFYTEAMINFO::BuildSoundTabs() {
  auto* victory = new QWidget(tabs_);
  auto* grid = new QGridLayout(victory);
  soundList_ = new QListWidget(victory);
  soundList_->setObjectName("SoundList");
  songLabel_ = new QLabel(victory);
  songLabel_->setObjectName("CurrentSongLabel");
  const auto button = [victory](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, victory);
    b->setObjectName(name);
    return b;
  };
  QPushButton* test = button("TestSoundCommand", "Test Highlighted Sound");
  QPushButton* assign = button("AssignVictorySoundCommand", "Assign Highlighted Sound As Victory Sound");
  QPushButton* play = button("PlayVictorySoundCommand", "Play Victory Sound");
  grid->addWidget(soundList_, 0, 0, 5, 1);
  grid->addWidget(test, 0, 1);
  grid->addWidget(assign, 1, 1);
  grid->addWidget(play, 2, 1);
  grid->addWidget(songLabel_, 3, 1);
  grid->addWidget(new QLabel("Maximum victory song name length is 40 characters.", victory), 4, 1);
  tabs_->addTab(victory, "Victory Song");
  // A click only warns about a name that is too long, and the result is ignored here;
  // AssignVictorySound tests the name again before it stores it.
  connect(soundList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    StopVictoryPreview();
    SoundNameFits(platform::FromQString(item->text()));
  });
  connect(test, &QPushButton::clicked, this, [this] { TestSound(); });
  connect(assign, &QPushButton::clicked, this, [this] { AssignVictorySound(); });
  connect(play, &QPushButton::clicked, this, [this] { PlayVictorySound(); });

  auto* stadium = new QWidget(tabs_);
  auto* layout = new QGridLayout(stadium);
  stadiumSounds_ = new QListWidget(stadium);
  stadiumSounds_->setObjectName("StadiumSoundList");
  layout->addWidget(stadiumSounds_, 0, 0, 2, 1);
  layout->addWidget(new QLabel("Double click to test sound.", stadium), 2, 0);
  auto* frame = new QWidget(stadium);
  frame->setObjectName("HomeStadiumSoundEffectsFrame");
  auto* effects = new QGridLayout(frame);
  effects->addWidget(new QLabel("Home Stadium Sound Effects", frame), 0, 0, 1, 2);
  effectList_ = new QComboBox(frame);
  effectList_->setObjectName("SoundEffectList");
  for (int effect = 0; effect < kEditedEffects; ++effect) effectList_->addItem(EffectRow(effect));
  effects->addWidget(effectList_, 1, 0, 1, 2);
  for (int k = 0; k <= 9; ++k) {
    auto* list = new QComboBox(frame);
    list->setObjectName(platform::ControlName("SoundOptionList", k));
    // Being editable lets DisplaySound show a stored name that is not among the rows, while the
    // read-only line edit keeps the user from typing one.
    list->setEditable(true);
    list->lineEdit()->setReadOnly(true);
    // The list's first row of hyphens would widen the window past a small
    // screen: the box keeps a modest width, its list opens as wide as its
    // names and the tip gives the name chosen whole.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(kSoundNameLetters);
    connect(list, &QComboBox::editTextChanged, list, [list](const QString& text) { list->setToolTip(text); });
    // Ten boxes in two columns of five: k = 7 lands in row 2 + 2 = 4, column 1. They fill rows 2
    // to 6, which leaves row 7 for the default button.
    effects->addWidget(list, 2 + k % 5, k / 5);
    optionLists_[static_cast<std::size_t>(k)] = list;
    // activated reports only the user's own choice, so the texts DisplaySound sets do not come
    // back here as edits. The name goes into the slot of the effect selected at that moment, cut
    // to 50 characters.
    connect(list, &QComboBox::activated, this, [this, k](int row) {
      if (!EditedTeam() || row < 0) return;
      const std::string chosen = platform::FromQString(optionLists_[static_cast<std::size_t>(k)]->itemText(row));
      store::TeamSounds(Team()).Sounds(TeamInfo().SoundEffectIndex, k) = chosen.substr(0, kSoundNameLength);
    });
  }
  auto* defaults = new QPushButton("Default Stadium Sounds", frame);
  defaults->setObjectName("DefaultArenaSoundsCommand");
  effects->addWidget(defaults, 7, 0, 1, 2);
  layout->addWidget(frame, 0, 1);
  tabs_->addTab(stadium, "Stadium Sounds");
  // A click plays the sound; a double click, as the note asks, is a click too.
  connect(stadiumSounds_, &QListWidget::itemClicked, this, [](QListWidgetItem* item) {
    platform::CurrentMediaPlayers().SetVolume(kStadiumPreview, 100);
    const std::string name = platform::FromQString(item->text());
    // The picture-name test serves sound names too: a name that fails it is not joined to the
    // folder and does not play.
    if (store::IsPictureName(name)) {
      platform::CurrentMediaPlayers().SetFile(kStadiumPreview, (store::Folders().SoundFolder / name).string());
    }
  });
  connect(effectList_, &QComboBox::activated, this, [this](int row) {
    // SoundEffectIndex is shared state: the ten boxes read it when a sound is picked, so it must
    // follow the effect list before the boxes are shown again.
    TeamInfo().SoundEffectIndex = std::max(row, 0);
    DisplaySound();
  });
  connect(defaults, &QPushButton::clicked, this, [this] { DefaultStadiumSounds(); });
}

// The sound folder's files, once, behind a first row of hyphens.
void BBMODIFYTEAMINFO::FillSoundLists() {
  const QString hyphens(99, '-');
  // The stadium list gets no row of hyphens, so a file stands one row higher there than in the
  // other lists. The handlers go by an item's text, not by matching rows across lists. Nothing is
  // cleared first, so a second call would list each file twice.
  soundList_->addItem(hyphens);
  for (QComboBox* list : optionLists_) list->addItem(hyphens);
  for (const std::string& name : platform::FolderFiles(store::Folders().SoundFolder, kSounds)) {
    const QString text = Q(name);
    soundList_->addItem(text);
    stadiumSounds_->addItem(text);
    for (QComboBox* list : optionLists_) list->addItem(text);
  }
  // Measured after the rows are in, because sizeHintForColumn can only take account of rows that
  // exist.
  for (QComboBox* list : optionLists_) list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0));
}

void BBMODIFYTEAMINFO::DisplayLogoImage() {
  if (!EditedTeam()) return;
  // Trailing blanks are cut from the raw field, since with them the name would not match the file.
  ShowPicture(logoImage_, store::Folders().LogoFolder, std::string(platform::RightTrimmed(store::Teams(Team()).LogoFile.Raw())));
}

void BBMODIFYTEAMINFO::DisplayCoach() {
  if (!EditedTeam()) return;
  ShowPicture(coachImage_, store::Folders().PhotoFolder,
              ShownPictureName(store::Managers(Team()).ManagerPhoto.Raw(), "Coach.jpg"));
}

void BBMODIFYTEAMINFO::DisplayUniform(int k) {
  if (!EditedTeam()) return;
  ShowPicture(uniformImages_[k], store::Folders().UniformFolder,
              ShownPictureName(store::Managers(Team()).UniformFiles[k].Raw(), "Logo.jpg"));
}

void BBMODIFYTEAMINFO::DisplaySound() {
  if (!EditedTeam()) return;
  for (int k = 0; k <= 9; ++k) {
    // setEditText changes the shown text and not the selected row, so a stored name appears even
    // when its file has left the folder. It also fires editTextChanged, which refreshes the tip.
    optionLists_[static_cast<std::size_t>(k)]->setEditText(Q(store::TeamSounds(Team()).Sounds(TeamInfo().SoundEffectIndex, k).Str()));
  }
}

// Previews the highlighted file and leaves the team's record alone; only AssignLogo stores it. The
// preview is cleared first, so a file with another ending or of fewer than 20 bytes shows an empty
// box.
void BBMODIFYTEAMINFO::LogoClicked() {
  const std::string name = logoFiles_->SelectedName();
  const fs::path file = store::Folders().LogoFolder / name;
  std::error_code error;
  const bool picture = Ending(name) == ".JPG" || Ending(name) == ".BMP" || Ending(name) == ".GIF" || Ending(name) == ".WMF";
  logoImage_->Clear();
  if (picture && store::IsPictureName(name) && fs::is_regular_file(file, error) &&
      fs::file_size(file, error) >= static_cast<std::uintmax_t>(kSmallestLogo)) {
    logoImage_->Load(file);
  }
}

void BBMODIFYTEAMINFO::AssignLogo() {
  if (!EditedTeam()) {
    QApplication::beep();
    return;
  }
  const std::string name = logoFiles_->SelectedName();
  if (name.empty()) {
    platform::Tell("You must highlight a logo!");
    return;
  }
  // A longer name would be cut in the record and then name no file.
  if (name.size() > kLogoNameLength) {
    platform::Tell("Maximum image name length is 20 characters.");
    return;
  }
  // The record is set before the save and the display, as both work from it: DisplayLogoImage
  // reads the name back from the record, not from the list.
  store::Teams(Team()).LogoFile = name;
  SaveTeamNow();
  logoName_->setText(Q(name));
  DisplayLogoImage();
}

void BBMODIFYTEAMINFO::DeleteLogo() {
  if (!EditedTeam()) return;
  store::Teams(Team()).LogoFile = "";
  logoImage_->Clear();
  logoName_->clear();
  SaveTeamNow();
}

void BBMODIFYTEAMINFO::ViewAvailablePhotos() {
  setWindowTitle("Loading images..");
  // A photo folder may hold thousands of pictures.
  platform::ShownBusyPointer busy;
  busy.Set(true);
  loadingLabel_->show();
  coachFiles_->setEnabled(true);
  // Reading the folder is the slow step, so the title, the busy pointer and the label are set
  // before it and put back after it. The button is hidden at the end, so it cannot start a second
  // load in this window.
  coachFiles_->SetFolder(store::Folders().PhotoFolder);
  viewPhotos_->hide();
  loadingLabel_->hide();
  setWindowTitle("Modify Team Information");
  busy.Set(false);
}

void BBMODIFYTEAMINFO::AssignCoachPhoto() {
  if (!EditedTeam()) return;
  const std::string name = coachFiles_->SelectedName();
  // A name that fails the test, an empty one included, is stored as blank, so assigning with no
  // photo highlighted removes the one the team had.
  store::Managers(Team()).ManagerPhoto = store::IsPictureName(name) ? name.substr(0, kPictureNameLength) : std::string();
  SaveTeamNow();
  DisplayCoach();
}

void BBMODIFYTEAMINFO::DeleteCoachPhoto() {
  if (!EditedTeam()) return;
  store::Managers(Team()).ManagerPhoto = "";
  // The box is cleared directly, not through DisplayCoach, which passes "Coach.jpg" to
  // ShownPictureName along with the stored name.
  coachImage_->Clear();
  SaveTeamNow();
}

void BBMODIFYTEAMINFO::AssignUniform(int k) {
  if (!EditedTeam()) return;
  // No highlighted file stores a blank name, as for the manager's photo.
  const std::string name = uniformFiles_[k]->SelectedName();
  store::Managers(Team()).UniformFiles[k] =
      store::IsPictureName(name) ? name.substr(0, kPictureNameLength) : std::string();
  SaveTeamNow();
  DisplayUniform(k);
}

void BBMODIFYTEAMINFO::DeleteUniform(int k) {
  if (!EditedTeam()) return;
  store::Managers(Team()).UniformFiles[k] = "";
  uniformImages_[k]->Clear();
  SaveTeamNow();
}

void BBMODIFYTEAMINFO::StopVictoryPreview() { platform::CurrentMediaPlayers().SetFile(kVictoryPreview, ""); }

bool BBMODIFYTEAMINFO::SoundNameFits(const std::string& name) {
  // A name of exactly 40 characters fits. A longer one brings up the message here, so callers need
  // only stop on false.
  if (name.size() <= kSongNameLength) return true;
  platform::Tell("Sound files must be 40 characters or less!");
  return false;
}

void BBMODIFYTEAMINFO::TestSound() {
  const QListWidgetItem* item = soundList_->currentItem();
  if (item == nullptr) return;
  const std::string name = platform::FromQString(item->text());
  // The volume is set before the file because no separate play call follows: SetFile is the last
  // step of a preview.
  platform::CurrentMediaPlayers().SetVolume(kVictoryPreview, 100);
  if (store::IsPictureName(name)) {
    platform::CurrentMediaPlayers().SetFile(kVictoryPreview, (store::Folders().SoundFolder / name).string());
  }
}

void BBMODIFYTEAMINFO::AssignVictorySound() {
  const QListWidgetItem* item = soundList_->currentItem();
  if (!EditedTeam() || item == nullptr) return;
  // The name is trimmed before it is measured, so blanks at its ends do not count toward the 40
  // characters.
  const std::string name(platform::Trimmed(platform::FromQString(item->text())));
  if (!SoundNameFits(name) || !store::IsPictureName(name)) return;
  store::Managers(Team()).VictorySong = name;
  songLabel_->setText(Q(name));
}

void BBMODIFYTEAMINFO::PlayVictorySound() {
  if (!EditedTeam()) return;
  // Plays the song stored for the team, not the highlighted one; TestSound does that. A stored
  // name that does not end in .wav or .mp3, in capitals or not, plays nothing and gives no
  // message.
  const std::string name = store::Managers(Team()).VictorySong.Str();
  if (!SoundNameFits(name)) return;
  platform::CurrentMediaPlayers().SetVolume(kVictoryPreview, 100);
  const std::string ending = Ending(name);
  if ((ending == ".WAV" || ending == ".MP3") && store::IsPictureName(name)) {
    platform::CurrentMediaPlayers().SetFile(kVictoryPreview, (store::Folders().SoundFolder / name).string());
  }
}

void BBMODIFYTEAMINFO::DefaultStadiumSounds() {
  constexpr char kQuestion[] = "Set stadium sounds to default sounds?";
  if (!EditedTeam() || !platform::Ask(kQuestion, kQuestion, platform::DialogIcon::Critical)) return;
  gamescreen::InitTeamSounds();
  // setCurrentIndex does not emit activated, so the handler that normally sets SoundEffectIndex
  // and refreshes the boxes does not run. Both are done by hand here, or the boxes would keep
  // showing and editing the effect chosen before.
  effectList_->setCurrentIndex(0);
  TeamInfo().SoundEffectIndex = 0;
  DisplaySound();
  platform::Tell("Stadium Sounds Reset!");
}

}  // namespace zephra::teams
