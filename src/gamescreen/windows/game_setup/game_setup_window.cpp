/*
 * Runs the preferences dialog, which copies the setup record into its controls when shown and
 * copies the controls back as they change or when OK is pressed. The controls are bound to record
 * fields in groups by store phase, and the phase decides when and in which order a group is
 * stored. Activate refreshes the whole window on showing, SaveSettings is the guarded save behind
 * most change handlers, and OnOk stores the rest and hands the choices to the game start steps.
 * The shared loading_ flag silences the guarded handlers while code, not the user, is changing
 * controls. During a game the window can't be closed or cancelled, so OK is the way out.
 */
#include "gamescreen/windows/game_setup/game_setup_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "engine/step/game_weather.h"
#include "game/state.h"
#include "gamescreen/preferences/game_setup.h"
#include "gamescreen/play_calling/game_start.h"
#include "gamescreen/preferences/preference_lists.h"
#include "gamescreen/preferences/preference_rules.h"
#include "gamescreen/preferences/preference_windows.h"
#include "gamescreen/preferences/team_logo.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/windows/game_setup/game_start_steps.h"
#include "gamescreen/windows/game_setup/openers.h"
#include "gamescreen/windows/game_setup/park_choice_frames.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_screen_fit.h"
#include "platform/color_chooser.h"
#include "platform/dialogs.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/controls/qt_folder_file_list.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_text.h"
#include "platform/system_info.h"
#include "shell/main_window.h"
#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

using platform::ToQString;

// StoreSettings turns to one of these two tabs when it refuses to save, so they must match the
// order in which the tabs are built.
constexpr int kChalkboardTab = 1;
constexpr int kGameScreenTab = 0;
constexpr char kTitle[] = "Game Preferences";

// Controls whose change saves the settings.
constexpr std::string_view kSaveOnChange[] = {
    "ScoreboardList", "ScoreboardTeamrRecordsCheck", "ScoreBoardNameList(1)", "ScoreBoardNameList(2)",
    "ScoreboardLOBCheck", "PlayCallBoxType", "PlayCallBoxSizeList", "MainBatterPitcherPhotoSize", "LineupDesign",
    "GameDisplayOptionList", "FullScreenPlayByPlaySizeList", "BuntLocationList",
};

// Controls whose change redraws the fielder samples.
constexpr std::string_view kSampleOnChange[] = {
    "PlayerPhotoList", "FieldersLabelList", "FielderFontBoldCheck", "ChalkBoardIconList", "PlayerBorderStyleList",
    "FontList",
};

// The six boxes of the box score's batting line.
constexpr std::string_view kBattingLineChecks[] = {
    "DTHRCheck", "KandWalkCheck", "FieldingStatsCheck", "BattingAverageCheck", "BatterLobCheck", "BattingOPSCheck",
};

// The Windows versions on which the sound compatibility box was offered.
constexpr std::string_view kCompatibilityVersions[] = {"Windows XP", "Windows 95", "Windows 98", "Windows 2000"};
// Written to the setup record once Activate has handled the compatibility box. A record that
// already carries this value keeps the user's own tick; another value on a listed Windows version
// gets the box switched on.
constexpr std::uint8_t kCompatibilityOffered = 22;

// The extra text is appended to the style sheet as it stands, so it must be complete declarations.
// Both colours are converted from the stored integers by ToQColor.
void Paint(QLabel* label, std::int32_t fore, std::int32_t back, const QString& extra = {}) {
  label->setStyleSheet(QString("color: %1; background-color: %2; %3")
                           .arg(platform::ToQColor(fore).name(), platform::ToQColor(back).name(), extra));
}

// The label index matters for style 3 alone: label 0 then has no border, while label 1 and up get
// the plain one. Any style outside 1 to 3 falls back to the plain border.
QString BorderStyle(int style, int labelIndex) {
  switch (style) {
    case 1:
      return "border: 1px solid black; border-radius: 6px;";
    case 2:
      return "border: 1px solid black; border-radius: 14px;";
    case 3:
      return labelIndex == 0 ? "border: none;" : "border: 1px solid black;";
    default:
      return "border: 1px solid black;";
  }
}

}  // namespace

// The order matters: the tabs must exist before lists are filled and settings bound, because both
// look controls up by object name, and the handlers are connected last so that filling the lists
// sets none of them off.
BBGAMESETUP::BBGAMESETUP(QWidget* parent) : QDialog(parent) {
  setObjectName("BBGAMESETUP");
  setWindowTitle(kTitle);
  loading_ = true;
  BuildTabs();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  layout->addWidget(ManagerFrames());

  FillLists();
  BindSettings();
  ConnectHandlers();
  // The frames and labels start blank; ShowManagers gives them their texts once the window is
  // shown and the state of the game is known.
  for (const auto& [side, frame] : managerFrames_) frame->setTitle({});
  for (const auto& [side, label] : teamLabels_) label->clear();
  gameFolder_->clear();
  platform::ResizeWithinScreen(*this, {1180, 800});
  loading_ = false;
}

// Each table entry names its control. A name that finds neither a combo box nor a list widget is
// passed over without a message, because both casts then give null.
void BBGAMESETUP::FillLists() {
  for (const PreferenceList& list : PreferenceLists()) {
    QWidget* control = findChild<QWidget*>(ToQString(list.Control));
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      platform::FillList(combo, list.Items);
    } else if (auto* items = qobject_cast<QListWidget*>(control)) {
      platform::FillList(items, list.Items);
    }
  }
  platform::FillList(voices_, ListSpeechVoices());
}

// The phase's numeric value is the index into groups_, so a new StorePhase needs a slot there too.
platform::BoundControls& BBGAMESETUP::Group(StorePhase phase) { return groups_[static_cast<std::size_t>(phase)]; }

QWidget* BBGAMESETUP::Control(std::string_view name) const { return findChild<QWidget*>(ToQString(name)); }

// Ties controls to record fields without copying any value yet; ShowSettings and the Store calls
// do the copying. A field's group is chosen by the phase in its table entry, so moving a setting
// to another moment of saving is a table change.
void BBGAMESETUP::BindSettings() {
  for (const ControlBinding& b : ControlBindings()) Group(b.Phase).Bind(this, b.Control, b.Field);
  for (const ItemListBinding& b : ItemListBindings()) {
    Group(b.Phase).BindItems(findChild<QListWidget*>(ToQString(b.Control)), b.Items, b.SelectedValue);
  }
  for (const OptionGroupBinding& b : OptionGroupBindings()) {
    // The buttons are collected in index order, 0 to Count - 1, so a button's place in the vector
    // matches its index in the control name.
    std::vector<QAbstractButton*> options;
    for (int i = 0; i < b.Count; ++i) options.push_back(platform::FindControl<QAbstractButton>(this, b.Control, i));
    Group(b.Phase).BindOptions(std::move(options), b.Field);
  }
}

void BBGAMESETUP::ConnectHandlers() {
  // The flag is tested when the signal arrives, not when it is connected, so one connection serves
  // both loading and normal use.
  auto unlessLoading = [this](auto handler) {
    return [this, handler] {
      if (!loading_) handler();
    };
  };
  for (const ControlBinding& b : ControlBindings()) {
    // Changes in an AtOnce control reach the setup record straight away but not the file; the next
    // save of the record writes them. Storing takes the whole group, not just the changed control.
    if (b.Phase == StorePhase::AtOnce) {
      platform::OnChange(Control(b.Control), unlessLoading([this] { Group(StorePhase::AtOnce).Store(); }));
    } else if (b.Phase == StorePhase::OwnThenSave) {
      // The group is stored before SaveSettings because that call can return without storing
      // anything, or stop at a failed check before it reaches this group. The change is then at
      // least in the record.
      platform::OnChange(Control(b.Control), unlessLoading([this] {
                           Group(StorePhase::OwnThenSave).Store();
                           SaveSettings();
                         }));
    }
  }
  for (const OptionGroupBinding& b : OptionGroupBindings()) {
    // Option groups of other phases get no handler here and wait for a full store or for OK.
    if (b.Phase != StorePhase::AtOnce) continue;
    for (int i = 0; i < b.Count; ++i) {
      platform::OnChange(platform::FindControl<QWidget>(this, b.Control, i),
                         unlessLoading([this] { Group(StorePhase::AtOnce).Store(); }));
    }
  }
  for (std::string_view name : kSaveOnChange) {
    platform::OnChange(Control(name), unlessLoading([this] { SaveSettings(); }));
  }
  for (std::string_view name : kSampleOnChange) {
    platform::OnChange(Control(name), unlessLoading([this] { DisplaySampleFielders(); }));
  }
  for (std::string_view name : kBattingLineChecks) {
    platform::OnChange(Control(name), unlessLoading([this] { ShowBattingNote(); }));
  }
  platform::OnChange(Control("FontSizeList"), unlessLoading([this] { ShowSamples(); }));
  // Works one way: ticking the recap also ticks the inning wrap, but clearing the recap leaves the
  // wrap as it is.
  platform::OnChange(Control("NarratorInningRecapCheck"), unlessLoading([this] {
                       if (findChild<QCheckBox*>("NarratorInningRecapCheck")->isChecked()) {
                         findChild<QCheckBox*>("InningWrapCheck")->setChecked(true);
                       }
                     }));
  // Ticking one of the two boxes clears the other, except in an internet game. The pair of
  // handlers can't chase each other, since the clearing leaves the second box unticked and its
  // handler then does nothing.
  platform::OnChange(bothOffenses_, unlessLoading([this] {
                       if (bothOffenses_->isChecked() && !IsInternetGame()) bothDefenses_->setChecked(false);
                     }));
  platform::OnChange(bothDefenses_, unlessLoading([this] {
                       if (bothDefenses_->isChecked() && !IsInternetGame()) bothOffenses_->setChecked(false);
                     }));
  for (int side = 1; side <= 2; ++side) {
    platform::OnChange(humanOptions_(side), unlessLoading([this, side] { OnManagerChoice(side); }));
    platform::OnChange(computerOptions_(side), unlessLoading([this, side] { OnManagerChoice(side); }));
  }
  // An index of -1 means no era is selected, which isn't a choice to pass on.
  platform::OnChange(gameEras_, unlessLoading([this] {
                       if (gameEras_->currentIndex() >= 0) ChooseGameEra(gameEras_->currentIndex());
                     }));
  platform::OnChange(Control("StandingsMagicList"), unlessLoading([this] { OnStandingsMagic(); }));
  platform::OnChange(Control("OpeningFontList"), unlessLoading([this] { OnOpeningFont(); }));
  connect(screenName_, &QLineEdit::textChanged, this, [this] { ShowScreenNameColor(); });
  connect(phraseFiles_, &QListWidget::itemDoubleClicked, this, [this] { OnPhraseFile(); });
  for (const ColorBinding& binding : ColorBindings()) {
    // The handler keeps a reference to the table entry, not a copy, so the entries behind
    // ColorBindings must outlive this window.
    connect(findChild<QPushButton*>(ToQString(binding.Control)), &QPushButton::clicked, this,
            [this, &binding] { ChooseColor(binding); });
  }
  // This button and the next set the same three lists and differ in the first two: index 1 here,
  // index 0 there. Each list change runs that control's own handlers, if it has any.
  connect(findChild<QPushButton*>("AlwaysCommand"), &QPushButton::clicked, this, [this] {
    findChild<QComboBox*>("BasesEmptyList")->setCurrentIndex(1);
    findChild<QComboBox*>("RunnersOnList")->setCurrentIndex(1);
    findChild<QComboBox*>("ScoreWithin")->setCurrentIndex(0);
  });
  connect(findChild<QPushButton*>("NeverCommand"), &QPushButton::clicked, this, [this] {
    findChild<QComboBox*>("BasesEmptyList")->setCurrentIndex(0);
    findChild<QComboBox*>("RunnersOnList")->setCurrentIndex(0);
    findChild<QComboBox*>("ScoreWithin")->setCurrentIndex(0);
  });
  connect(findChild<QPushButton*>("BatterPitcherDisplayCommand"), &QPushButton::clicked, this, [this] {
    ShowBBBatterPitcherDisplay();
    SaveSettings();
  });
  connect(findChild<QPushButton*>("CustomSoundsCommand"), &QPushButton::clicked, this, [] { ShowBbSoundCustom(); });
  connect(findChild<QPushButton*>("DefaultAllGamePreferencesCommand"), &QPushButton::clicked, this,
          [this] { OnDefaultAll(); });
  connect(okButton_, &QPushButton::clicked, this, [this] { OnOk(); });
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. Skipping them keeps choices the user has not yet confirmed from being overwritten by
// Activate.
void BBGAMESETUP::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

// Refreshes the window from the setup record and the game on every showing by the program. Nearly
// all of it runs with loading_ set, so that putting values into controls isn't taken for the
// user's changes.
void BBGAMESETUP::Activate() {
  raise();
  setEnabled(true);
  loading_ = true;
  PrepareSideManagers();
  // Comes before ShowSettings so that the controls are filled from the repaired record. It takes
  // the number of voices, so the voice list must already have been filled by the constructor.
  RepairPreferenceRanges(voices_->count());
  ShowSettings();
  game::GameState& g = game::Game();
  // A temperature below zero is what triggers setting the weather, so a game whose temperature is
  // 0 or more keeps its weather when the window is shown again.
  if (g.GameInProgress && g.Weather.Temperature < 0) engine::SetGameWeather();
  gameFolder_->setText(" Game Folder: " + QString::fromLocal8Bit(store::Folders().ProgramFolder.string()) + " ");
  gameFolder_->setToolTip(gameFolder_->text());
  parks_->Activate();
  store::SetupRecord& r = store::Setup();
  const std::string version = platform::SystemVersionName();
  const bool oldWindows = std::ranges::find(kCompatibilityVersions, version) != std::end(kCompatibilityVersions);
  compatibilityMode_->setVisible(oldWindows);
  // Three cases: on an unlisted version the mode is forced to 0; on a listed one without the
  // marker it is set to 1; on a listed one with the marker the stored choice stands.
  if (!oldWindows) {
    r.SoundVideoCompatibilityMode = 0;
  } else if (r.CompatibilityModeMarker != kCompatibilityOffered) {
    r.SoundVideoCompatibilityMode = 1;
  }
  r.CompatibilityModeMarker = kCompatibilityOffered;
  compatibilityMode_->setChecked(r.SoundVideoCompatibilityMode == 1);
  SelectPhraseFile();
  ShowManagers();
  PrepareGameFlags();
  {
    // An era number past the end of the list shows as no selection. With 4 eras listed, choice 3
    // selects the last and choice 4 gives -1, in which case OnOk goes back to GameEraChoice. The
    // blocker keeps this from counting as a choice of era.
    const QSignalBlocker blocker(gameEras_);
    gameEras_->setCurrentIndex(GameEraChoice() < gameEras_->count() ? GameEraChoice() : -1);
  }
  gameEras_->setEnabled(GameEraChangeable());
  tabs_->setVisible(true);
  // Saves just once per edition: the year is put in the record first, so later showings find it
  // equal and skip this write.
  if (r.GamePrefsEditionSeen != store::EditionYear) {
    r.GamePrefsEditionSeen = store::EditionYear;
    try {
      store::SaveSetupFile();
    } catch (const store::FileError& error) {
      platform::CurrentDialogs().ShowMessage(error.what(), kTitle);
    }
  }
  // Must be cleared before the call below, because SaveSettings returns at once while loading_ is
  // set.
  loading_ = false;
  SaveSettings();
}

void BBGAMESETUP::ShowSettings() {
  // The earlier value is put back at the end rather than false, so that when Activate calls this
  // the rest of Activate still runs as loading.
  const bool wasLoading = std::exchange(loading_, true);
  for (const platform::BoundControls& group : groups_) group.Show();
  {
    const QSignalBlocker blocker(screenName_);
    screenName_->setText(ToQString(store::Setup().ScreenName.Str()));
  }
  ShowScreenNameColor();
  ShowBattingNote();
  ShowSamples();
  loading_ = wasLoading;
}

// Draws from the setup record, except for the play-by-play font size, which comes from the list
// itself. Changes to the other settings must therefore be stored before the samples are drawn.
void BBGAMESETUP::ShowSamples() {
  const store::SetupRecord& r = store::Setup();
  // List index 0 stands for 6 points, so index 4 gives 10. With nothing selected the index is -1
  // and the sum 5, which the lower bound below raises to 6.
  const int pbpPoints = findChild<QComboBox*>("FontSizeList")->currentIndex() + 6;
  Paint(pbpSample_, r.PlayByPlayTextColor, r.PlayByPlayBackColor);
  QFont font = pbpSample_->font();
  font.setPointSize(std::max(6, pbpPoints));
  pbpSample_->setFont(font);
  Paint(scoreboardSample_, r.ScoreboardTextColor, r.ScoreboardBackColor);
  const std::int32_t reportColors[] = {r.ReportTextColor1, r.ReportBackColor1, r.ReportTextColor2, r.ReportBackColor2};
  // Swatches are numbered from 1, the colour array from 0. Swatch 3 takes reportColors[2], the
  // second text colour, so the array order must follow the swatch numbers.
  for (const auto& [i, swatch] : reportSwatches_) {
    swatch->setStyleSheet("border: 1px solid gray; background-color: " +
                          platform::ToQColor(reportColors[i - 1]).name() + ";");
  }
  const QString caption = ToQString(SampleFielderCaption());
  for (const auto& [i, label] : samplePlayerLabels_) {
    label->setText(caption);
    QFont labelFont = label->font();
    labelFont.setPointSize(SampleFielderPoints());
    labelFont.setBold(r.FielderFontBold == 1);
    label->setFont(labelFont);
    label->setStyleSheet("background-color: white; padding: 2px; " + BorderStyle(r.PlayerBorderStyleChoice, i));
  }
  photoSample_->setText(ToQString(SamplePhotoCaption()));
  chalkboardSample_->setText(ToQString(SampleChalkboardCaption()));
  // Later declarations win in a style sheet, so if both flags are set the 5px corners replace the
  // 16px ones.
  QString shape = "border: 2px solid white; color: white; background-color: #205020;";
  if (r.ChalkBoardIconCircle != 0) shape += " border-radius: 16px;";
  if (r.ChalkBoardIconSquare != 0) shape += " border-radius: 5px;";
  chalkboardSample_->setStyleSheet(shape);
}

void BBGAMESETUP::ShowBattingNote() {
  int checked = 0;
  // Each ticked box adds 1, so TooManyBattingCategories gets a count from 0 to 6.
  for (std::string_view name : kBattingLineChecks) checked += findChild<QCheckBox*>(ToQString(name))->isChecked();
  battingNote_->setVisible(TooManyBattingCategories(checked));
}

// The red background marks a name that IsDefaultScreenName still recognises as the default. It
// follows the text as it is typed; the name itself is stored by OnOk.
void BBGAMESETUP::ShowScreenNameColor() {
  const bool unchanged = IsDefaultScreenName(platform::FromQString(screenName_->text()));
  screenName_->setStyleSheet(unchanged ? "background-color: #ff4040;" : "background-color: white;");
}

void BBGAMESETUP::SelectPhraseFile() {
  phraseFiles_->SetFolder(store::Folders().ProgramFolder);
  const std::string chosen = store::Setup().PhraseFileName.Str();
  const QSignalBlocker blocker(phraseFiles_);
  // Names are compared without regard to case, and the first match from the bottom is selected. If
  // no file matches, the row is left as SetFolder left it.
  for (int row = phraseFiles_->count() - 1; row >= 0; --row) {
    if (store::SameIgnoringCase(phraseFiles_->item(row)->text().toLocal8Bit().toStdString(), chosen)) {
      phraseFiles_->setCurrentRow(row);
      break;
    }
  }
}

// During a game each side shows its team, colours and logo; outside one the frames are hidden and
// the labels read Road and Home. Sides count from 1, the visitors, to 2, the home team.
void BBGAMESETUP::ShowManagers() {
  const game::GameState& g = game::Game();
  const bool internet = IsInternetGame();
  okButton_->setText(g.GameInProgress ? "Play!" : "Ok");
  for (int side = 1; side <= 2; ++side) {
    QGroupBox* frame = managerFrames_(side);
    QLabel* label = teamLabels_(side);
    frame->setTitle({});
    frame->setEnabled(g.GameInProgress);
    if (g.GameInProgress) {
      const int team = store::Sides().SideTeam[side];
      // The number is checked before it is used to fetch a team. If it is out of range, team 1
      // supplies a record for the colours and the city text stays empty.
      const bool known = team >= 1 && team <= store::kMaxTeamNumber;
      const store::TeamRecord& club = store::Teams(known ? team : 1);
      label->setText(known ? ToQString(club.City.Str()) : QString());
      Paint(label, club.HomeForeColor, club.HomeBackColor);
      DisplayTeamImage(side);
      frame->setVisible(!internet);
    } else {
      label->setText(side == 1 ? "Road" : "Home");
      Paint(label, 0, 16777215);
      teamImages_(side)->hide();
      frame->setTitle("Manager");
      frame->hide();
    }
    const bool computer = g.SideManagerType[side] == game::ManagerType::Computer;
    // Blocking both buttons keeps OnManagerChoice from treating the stored manager as a new choice
    // and clearing the two boxes for managing both sides.
    const QSignalBlocker human(humanOptions_(side));
    const QSignalBlocker machine(computerOptions_(side));
    (computer ? computerOptions_(side) : humanOptions_(side))->setChecked(true);
  }
  if (internet) {
    bothOffenses_->setChecked(false);
    bothDefenses_->setChecked(false);
  }
  bothOffenses_->setEnabled(!internet);
  bothDefenses_->setEnabled(!internet);
}

void BBGAMESETUP::DisplayTeamImage(int side) {
  platform::PictureBox* image = teamImages_(side);
  if (image == nullptr) return;
  const std::optional<std::filesystem::path> logo = TeamLogoFile(side);
  // The picture shows only if a logo file was found and also loads; the file isn't tried when
  // there is none.
  image->setVisible(logo && image->Load(*logo));
}

void BBGAMESETUP::DisplayPark(store::ParkPhotoKind kind) { parks_->DisplayPark(kind); }
void BBGAMESETUP::DisplayDefaultPark() { parks_->DisplayDefaultPark(); }
void BBGAMESETUP::DisplayPossibleDefaultPark() { parks_->DisplayPossibleDefaultPark(); }

// True in inning 1 of a game while either of the two fielder counts is still 0. SaveSettings holds
// back its saves for as long as this lasts.
bool BBGAMESETUP::FirstInningWithoutFielders() const {
  const game::GameState& g = game::Game();
  return g.GameInProgress && g.Counts.Inning == 1 && (g.Counts.Fielders(1, 1) == 0 || g.Counts.Fielders(1, 2) == 0);
}

// Returns true when it holds back, since nothing has failed; true therefore doesn't prove that
// anything was written. OnOk calls StoreSettings directly to get past both conditions.
bool BBGAMESETUP::SaveSettings() {
  if (loading_ || FirstInningWithoutFielders()) return true;
  return StoreSettings();
}

// Stores the groups in a fixed order with two checks between them. A failed check returns false
// with the earlier groups already in the record: too many chalkboard icons, for example, leaves
// BeforeLimit and ChalkboardIcons stored, AfterLimit and later groups untouched, and the file
// unwritten.
bool BBGAMESETUP::StoreSettings() {
  Group(StorePhase::BeforeLimit).Store();
  // A setting changed elsewhere closes the new-picture chooser.
  parks_->HideNewImageFrame();
  // Stored ahead of the limit check, which is handed no controls to look at.
  Group(StorePhase::ChalkboardIcons).Store();
  if (ChalkboardIconsOverLimit()) {
    tabs_->setCurrentIndex(kChalkboardTab);
    return false;
  }
  Group(StorePhase::AfterLimit).Store();
  // A negative index means that no name is selected in the list, and the tab that holds it is
  // brought forward.
  if (findChild<QComboBox*>("ScoreBoardNameList(1)")->currentIndex() < 0) {
    tabs_->setCurrentIndex(kGameScreenTab);
    return false;
  }
  Group(StorePhase::Remaining).Store();
  Group(StorePhase::OwnThenSave).Store();
  Group(StorePhase::AtOnce).Store();
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), kTitle);
    return false;
  }
  // Reads the file back after a successful write, so the record continues from what was saved. It
  // is not reached after a failed write, which would otherwise replace the new values with the old
  // file's.
  store::LoadSetupFile();
  return true;
}

// Saving comes first because ShowSamples reads the record, not the controls.
void BBGAMESETUP::DisplaySampleFielders() {
  SaveSettings();
  ShowSamples();
}

void BBGAMESETUP::ChooseColor(const ColorBinding& binding) {
  const QString caption = findChild<QPushButton*>(ToQString(binding.Control))->text();
  const std::optional<std::int32_t> chosen =
      platform::CurrentColorChooser().ChooseColor(binding.Field.Read(), platform::FromQString(caption));
  // Cancelling the chooser leaves the record, the file and the samples as they were.
  if (!chosen) return;
  binding.Field.Write(*chosen);
  switch (binding.Kind) {
    // The colour stays in the record and reaches the file with the next save.
    case ColorKind::PlayByPlay:
      break;
    case ColorKind::Scoreboard:
      SaveSettings();
      break;
    case ColorKind::Report:
    case ColorKind::OpeningMenu:
      // Writes the file directly instead of through SaveSettings, so the colour is saved even
      // while SaveSettings holds back. Other controls with pending changes are not stored by this.
      try {
        store::SaveSetupFile();
      } catch (const store::FileError& error) {
        platform::CurrentDialogs().ShowMessage(error.what(), kTitle);
      }
      if (binding.Kind == ColorKind::OpeningMenu && !game::Game().GameInProgress) {
        // The block is set for this one button and lifted for the other opening menu colours, and
        // it must be decided before the news is set and painted.
        store::Screen().RefreshBlocked = binding.Control == "ColorCommand(9)";
        shell::SetNews();
        shell::PaintNews();
      }
      break;
  }
  ShowSamples();
}

void BBGAMESETUP::OnManagerChoice(int side) {
  if (IsInternetGame()) return;
  // Both buttons of a side lead here, so the outcome is read from the computer button rather than
  // from which one signalled. A computer manager rules out one user managing both offenses or both
  // defenses, hence the clearing and disabling.
  if (computerOptions_(side)->isChecked()) {
    bothOffenses_->setChecked(false);
    bothDefenses_->setChecked(false);
    bothOffenses_->setEnabled(false);
    bothDefenses_->setEnabled(false);
  } else {
    bothOffenses_->setEnabled(true);
    bothDefenses_->setEnabled(true);
  }
}

void BBGAMESETUP::OnStandingsMagic() {
  // During a game nothing is stored or redrawn here, as the news display belongs to the time
  // outside a game.
  if (game::Game().GameInProgress) return;
  const int index = findChild<QComboBox*>("StandingsMagicList")->currentIndex();
  if (index >= 0) store::Setup().StandingsMagicChoice = static_cast<std::uint8_t>(index);
  store::Screen().RefreshBlocked = false;
  shell::SetNews();
  shell::PaintNews();
}

void BBGAMESETUP::OnOpeningFont() {
  const int index = findChild<QComboBox*>("OpeningFontList")->currentIndex();
  // Unlike the standings choice, the font is stored and saved during a game as well; just the
  // repainting is left out.
  if (index >= 0) store::Setup().OpeningFontChoice = static_cast<std::int16_t>(index);
  if (!game::Game().GameInProgress) {
    store::Screen().RefreshBlocked = false;
    shell::PaintNews();
    shell::SetNews();
  }
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), kTitle);
  }
}

void BBGAMESETUP::OnPhraseFile() {
  const std::string file = phraseFiles_->SelectedName();
  // A double-click with no selected name does nothing, and neither does answering no to the
  // question below.
  if (file.empty()) return;
  if (!platform::CurrentDialogs().AskYesNo("Change play-by-play file to " + file + "?", "Play-By-Play File")) return;
  store::Setup().PhraseFileName.Set(file);
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), kTitle);
  }
  // Runs even if the save failed, because the record already names the new file and the phrases in
  // use should match it.
  narration::LoadPlayPhrases();
}

void BBGAMESETUP::OnDefaultAll() {
  if (!platform::CurrentDialogs().AskYesNo("Reset All Game Preferences To Original Settings?", kTitle)) return;
  const PreferencesReset reset = ResetGamePreferences();
  // The phrases are reloaded only when the reset reports a new phrase file. If the reset was not
  // saved the news is left alone, but the controls are refreshed in every case.
  if (reset == PreferencesReset::SavedNewPhraseFile) narration::LoadPlayPhrases();
  if (reset != PreferencesReset::NotSaved) {
    shell::SetNews();
    shell::PaintNews();
  }
  ShowSettings();
  SelectPhraseFile();
  parks_->DisplayDefaultPark();
}

// Stores in stages and returns early, with the window still open, if managing the sides, storing
// the settings or readying the game window fails. What earlier stages put in the record stays
// there.
void BBGAMESETUP::OnOk() {
  ResetGameDisplay();
  GameSetupChoices choices;
  choices.ParkKind = parks_->ChosenKind();
  // With no era selected the current one is passed on, so the choices never carry -1 from the
  // list.
  choices.GameEra = gameEras_->currentIndex() >= 0 ? gameEras_->currentIndex() : GameEraChoice();
  choices.VisitorsByComputer = computerOptions_(1)->isChecked();
  choices.HomeByComputer = computerOptions_(2)->isChecked();
  ConfirmGameSetup(choices);
  // Opening the league again may read the setup file again: the controls
  // only this button stores are stored after it.
  Group(StorePhase::ByOk).Store();
  store::Setup().ScreenName.Set(ScreenNameToStore(platform::FromQString(screenName_->text())));
  // In an internet game these controls are not stored, so their fields keep the values they had.
  if (!IsInternetGame()) Group(StorePhase::ByOkOutsideInternet).Store();
  loading_ = false;
  // Asked only for a game that is in progress but not yet under way; a false result keeps the
  // window open.
  if (game::Game().GameInProgress && !game::Game().GameUnderWay && !ManageSidesForGame()) return;
  // A game resumed under way is set up by this "Play!" as well, its rosters
  // as saved: the game window's next activation goes on to the next call
  // instead of showing the preferences again.
  if (game::Game().GameInProgress && !Screen().PregameSetupDone) MarkGameSetUp();
  // Too many chalkboard parts, or no visitors' scoreboard name: the window
  // stays open on the tab to mend, and nothing is saved. The user's OK
  // stores what the window shows even before a game's lineups stand, when
  // the saves of its changes and showings wait.
  if (!StoreSettings()) return;
  // Outside a game the file is written and read back once more. During a game the window is hidden
  // only after ReadyGameWindow succeeds.
  if (!game::Game().GameInProgress) {
    try {
      store::SaveSetupFile();
    } catch (const store::FileError& error) {
      platform::CurrentDialogs().ShowMessage(error.what(), kTitle);
    }
    store::LoadSetupFile();
  } else if (!ReadyGameWindow()) {
    return;
  }
  hide();
}

// Returns true, with a beep, if a game is in progress. OnOk isn't affected, because it uses hide
// and goes through neither closeEvent nor reject.
bool BBGAMESETUP::RefuseClose() {
  if (!game::Game().GameInProgress) return false;
  QApplication::beep();
  return true;
}

void BBGAMESETUP::closeEvent(QCloseEvent* event) {
  if (RefuseClose()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Escape reaches a QDialog through reject, not closeEvent, so the refusal has to be made here too.
void BBGAMESETUP::reject() {
  if (!RefuseClose()) QDialog::reject();
}

// Outside a game: the preferences alone, over the window that opened them.
// While they show, the scheduled-games run sees them open and stops.
void OpenBBGAMESETUP() { OpenBBGAMESETUP(-1); }

// A negative tab leaves the dialog on the tab it opens with. The dialog lives on the stack, so its
// controls are gone after this returns and only what was stored remains.
void OpenBBGAMESETUP(int tab) {
  BBGAMESETUP setup(QApplication::activeWindow());
  if (tab >= 0) setup.findChild<QTabWidget*>("PreferenceTabs")->setCurrentIndex(tab);
  // The visibility service answers true while the dialog runs, and afterwards the previous
  // function is put back rather than a fixed one, so whatever was installed before keeps working.
  bool (*const visible)() = std::exchange(ScreenServiceTable().GameSetupVisible, [] { return true; });
  platform::RunModal(&setup);
  ScreenServiceTable().GameSetupVisible = visible;
}

}  // namespace zephra::gamescreen
