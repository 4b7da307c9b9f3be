/*
 * Gathers the check boxes and lists of six tool frames into choice structures and passes them to
 * the tool functions. Check boxes are not kept as members: the constructor gives each an object
 * name, and the click handlers find it again by that name. Each show event refreshes captions,
 * clears most boxes and decides whether the pre-season steps are available. The tools run through
 * RunAsking, directly or by way of Run, so a file error becomes a message and a false result,
 * which keeps the window open.
 */
#include "teams/windows/league_tools/league_reset_tools_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <string>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/files/file_error.h"
#include "store/league/league_tables.h"
#include "store/records/league/setup_record.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_state.h"
#include "game/state.h"
#include "teams/league_tools/availability_tools.h"
#include "teams/league_tools/partial_players.h"
#include "teams/league_tools/photo_names.h"
#include "teams/league_tools/reset_pass.h"
#include "teams/league_tools/team_tools.h"
#include "teams/league_tools/tool_services.h"
#include "teams/league_tools/year_edits.h"
#include "teams/windows/openers.h"
#include "platform/qt/qt_busy_pointer.h"

namespace zephra::teams {

namespace {

// The year list holds 625 entries, with row 0 for 1876 and row 624 for 2500.
constexpr int kFirstYear = 1876;
constexpr int kLastYear = 2500;
constexpr int kEditionYear = 2026;

// Name is the key that Check searches for, so it must match the string in the click handlers and
// in kKeptChecks letter for letter, including suffixes such as "(1)". Caption is only shown and
// may change freely.
struct Box {
  const char* Name;
  const char* Caption;
  const char* Tip = "";
};

QCheckBox* AddCheck(QGridLayout* grid, QWidget* frame, const Box& box, int row, int column = 0) {
  auto* check = new QCheckBox(box.Caption, frame);
  check->setObjectName(box.Name);
  if (*box.Tip != '\0') check->setToolTip(box.Tip);
  grid->addWidget(check, row, column);
  return check;
}

// The button spans both grid columns, so in the photo frame it reaches under the second column of
// boxes as well.
QPushButton* AddButton(QGridLayout* grid, QWidget* frame, const char* name, const char* caption, int row,
                       const char* tip = "") {
  auto* button = new QPushButton(caption, frame);
  button->setObjectName(name);
  if (*tip != '\0') button->setToolTip(tip);
  grid->addWidget(button, row, 0, 1, 2);
  return button;
}

// The boxes "Begin Reset" leaves alone at activation: the encyclopedia
// copy, the value reset and the photo-name format keep their choice.
constexpr std::array kKeptChecks{"EncCheck",          "SalaryCheck",          "FirstLastCheck",
                                 "LastFirstCheck",    "ComaFirstLastCheck",   "ComaLastFirstCheck",
                                 "PlayerYearPrefixCheck", "PlayerYearSuffixCheck", "TeamAbbreviationPrefixCheck"};

}  // namespace

BBLEAGUERESETTOOLS::BBLEAGUERESETTOOLS() {
  setObjectName("BBLEAGUERESETTOOLS");
  setWindowTitle("League Reset Tools");
  auto* columns = new QHBoxLayout(this);
  // Two columns keep the window within a 1024 x 768 screen.
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);

  auto* reset = new QGroupBox("Reset Tools", this);
  auto* r = new QGridLayout(reset);
  // The counter moves on after each widget, so a line inserted in between shifts the rest down by
  // itself. It is set again for each later frame that uses it.
  int row = 0;
  AddCheck(r, reset, {"ZEROCheck", "Set Statistics To Zero", "Reset all replay stats and results."}, row++);
  AddCheck(r, reset, {"EncCheck", "Add Data To Encyclopedia Before Deleting"}, row++);
  AddCheck(r, reset, {"RECORDCheck", "Set League Records To Zero", "Reset records for this league."}, row++);
  AddCheck(r, reset, {"AllTimeRecordsCheck", "Set All-Time Records To Zero"}, row++);
  AddCheck(r, reset, {"DeleteInjuriesCheck", "Delete Injuries"}, row++);
  auto* restLabel = new QLabel("Pitcher Rest", reset);
  restLabel->setObjectName("Label1");
  pitcherRest_ = new QComboBox(reset);
  pitcherRest_->setObjectName("PitcherRestList");
  auto* rest = new QHBoxLayout;
  rest->addWidget(pitcherRest_);
  rest->addWidget(restLabel);
  rest->addStretch();
  r->addLayout(rest, row++, 0);
  AddCheck(r, reset, {"SetAllPlayersOriginalActiveCheck", "Set All Players To Original Active\\Inactive Status"}, row++);
  // Two boxes share this caption. "ActiveCheck(1)" belongs to Begin Reset, while "ActiveCheck(0)"
  // in the availability frame is read by Command2_Click.
  AddCheck(r, reset, {"ActiveCheck(1)", "Set All Players Active"}, row++);
  AddCheck(r, reset,
           {"PreSeasonInjuryCheck", "Create Pre-Season Injuries",
            " Create Pre-Season Injuries (Not available when using transaction dates)"},
           row++);
  AddCheck(r, reset, {"Generate25ManRostersCheck", "Generate Opening Day Rosters", " Generate Opening Day Rosters  "},
           row++);
  auto* begin = AddButton(r, reset, "RESETCommand", "Begin Reset", row++);
  auto* cancel = AddButton(r, reset, "EXITCommand", "Cancel", row++);
  progress_ = new QLabel(reset);
  progress_->setObjectName("Label2");
  r->addWidget(progress_, row++, 0);
  left->addWidget(reset);

  auto* team = new QGroupBox("Team Tools", this);
  auto* t = new QGridLayout(team);
  row = 0;
  AddCheck(t, team, {"HumanGMCheck", "Set All Teams To Human GM"}, row++);
  AddCheck(t, team, {"ComputerGMCheck", "Set All Teams To Computer GM"}, row++);
  AddCheck(t, team, {"ReleaseALLPlayersCheck", "Release All Players", "Move all players to the draft pool."}, row++);
  AddCheck(t, team, {"DeleteALLTeamsCheck", "Delete All Teams", "Delete teams and any players on them."}, row++);
  auto* teamTools = AddButton(t, team, "Command1", "Execute Team Tools", row++);
  left->addWidget(team);

  auto* available = new QGroupBox("Player Availability Tools", this);
  auto* a = new QGridLayout(available);
  row = 0;
  AddCheck(a, available, {"SalaryCheck", "Reset Value"}, row++);
  AddCheck(a, available, {"ActiveCheck(0)", "Set All Players Active"}, row++);
  AddCheck(a, available,
           {"AvailableCheck", "Set All Players Available Jan 1 - Dec 31 (Clears all transaction dates)"}, row++);
  AddCheck(a, available,
           {"ClearAdditionalInactiveDatesOnlyCheck", "Clear Additional Inactive Dates Only",
            "Clear only call-ups and send-downs, not major transactions."},
           row++);
  AddCheck(a, available, {"ClearDailyLineupsCheck", "Clear Daily Lineups"}, row++);
  auto* availabilityTools = AddButton(a, available, "Command2", "Execute Availability Tools", row++);
  right->addWidget(available);

  auto* partial = new QGroupBox("Partial Players", this);
  auto* p = new QGridLayout(partial);
  AddCheck(p, partial, {"CombinedCheck", "Place Combined Player With Team He Played With The Most"}, 0);
  auto* partialTool = AddButton(p, partial, "Command4", "Delete Partial Players", 1,
                                "Delete players from multiple teams, keeping only the combined stats version.");
  left->addWidget(partial);
  left->addStretch();

  auto* photos = new QGroupBox("Player Photo Names", this);
  auto* ph = new QGridLayout(photos);
  AddCheck(ph, photos, {"FirstLastCheck", "Default Photo Names - First_Last"}, 0);
  AddCheck(ph, photos, {"LastFirstCheck", "Default Photo Names - Last_First"}, 1);
  AddCheck(ph, photos, {"ComaFirstLastCheck", "Default Photo Names - First,Last"}, 2);
  AddCheck(ph, photos, {"ComaLastFirstCheck", "Default Photo Names - Last,First"}, 3);
  AddCheck(ph, photos, {"PlayerYearPrefixCheck", "Player Year Prefix (Year-Name)"}, 0, 1);
  AddCheck(ph, photos, {"PlayerYearSuffixCheck", "Player Year Suffix (Name-Year)"}, 1, 1);
  AddCheck(ph, photos, {"TeamAbbreviationPrefixCheck", "Team Abbreviation Prefix"}, 2, 1);
  // The format boxes take rows 0 to 3 in the first column and 0 to 2 in the second, so the next
  // free row is 4.
  row = 4;
  photoType_ = new QComboBox(photos);
  photoType_->setObjectName("PhotoTypeList");
  photoType_->addItems({"jpg", "bmp"});
  auto* typeLabel = new QLabel("Photo File Type", photos);
  typeLabel->setObjectName("Label3");
  auto* type = new QHBoxLayout;
  type->addWidget(photoType_);
  type->addWidget(typeLabel);
  type->addStretch();
  ph->addLayout(type, row++, 0);
  auto* photoTool = AddButton(ph, photos, "Command3", "Default Photo Names", row++, "Assign photos using the above format.");
  right->addWidget(photos);

  auto* edits = new QGroupBox("Team and Player Edits", this);
  auto* e = new QGridLayout(edits);
  row = 0;
  // Two commands read this box: the year tool of this frame, and also Begin Reset, which takes it
  // as ClearPreviousTeams.
  AddCheck(e, edits, {"ClearPlayerPreviousTeamAbbreviationsCheck", "Clear Player Previous Team Abbreviations"}, row++);
  AddCheck(e, edits, {"PlayerYearResetCheck", "Player Year"}, row++);
  AddCheck(e, edits, {"TeamYearResetCheck", "Team Year"}, row++);
  year_ = new QComboBox(edits);
  year_->setObjectName("YearList");
  for (int y = kFirstYear; y <= kLastYear; ++y) year_->addItem(QString::number(y));
  // The list starts one year before kEditionYear: 2026 - 1 - 1876 is row 149, which reads 2025.
  year_->setCurrentIndex(kEditionYear - 1 - kFirstYear);
  auto* yearLabel = new QLabel("Year", edits);
  yearLabel->setObjectName("Label4");
  auto* years = new QHBoxLayout;
  years->addWidget(year_);
  years->addWidget(yearLabel);
  years->addStretch();
  e->addLayout(years, row++, 0);
  auto* yearTool = AddButton(e, edits, "SetTeamBaseYearCommand", "Edit Teams and Players", row++);
  right->addWidget(edits);
  right->addStretch();

  connect(begin, &QPushButton::clicked, this, [this] { RESETCommand_Click(); });
  // Cancel only hides the window. No tool runs, and boxes that are not kept are cleared at the
  // next show event.
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  connect(teamTools, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(availabilityTools, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(photoTool, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(yearTool, &QPushButton::clicked, this, [this] { SetTeamBaseYearCommand_Click(); });
  connect(partialTool, &QPushButton::clicked, this, [this] { Command4_Click(); });
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

void BBLEAGUERESETTOOLS::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Raised here and lowered in hideEvent, so the flag follows the window however it is closed: by
  // Cancel, by a finished tool or by the window frame.
  LeagueTools().ResetToolsVisible = true;
  Form_Activate();
}

void BBLEAGUERESETTOOLS::hideEvent(QHideEvent* event) {
  LeagueTools().ResetToolsVisible = false;
  QWidget::hideEvent(event);
}

// The search goes down through the group boxes, where the check boxes really sit. It gives null
// for a name that no box carries, and Checked uses the result without a test, so names passed to
// it must exist.
QCheckBox* BBLEAGUERESETTOOLS::Check(const char* name) const { return findChild<QCheckBox*>(name); }

bool BBLEAGUERESETTOOLS::Checked(const char* name) const { return Check(name)->isChecked(); }

void BBLEAGUERESETTOOLS::Form_Activate() {
  // A limit from 11 to 40 goes into the caption, so 26 gives "Generate 26 Man Rosters". Anything
  // else, such as 10 or 41, shows 25. Only the text is set here; the limit itself is not changed.
  const int limit = store::League().ActiveRosterLimit;
  const std::string rosters = limit > 10 && limit <= 40 ? "Generate " + std::to_string(limit) + " Man Rosters"
                                                          : std::string("Generate 25 Man Rosters");
  Check("Generate25ManRostersCheck")->setText(platform::ToQString(rosters));
  // The list is emptied first because this runs at every show and would otherwise grow. The order
  // matters: the row is later used as the number of rest days, from 0 for "None" to 5.
  pitcherRest_->clear();
  pitcherRest_->addItems({"None", "1 Day Rest"});
  for (int k = 2; k <= 5; ++k) pitcherRest_->addItem(QString::number(k) + " Days Rest");
  pitcherRest_->setCurrentIndex(0);
  const store::SetupRecord& setup = store::Setup();
  const int encyclopedia = setup.CurrentEncyclopedia;
  // Only numbers 1 to 50 are used as an index into the names. With any other number the name stays
  // empty and the caption shows an empty pair of quotes.
  const std::string name = encyclopedia >= 1 && encyclopedia <= 50 ? setup.EncyclopediaNames[encyclopedia].Str() : "";
  Check("EncCheck")->setText(platform::ToQString("Add Data to '" + name + "' Encyclopedia Before Deleting"));
  progress_->clear();
  game::Game().GameInProgress = false;
  // This walks the boxes of all frames, not just the reset frame, so a deletion ticked last time
  // does not stay ticked. A new box is cleared too unless its name is added to kKeptChecks.
  for (QCheckBox* box : findChildren<QCheckBox*>()) {
    const std::string boxName = box->objectName().toStdString();
    if (std::find(kKeptChecks.begin(), kKeptChecks.end(), boxName) == kKeptChecks.end()) box->setChecked(false);
  }
  // Asked again at every show, since the answer may change between openings. The loop above has
  // already cleared both boxes, so neither is left ticked while disabled.
  const bool preSeason = PreSeasonStepsAllowed();
  Check("PreSeasonInjuryCheck")->setEnabled(preSeason);
  Check("Generate25ManRostersCheck")->setEnabled(preSeason);
}

// The tool is given the switch of the busy pointer and its own bool is passed back, so false can
// mean either that the tool returned false or that a FileError was caught. Callers hide the window
// only on true.
template <class Tool>
bool BBLEAGUERESETTOOLS::RunAsking(Tool tool) {
  platform::ShownBusyPointer busy;
  try {
    return tool(busy.Switch());
  } catch (const store::FileError& error) {
    // The pointer is turned off before the message, so that the user does not answer it under a
    // busy pointer.
    busy.Set(false);
    platform::Tell(error.what(), "File error!");
    return false;
  }
}

// For tools whose questions are already answered: the pointer goes on before the tool starts.
// Error handling is left to RunAsking, so there is one place to change it.
template <class Tool>
bool BBLEAGUERESETTOOLS::Run(Tool tool) {
  return RunAsking([&](const platform::BusyPointer& busy) {
    busy(true);
    return tool();
  });
}

// The choices are copied into a structure before the pass begins, so BeginReset does not depend on
// the widgets. It receives two callbacks, one for progress text and one for the busy pointer.
void BBLEAGUERESETTOOLS::RESETCommand_Click() {
  ResetChoices c;
  c.OriginalActive = Checked("SetAllPlayersOriginalActiveCheck");
  c.ZeroStatistics = Checked("ZEROCheck");
  c.AddToEncyclopedia = Checked("EncCheck");
  c.LeagueRecords = Checked("RECORDCheck");
  c.AllTimeRecords = Checked("AllTimeRecordsCheck");
  c.DeleteInjuries = Checked("DeleteInjuriesCheck");
  // The row is the number of days, so "3 Days Rest" in row 3 gives 3. Qt's -1 for no selection is
  // turned into 0.
  c.RestDays = pitcherRest_->currentIndex() < 0 ? 0 : pitcherRest_->currentIndex();
  c.ClearPreviousTeams = Checked("ClearPlayerPreviousTeamAbbreviationsCheck");
  c.ActivateAll = Checked("ActiveCheck(1)");
  // A box counts only while it is enabled, so these two steps are not requested when activation
  // has disabled them, even if a box were ticked.
  c.PreSeasonInjuries = Checked("PreSeasonInjuryCheck") && Check("PreSeasonInjuryCheck")->isEnabled();
  c.OpeningDayRosters = Checked("Generate25ManRostersCheck") && Check("Generate25ManRostersCheck")->isEnabled();
  const auto show = [this](std::string_view text) {
    progress_->setText(platform::ToQString(text));
    // The pass runs inside the click handler, where ordinary paint events wait for the event loop.
    // repaint() draws the new text at once.
    progress_->repaint();
  };
  if (RunAsking([&](const platform::BusyPointer& busy) { return BeginReset(c, show, busy); })) hide();
}

void BBLEAGUERESETTOOLS::Command1_Click() {
  // The values fill the structure by position, and all are bools, so the order here must follow
  // its fields; a swap would still compile.
  const TeamToolChoices c{Checked("HumanGMCheck"), Checked("ComputerGMCheck"), Checked("ReleaseALLPlayersCheck"),
                          Checked("DeleteALLTeamsCheck")};
  if (RunAsking([&](const platform::BusyPointer& busy) { return ExecuteTeamTools(c, busy); })) hide();
}

void BBLEAGUERESETTOOLS::Command2_Click() {
  // Filled by position as well. "SalaryCheck" is the one box here that survives activation, so it
  // may still be ticked from an earlier opening.
  const AvailabilityChoices c{Checked("SalaryCheck"), Checked("ActiveCheck(0)"), Checked("AvailableCheck"),
                              Checked("ClearAdditionalInactiveDatesOnlyCheck"), Checked("ClearDailyLineupsCheck")};
  if (RunAsking([&](const platform::BusyPointer& busy) { return ExecuteAvailabilityTools(c, busy); })) hide();
}

void BBLEAGUERESETTOOLS::Command3_Click() {
  // Pairs each format box with its name order. A further order needs an entry here as well as a
  // box in the constructor, or ticking the box would not count.
  constexpr std::pair<const char*, PhotoNameOrder> kOrders[] = {
      {"FirstLastCheck", PhotoNameOrder::FirstLast},
      {"LastFirstCheck", PhotoNameOrder::LastFirst},
      {"ComaFirstLastCheck", PhotoNameOrder::CommaFirstLast},
      {"ComaLastFirstCheck", PhotoNameOrder::CommaLastFirst},
  };
  PhotoNameFormat format;
  int chosen = 0;
  for (const auto& [name, order] : kOrders) {
    if (!Checked(name)) continue;
    ++chosen;
    format.Order = order;
  }
  // Exactly one order must be ticked. With two ticked the loop leaves the later one in format, but
  // the count of 2 stops the method before it is used.
  if (chosen != 1) {
    platform::Tell(chosen == 0 ? "You must select a photo format!" : "You may select only one photo format!");
    return;
  }
  format.YearPrefix = Checked("PlayerYearPrefixCheck");
  format.YearSuffix = Checked("PlayerYearSuffixCheck");
  format.TeamPrefix = Checked("TeamAbbreviationPrefixCheck");
  format.Type = platform::FromQString(photoType_->currentText());
  // The question carries a sample built from the chosen format, so the user sees the result before
  // any name is assigned. It serves as both arguments of Ask.
  const std::string question = "Assign photo names in the format: " + PhotoNameSample(format) + "?";
  if (!platform::Ask(question, question)) return;
  // AssignPhotoNames' result is not used; the lambda returns true so that false from Run can only
  // mean a caught file error.
  const bool done = Run([&] {
    AssignPhotoNames(format);
    return true;
  });
  if (!done) return;
  platform::Tell("Player Photos Have Been Reset!");
  hide();
}

void BBLEAGUERESETTOOLS::SetTeamBaseYearCommand_Click() {
  const YearEdits edits{Checked("ClearPlayerPreviousTeamAbbreviationsCheck"), Checked("PlayerYearResetCheck"),
                        Checked("TeamYearResetCheck")};
  const std::string year = year_->currentIndex() < 0 ? "" : platform::FromQString(year_->currentText());
  // The result is ignored and the window stays open, unlike the other tools, so several edits can
  // be made in a row. With no year selected, an empty string is passed.
  RunAsking([&](const platform::BusyPointer& busy) { return EditTeamsAndPlayers(year, edits, busy); });
}

void BBLEAGUERESETTOOLS::Command4_Click() {
  // Asked before anything is read or changed, so declining leaves the data and the window as they
  // were.
  if (!platform::Ask("Delete all partial player data?", "Delete all partial player data?")) return;
  const bool join = Checked("CombinedCheck");
  const bool done = Run([&] {
    DeletePartialPlayersAndPlaceWithMostCommonTeam(join);
    return true;
  });
  if (!done) return;
  platform::Tell("Partial Players Deleted!");
  hide();
}

void OpenBBLEAGUERESETTOOLS() {
  static BBLEAGUERESETTOOLS* window = nullptr;
  // The same window is used at each opening. That is how the kept boxes, the photo type and the
  // year hold their choice, since Form_Activate does not touch them.
  if (window == nullptr) window = new BBLEAGUERESETTOOLS();
  platform::RunModal(window);
}

}  // namespace zephra::teams
