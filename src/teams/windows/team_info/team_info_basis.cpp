// The editor's "Team Statistical Basis" frame: the team's season, era
// league and home park, and the same basis given to all its players.
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/dialogs.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/league/park_record.h"
#include "teams/team_info/team_basis.h"
#include "teams/transactions/transaction_steps.h"
#include "teams/windows/team_info/team_info_window.h"

namespace zephra::teams {

namespace {

int Team() { return store::Cursor().CurrentTeam; }

// Takes a row of the park list. Rows count from 0 and ParkPickNumbers from 1, so row 0 is the park
// whose number stands in ParkPickNumbers[1].
std::string ParkName(int row) {
  return store::Parks(store::Ballparks().ParkPickNumbers[row + 1]).ParkName.Str();
}

// The frame's questions all carry the error icon: each changes many players.
bool AskYes(const std::string& text, const std::string& title) {
  return platform::Ask(text, title, platform::DialogIcon::Critical);
}

bool AskNo(const std::string& text, const std::string& title) { return !AskYes(text, title); }

}  // namespace

void BBMODIFYTEAMINFO::BuildBasis(QWidget* page) {
  auto* frame = new QGroupBox("Team Statistical Basis", page);
  frame->setObjectName("BasisFrame");
  auto* grid = new QGridLayout(frame);
  const auto list = [frame](const char* name) {
    auto* l = new QListWidget(frame);
    l->setObjectName(name);
    return l;
  };
  yearList_ = list("YEARList");
  leagueList_ = list("LeagueList");
  parkList_ = list("PARKLIST");
  yearList_->setMinimumWidth(80);
  leagueList_->setMinimumWidth(120);
  parkList_->setMinimumWidth(120);
  search_ = new QLineEdit(frame);
  search_->setObjectName("SEARCHText");
  search_->setMaxLength(20);
  search_->setToolTip(" Search Parks. ");
  // The year and league above, the park below: the frame stays narrow
  // enough for a screen 1,024 pixels wide.
  const auto button = [frame, grid](const char* name, const char* caption, int row) {
    auto* b = new QPushButton(caption, frame);
    b->setObjectName(name);
    grid->addWidget(b, row, 0, 1, 2);
    return b;
  };
  grid->addWidget(new QLabel("Base Year", frame), 0, 0);
  grid->addWidget(new QLabel("Base League", frame), 0, 1);
  grid->addWidget(yearList_, 1, 0);
  grid->addWidget(leagueList_, 1, 1);
  QPushButton* teamYear = button("USEYEARCommand", "Assign TEAM To Year", 2);
  QPushButton* playersYear = button("AssignPlayersToYearCommand", "*Assign PLAYERS To Year", 3);
  grid->addWidget(new QLabel("Home Park", frame), 4, 0, 1, 2);
  grid->addWidget(parkList_, 5, 0, 1, 2);
  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(new QLabel("Search", frame));
  searchRow->addWidget(search_, 1);
  grid->addLayout(searchRow, 6, 0, 1, 2);
  QPushButton* teamPark = button("USEPARKCommand", "Assign TEAM To Park", 7);
  QPushButton* playersPark = button("AssignPlayersToParkCommand", "*Set Above Park As PLAYERS Real Life Park", 8);
  auto* note = new QLabel(
      "*Important: Changing real year or park for players dramatically impacts results. Players should only be "
      "assigned to years and parks when creating new real life teams. Not recommended for draft teams!",
      frame);
  note->setWordWrap(true);
  grid->addWidget(note, 9, 0, 1, 2);
  connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) { SearchParks(text); });
  // currentRowChanged also fires when code or the keyboard moves the row, so code that sets the
  // row must block the signal or raise SettingLeagueRow, or the user is asked about all players.
  connect(leagueList_, &QListWidget::currentRowChanged, this, [this](int row) { LeagueClicked(row); });
  connect(teamYear, &QPushButton::clicked, this, [this] { AssignTeamToYear(); });
  connect(teamPark, &QPushButton::clicked, this, [this] { AssignTeamToPark(); });
  connect(playersYear, &QPushButton::clicked, this, [this] { AssignPlayersToYear(); });
  connect(playersPark, &QPushButton::clicked, this, [this] { AssignPlayersToPark(); });
}

void BBMODIFYTEAMINFO::ShowAllParks() {
  // The parks are added once, in ParkPickNumbers order. ParkName and both park buttons turn a row
  // back into a park by that order, so the list must not be sorted or filtered.
  if (parkList_->count() > 0) return;
  for (int i = 1; i <= store::kParkCount; ++i) {
    parkList_->addItem(platform::ToQString(store::Parks(store::Ballparks().ParkPickNumbers[i]).ParkName.Raw()));
  }
}

void BBMODIFYTEAMINFO::FillYearAndLeagueLists() {
  if (yearList_->count() == 0) {
    for (int year = kFirstBaseYear; year <= kLastBaseYear; ++year) yearList_->addItem(QString(" %1").arg(year));
  }
  const int team = Team();
  // A current team that is no valid team number gets the league rows for season 0.
  const int season = store::IsTeamNumber(team) ? store::Teams(team).Season : 0;
  // The league rows depend on the season, so they are rebuilt on each call and the highlighted row
  // is put back. Without the blocker, clearing and restoring would reach LeagueClicked, which
  // writes the team's league and can ask to change all players.
  const QSignalBlocker block(leagueList_);
  const int row = leagueList_->currentRow();
  leagueList_->clear();
  for (const std::string& text : BaseLeagueRows(season)) leagueList_->addItem(platform::ToQString(text));
  leagueList_->setCurrentRow(row);
}

void BBMODIFYTEAMINFO::ShowBasis() {
  const int team = Team();
  if (!store::IsTeamNumber(team)) return;
  const store::TeamRecord& t = store::Teams(team);
  // A home park that is not found leaves the highlight where it was.
  if (const int row = ParkRow(t.HomePark); row >= 0) parkList_->setCurrentRow(row);
  yearList_->setCurrentRow(BaseYearRow(t.Season));
  // The flag only holds back the question in LeagueClicked; if the row moves, the league is still
  // written to the record. The clamp keeps it within the twenty rows: a stored 0 shows as row 0,
  // which stands for league 1, and 25 shows as row 19, league 20.
  SettingLeagueRow = true;
  leagueList_->setCurrentRow(std::clamp<int>(t.League, 1, 20) - 1);
  SettingLeagueRow = false;
}

void BBMODIFYTEAMINFO::SearchParks(const QString& text) {
  // Runs at each change of the search text; a text without a match leaves the highlighted park
  // alone.
  if (const int row = SearchParkRow(platform::FromQString(text)); row >= 0) parkList_->setCurrentRow(row);
}

void BBMODIFYTEAMINFO::LeagueClicked(int row) {
  const int team = Team();
  if (!store::IsTeamNumber(team) || row < 0) return;
  // Row 0 is league 1. The team's league changes in memory as soon as the row moves, whatever the
  // answer to the question below, which concerns the players only.
  store::Teams(team).League = static_cast<std::uint8_t>(row + 1);
  if (SettingLeagueRow) return;
  if (AskYes("Assign all players to this original league?", "Assign all players to this original league?")) {
    SetPlayersLeague(store::Cursor().CurrentSide, row + 1);
  }
}

// The buttons reload the team before they change it: what the window holds
// and has not saved is saved first, so it is not lost.
void BBMODIFYTEAMINFO::KeepEditsBeforeReload() {
  const int team = Team();
  // The order matters: the form goes into the record, the record is saved, and only then is the
  // team loaded again. The save uses the current side but the load fills side 1, so callers must
  // go on with side 1, as their SetPlayers and SaveSide calls do.
  StoreTeamInfo(team, ReadForm());
  SaveSide(store::Cursor().CurrentSide, team);
  LoadSide(1, team);
}

void BBMODIFYTEAMINFO::AssignTeamToYear() {
  const int team = Team();
  if (!store::IsTeamNumber(team)) return;
  // Rows run upward from kFirstBaseYear, so row 3 is kFirstBaseYear + 3. With no row highlighted,
  // currentRow is -1 and the first year is taken.
  const int season = kFirstBaseYear + std::max(yearList_->currentRow(), 0);
  KeepEditsBeforeReload();
  store::Teams(team).Season = static_cast<std::int16_t>(season);
  SaveSide(1, team);
  platform::Tell(store::Teams(team).City.Str() + " set to " + std::to_string(season) + ".");
  DisplayTeam();
}

void BBMODIFYTEAMINFO::AssignTeamToPark() {
  const int team = Team();
  const int row = parkList_->currentRow();
  if (row < 0) {
    QApplication::beep();
    return;
  }
  if (!store::IsTeamNumber(team)) return;
  KeepEditsBeforeReload();
  store::TeamRecord& t = store::Teams(team);
  // The park is set after the reload, which would otherwise replace it with the saved one.
  t.HomePark = static_cast<std::int16_t>(store::Ballparks().ParkPickNumbers[row + 1]);
  SaveSide(1, team);
  const std::string told = t.City.Str() + " set to " + std::to_string(t.Season) + " " + ParkName(row) + ".";
  platform::Tell(told, told, platform::DialogIcon::Critical);
  DisplayTeam();
}

bool BBMODIFYTEAMINFO::ConfirmNotDraft() {
  // A team that MixedTeam does not report passes without a question; the extra warning appears
  // only for a mixed one.
  if (!MixedTeam(store::Cursor().CurrentSide, Team())) return true;
  const std::string warning =
      "Warning: This team has players from multiple eras and parks and appears to be a DRAFT team!. Please confirm!";
  return AskYes(warning, warning);
}

void BBMODIFYTEAMINFO::AssignPlayersToYear() {
  const int team = Team();
  if (!store::IsTeamNumber(team)) return;
  // The year offered is the one stored for the team, not the one highlighted in the list. To give
  // players a newly picked year, the team has to be assigned to it first.
  const std::string season = std::to_string(store::Teams(team).Season);
  const std::string first = "Set " + season + " as the real life year for all players?";
  if (AskNo(first, first)) return;
  if (AskNo("Warning: Year changes will impact results! All players on this team will be considered to have generated "
            "their statistics in " + season + ".)",
            "Please Confirm!")) {
    return;
  }
  if (!ConfirmNotDraft()) return;
  // All questions come before this first change, so a "no" to any of them leaves the team and the
  // unsaved form as they were.
  KeepEditsBeforeReload();
  SetPlayersSeason(1, store::Teams(team).Season, store::Teams(team).League);
  SaveSide(1, team);
  DisplayTeam();
}

void BBMODIFYTEAMINFO::AssignPlayersToPark() {
  const int team = Team();
  const int row = parkList_->currentRow();
  // Unlike the year, the park for the players is the highlighted row, not the team's stored home
  // park, so a row is required here.
  if (!store::IsTeamNumber(team) || row < 0) {
    QApplication::beep();
    return;
  }
  const std::string park = ParkName(row);
  const std::string first = "Set " + park + " as the real life home park for all players?";
  if (AskNo(first, first)) return;
  if (AskNo("Warning: Park changes will impact results. All players on this team will be considered to have "
            "generated their statistics in " + park + ".",
            "Warning: This change is not recommended for draft teams!")) {
    return;
  }
  if (!ConfirmNotDraft()) return;
  KeepEditsBeforeReload();
  SetPlayersPark(1, store::Ballparks().ParkPickNumbers[row + 1]);
  SaveSide(1, team);
  DisplayTeam();
}

}  // namespace zephra::teams
