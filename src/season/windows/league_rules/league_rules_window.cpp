/*
 * Runs the league rules window: one dialog, built once and shown again for whichever league is
 * open. Activate fills the controls from the stored records at each showing. Some controls write
 * to the rules record as soon as they change; the rest, and the texts for season length, value
 * minimum and league name, wait for SaveRules. Save and Cancel both open the league again and hide
 * the window. Controls are found by object name, so the names given in the tabs must agree with
 * the bindings, tips and lock lists.
 */
#include "season/windows/league_rules/league_rules_window.h"
#include "season/windows/league_rules/league_rules_lists.h"
#include "season/windows/league_rules/league_rules_tips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "game/state.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "season/rules/quick_setup.h"
#include "season/rules/rules_bindings.h"
#include "season/rules/rules_text_fields.h"
#include "season/windows/openers.h"
#include "store/files/file_layer.h"
#include "store/league/address_book.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "teams/league_tools/photos/player_photos.h"

namespace zephra::season {

namespace {

// Written to RulesWindowMarker when the window first opens on a league. A record holding another
// value starts on tab 0.
constexpr std::uint8_t kWindowOpenedMark = 123;

// A tab page in a scroll area, so the window can be made smaller than its widest page.
QWidget* Scrolled(QWidget* page) {
  auto* area = new QScrollArea();
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  rules_lists::WrapLongCaptions(page);
  area->setWidget(page);
  return area;
}
// Must equal the number of addTab calls in the constructor. Activate shows tab 0 for a stored
// number at or above it.
constexpr int kTabCount = 8;

store::LeagueRulesRecord& Rules() { return store::League().LeagueRules; }

// The controls locked while a game is under way.
constexpr const char* kLockedInGame[] = {
    "LeftRightCheck", "LHpitcherBoostCheck", "USEDHcheck(1)", "USEDHcheck(2)", "USEINTERLEAGUEDHCheck", "AbPaList",
    "RosterLimitList", "SeptRosterLimitList", "OptionList", "UseDailyCheck", "UseTransactionDatesCheck",
    "UsageExceptionAbText", "UsageExceptionOPSText", "UsageExceptionIpText", "UsageExceptionWhipText",
    "BatUsageList(0)", "BatUsageList(1)", "BatPenaltyList(0)", "BatPenaltyList(1)", "PitchingUsageList(0)",
    "PitchingUsageList(1)", "PitchingPenaltyList(0)", "PitchingPenaltyList(1)"};
// The controls the remote side of an internet game takes from the host.
constexpr const char* kHostRules[] = {"ClockList", "SHOWCHANCECheck", "SHOWSTEALCheck", "BullpenCheck",
                                      "DisplayPitchCountsCheck"};

}  // namespace

// Creates the controls and their connections only; the values come later, in Activate. The order
// of the addTab calls is the numbering that Open and RulesTab use, from Quick Setup at 0 to Manual
// Entry at 7.
BBRULESFORM::BBRULESFORM(QWidget* parent) : QDialog(parent) {
  setObjectName("BBRULESFORM");
  auto* layout = new QVBoxLayout(this);
  UserCreatedLabel = new QLabel(" User Created League ", this);
  UserCreatedLabel->setObjectName("UserCreatedLabel");
  layout->addWidget(UserCreatedLabel);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  SSTab1->addTab(Scrolled(BuildQuickSetupTab()), "Quick Setup");
  SSTab1->addTab(Scrolled(BuildGeneralTab()), "General");
  SSTab1->addTab(Scrolled(BuildRostersTab()), "Rosters");
  SSTab1->addTab(Scrolled(BuildUsageTab()), "Usage");
  SSTab1->addTab(Scrolled(BuildMiscTab()), "Misc");
  SSTab1->addTab(Scrolled(BuildQuickPlayTab()), "Quick Play");
  SSTab1->addTab(Scrolled(BuildInfoTab()), "Info");
  SSTab1->addTab(Scrolled(BuildManualEntryTab()), "Manual Entry");
  layout->addWidget(SSTab1, 1);
  auto* buttons = new QHBoxLayout();
  auto* save = new QPushButton("Save", this);
  save->setObjectName("SaveCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, [this] { SaveRules(); });
  connect(cancel, &QPushButton::clicked, this, [this] { CancelCommand_Click(); });
  connect(SSTab1, &QTabWidget::tabBarClicked, this, [this](int tab) { SSTab1_Click(tab); });
  // This call and BindControls look controls up by name below the window, so they must follow the
  // last addTab.
  rules_lists::SetRuleTips(this);
  BindControls();
}

// Splits the bound controls into two sets, those stored as soon as they change and those stored on
// Save, then connects the handlers of the separate controls.
void BBRULESFORM::BindControls() {
  for (const RuleBinding& b : RuleBindings()) {
    (b.When == RuleStore::Click ? clickControls_ : saveControls_).Bind(this, b.Control, b.Field);
  }
  std::vector<QAbstractButton*> sacrifice = {findChild<QRadioButton*>("SacrificeOption(0)"),
                                             findChild<QRadioButton*>("SacrificeOption(1)")};
  // The position in the vector is the value: a stored 1 selects the second option, and other
  // stored numbers show the first.
  clickControls_.BindOptions(sacrifice,
                             {[] { return Rules().SacrificeRule == 1 ? 1 : 0; },
                              [](int v) { Rules().SacrificeRule = static_cast<std::uint8_t>(v == 1 ? 1 : 0); }});
  clickControls_.BindItems(findChild<QListWidget*>("BatterMilestoneList"), BatterMilestoneItems(), 255);
  clickControls_.BindItems(findChild<QListWidget*>("PitcherMilestoneList"), PitcherMilestoneItems(), 255);
  // The sacrifice options and milestone lists were bound by hand above, so they get their change
  // handler here. A change in one of them runs Store for the whole click set.
  for (QWidget* control : findChildren<QWidget*>()) {
    const bool click = control->objectName() == "SacrificeOption(0)" || control->objectName() == "SacrificeOption(1)" ||
                       control->objectName().endsWith("MilestoneList");
    if (click) platform::OnChange(control, [this] { clickControls_.Store(); });
  }
  for (const RuleBinding& b : RuleBindings()) {
    if (b.When != RuleStore::Click) continue;
    platform::OnChange(findChild<QWidget*>(platform::ToQString(b.Control)), [this] { clickControls_.Store(); });
  }
  // These handlers run only when a value changes. Activate therefore sets the same enabled states
  // itself, for the case where the value to show equals the one already there.
  connect(UseDailyCheck, &QCheckBox::toggled, this, [this](bool on) { SuspensionCheck->setEnabled(!on); });
  connect(AllowManualEntryCheck, &QCheckBox::toggled, this, [this](bool on) { ManualEntryStartCheck->setEnabled(on); });
  connect(SalaryValueList, &QComboBox::currentIndexChanged, this, [this](int i) { OqsMinText->setEnabled(i == 0); });
  connect(TeamList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { TeamList_Click(false, TeamList->row(item)); });
  connect(PauseTeamList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { TeamList_Click(true, PauseTeamList->row(item)); });
  connect(findChild<QPushButton*>("SelectAllTeamsFavoriteCommand"), &QPushButton::clicked, this,
          [this] { SelectAllTeams_Click(false, true); });
  connect(findChild<QPushButton*>("ClearFavoriteTeamSelectionCommand"), &QPushButton::clicked, this,
          [this] { SelectAllTeams_Click(false, false); });
  connect(TurnOffGMCommand, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(TurnOnGMCommand, &QPushButton::clicked, this, [this] { TurnOnAllComputerGMs_Click(); });
  connect(findChild<QPushButton*>("AboutGeneralManagerCommand"), &QPushButton::clicked, this,
          [this] { AboutGeneralManagerCommand_Click(); });
  connect(findChild<QPushButton*>("AssignLogoCommand"), &QPushButton::clicked, this, [this] { AssignLogo_Click(); });
  connect(findChild<QPushButton*>("DeleteLogoCommand"), &QPushButton::clicked, this, [this] { DeleteLogo_Click(); });
  connect(LogoFileList, &QListWidget::currentTextChanged, this, [this](const QString& name) {
    const QString upper = name.toUpper();
    const QString path = platform::ToQString((store::Folders().LogoFolder / name.toStdString()).string());
    const bool picture = upper.endsWith(".JPG") || upper.endsWith(".BMP") || upper.endsWith(".GIF") || upper.endsWith(".WMF");
    QPixmap preview;
    if (picture && QFileInfo(path).size() >= 20 && preview.load(path)) {
      LogoImage->setPixmap(preview);
    } else {
      LogoImage->clear();
    }
  });
  auto pitchByPitch = [this](int inning) {
    findChild<QComboBox*>("BasesEmptyList")->setCurrentIndex(inning);
    findChild<QComboBox*>("RunnersOnList")->setCurrentIndex(inning);
    findChild<QComboBox*>("ScoreWithin")->setCurrentIndex(0);
  };
  connect(findChild<QPushButton*>("AlwaysPitchCommand"), &QPushButton::clicked, this, [pitchByPitch] { pitchByPitch(1); });
  connect(findChild<QPushButton*>("NeverPitchCommand"), &QPushButton::clicked, this, [pitchByPitch] { pitchByPitch(0); });
}

// The tab waits in openOnTab_ because Activate, run by the show event, is what picks it up. It
// must be set before the window is shown.
void BBRULESFORM::Open(int tab) {
  openOnTab_ = tab;
  platform::RunModal(this);
}

void BBRULESFORM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

// Reads the records anew at each showing, since the window object outlives a change of league and
// the end of a game. The filling_ flag stays up to the end so that putting the stored limits into
// their boxes does not make StoreExemption write them back.
void BBRULESFORM::Activate() {
  filling_ = true;
  game::GameState& g = game::Game();
  store::LeagueRulesRecord& r = Rules();
  // A tab of 0 or more replaces the stored one for this showing, while -1 keeps the league's last
  // tab. The reset below stops the next showing from using the request again.
  if (openOnTab_ >= 0) r.RulesTab = static_cast<std::uint8_t>(openOnTab_);
  openOnTab_ = -1;
  // The photo folder may have changed meanwhile (a private folder chosen
  // here, photos copied in): the photo window lists it again.
  teams::Photos().PhotoListLoaded = false;
  TurnOnGMCommand->setEnabled(!g.GameInProgress);
  // A league switch loads teams into side 1: not while a game holds the sides.
  TurnOffGMCommand->setEnabled(!g.GameInProgress);
  ShowLeagueLogo();
  setWindowTitle(platform::ToQString("Baseball Rules: " + store::Folders().LeagueFolder.string()));
  ShowUsageNote();
  saveControls_.Show();
  clickControls_.Show();
  clickControls_.Store();  // a shown value is applied as its click would
  SEASONText->setText(QString::number(r.RulesSeasonGames));
  OqsMinText->setText(QString::number(ValueMinimumShown(r.ValueMinimum)));
  OqsMinText->setEnabled(r.SalaryScale == 0);
  const double exemptions[] = {static_cast<double>(r.UsageExceptionAB), r.UsageExceptionOPS,
                               static_cast<double>(r.UsageExceptionIP), r.UsageExceptionWHIP};
  for (int i = 0; i < 3; ++i) {
    ExemptionText[i]->setText(platform::ToQString(store::FormatNumber(exemptions[i], i == 1 ? "#####.###" : "#####")).trimmed());
  }
  // The WHIP limit as the number it is: a new league's 999 reads "999".
  ExemptionText[3]->setText(QString::number(exemptions[3]));
  EncyclopediaList->clear();
  for (int i = 1; i <= 50; ++i) EncyclopediaList->addItem(platform::ToQString(store::Setup().EncyclopediaNames[i].Raw()));
  // Encyclopedia numbers count from 1 and list rows from 0, so number 5 is row 4. A league number
  // of 0 means none is chosen, and the setup's current one is shown instead.
  const int encyclopedia = r.LeagueEncyclopedia != 0 ? r.LeagueEncyclopedia : store::Setup().CurrentEncyclopedia;
  EncyclopediaList->setCurrentIndex(encyclopedia - 1);
  UserCreatedLabel->setVisible(r.UserCreatedLeague != 0);
  if (r.RulesWindowMarker != kWindowOpenedMark) {
    r.RulesTab = 0;
    r.RulesWindowMarker = kWindowOpenedMark;
    store::SaveLeagueRules();
  }
  SSTab1->setCurrentIndex(r.RulesTab < kTabCount ? r.RulesTab : 0);
  LeagueNameText->setText(platform::ToQString(store::AddressBooks().AddressBook.LeagueName.Str()));
  const bool started = AnyTeamHasPlayed();
  AlternateRealityCheck->setEnabled(!started);
  AlternateRealityCheck->setText(started ? "Alternate Reality Ratings (Season started!)" : "Alternate Reality Ratings");
  SuspensionCheck->setEnabled(r.UseDailyLineups == 0);
  ShowDHCaptions();
  ManualEntryStartCheck->setEnabled(r.AllowManualEntry == 1);
  FillTeamLists(store::Screen().ShowTeamYears);
  DisplayPenaltyLists();
  ApplyLocks();
  filling_ = false;
}

// Sets the listed controls both ways, so locks from an earlier game lift at the next showing. Each
// name must belong to a control in this window, because the lookup result is used directly. The
// remote side of an internet game is held to the host's rules while a game is in progress; the
// other list also needs GameUnderWay.
void BBRULESFORM::ApplyLocks() {
  const game::GameState& g = game::Game();
  const bool hostRules = g.GameInProgress && g.IsInternetClient;
  for (const char* name : kHostRules) findChild<QWidget*>(name)->setEnabled(!hostRules);
  const bool underWay = g.GameInProgress && g.GameUnderWay;
  for (const char* name : kLockedInGame) findChild<QWidget*>(name)->setEnabled(!underWay);
}

// The list is filled before the stored logo is loaded. Highlighting a file writes to the same
// LogoImage, so a change of the current row during the fill must not come after the league's own
// logo.
void BBRULESFORM::ShowLeagueLogo() {
  LogoFileList->clear();
  const QDir folder(platform::ToQString(store::Folders().LogoFolder.string()));
  LogoFileList->addItems(folder.entryList({"*.jpg", "*.wmf", "*.bmp", "*.gif", "*.jpeg", "*.JPG", "*.WMF", "*.BMP",
                                           "*.GIF", "*.JPEG"},
                                          QDir::Files, QDir::Name | QDir::IgnoreCase));
  LogoImage->clear();
  QPixmap logo;
  const std::string name = Rules().LeagueLogoFile.Str();
  if (!name.empty() && logo.load(platform::ToQString((store::Folders().LogoFolder / name).string()))) {
    LogoImage->setPixmap(logo);
  }
}

void BBRULESFORM::AssignLogo_Click() {
  QListWidgetItem* item = LogoFileList->currentItem();
  if (item == nullptr) {
    platform::CurrentDialogs().ShowMessage("You must highlight a logo!", "You must highlight a logo!");
    return;
  }
  // Only the bare file name is kept, and ShowLeagueLogo puts the logo folder in front of it. The
  // record is saved at once, without waiting for the Save button.
  Rules().LeagueLogoFile.Set(item->text().toStdString());
  store::SaveLeagueRules();
}

void BBRULESFORM::DeleteLogo_Click() {
  Rules().LeagueLogoFile.Set("");
  LogoImage->clear();
  store::SaveLeagueRules();
}

void BBRULESFORM::SSTab1_Click(int tab) {
  // A click beside the tabs arrives as -1, which would turn into 255 in the 8-bit field.
  if (tab < 0) return;
  Rules().RulesTab = static_cast<std::uint8_t>(tab);
  store::SaveLeagueRules();
}

// Moves the typed values into the records. A season length or value minimum that yields no number
// leaves the stored one as it was.
void BBRULESFORM::StoreTexts() {
  store::LeagueRulesRecord& r = Rules();
  if (const auto games = SeasonGamesFromText(SEASONText->text().toStdString())) r.RulesSeasonGames = *games;
  if (const auto minimum = ValueMinimumFromText(OqsMinText->text().toStdString())) r.ValueMinimum = *minimum;
  // Back to numbers from 1: row 4 becomes 5, and no selection (-1) becomes 0, which Activate reads
  // as none chosen for the league.
  const int encyclopedia = EncyclopediaList->currentIndex() + 1;
  r.LeagueEncyclopedia = static_cast<std::uint8_t>(encyclopedia);
  store::Setup().CurrentEncyclopedia = static_cast<std::uint8_t>(encyclopedia);
  store::SaveSetupFile();
  std::string name = LeagueNameText->text().toStdString();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  store::AddressBooks().AddressBook.LeagueName.Set(name);
}

void BBRULESFORM::SaveRules() {
  saveControls_.Store();
  StoreTexts();
  store::LeagueRulesRecord& r = Rules();
  // The playoff option has no control: every save clears it.
  r.PitchResultCheckBox420 = 0;
  store::League().PhotoHeightRatio = store::PhotoHeightRatioOf(r.PhotoHeightChoice, store::League().PhotoHeightRatio);
  // The private folder is the league's own folder name under the photo folder.
  store::LeagueFolders& folders = store::Folders();
  // Rebuilt from the data root at each save, so the league's name is not appended twice. A league
  // folder ending in "1927" gives PlayerPhotos/1927; with the option off, or an empty last part,
  // the shared PlayerPhotos stays.
  folders.PhotoFolder = folders.DataRoot / "PlayerPhotos";
  if (r.PrivatePhotoFolder == 1 && !folders.LeagueFolder.filename().empty()) {
    folders.PhotoFolder /= folders.LeagueFolder.filename();
    try {
      store::Files().MakeFolder(folders.PhotoFolder);
    } catch (const std::exception&) {
      // The photos are looked up there all the same; a missing folder shows none.
    }
  }
  // The address book and rules are written before the league is opened again, so the new values
  // are already saved when OpenLeague runs.
  store::SaveAddressBook();
  store::SaveLeagueRules();
  store::OpenLeague();
  store::SaveSetupFile();
  HideWindow();
}

// None of the stores and saves of SaveRules run on this path. Click controls and usage edits have
// already changed the record in memory, so hiding the window alone would leave them in place.
void BBRULESFORM::CancelCommand_Click() {
  store::OpenLeague();
  HideWindow();
}

// Closing the window takes the Cancel path. The event is ignored so that Qt does not carry out its
// own close; the window is only hidden and serves again at the next opening.
void BBRULESFORM::closeEvent(QCloseEvent* event) {
  event->ignore();
  CancelCommand_Click();
}

void BBRULESFORM::HideWindow() { hide(); }

// Builds the window at the first call and keeps it, so later calls show the same object with
// whatever state its controls were left in. Activate must therefore refresh what can differ
// between leagues.
void OpenBBRULESFORMOnTab(int tab) {
  static BBRULESFORM* window = nullptr;
  if (window == nullptr) window = new BBRULESFORM();
  window->Open(tab);
}

// Here -1 asks for no particular tab, so the one stored with the league is shown.
void OpenBBRULESFORM() { OpenBBRULESFORMOnTab(-1); }

}  // namespace zephra::season
