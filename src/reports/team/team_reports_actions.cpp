/*
 * Carries out the actions of the team reports window: activation, the choice of team, stat set or
 * sort column, export and printing. Actions that change team load it into side 1, point the cursor
 * at it and refill the grids before anything reads them. Choices live in the shared TeamReports
 * state, and several are mirrored in the setup file. Printing runs TeamKindLines for one team or
 * for each in the list, gathers the lines in one text, writes the report file and ends in
 * StatReportXXX.
 */
#include "reports/team/team_reports_actions.h"

#include <utility>

#include "platform/text_helpers.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "reports/team/batter_grid.h"
#include "reports/team/fielding_report.h"
#include "reports/team/game_list.h"
#include "reports/team/grid_print.h"
#include "reports/team/pitcher_grid.h"
#include "reports/team/real_vs_replay.h"
#include "reports/team/team_header.h"
#include "reports/team/team_lines.h"
#include "reports/team/team_reports_state.h"
#include "store/state/cursors.h"
#include "store/files/file_names.h"
#include "store/state/game_facts.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/setup/team_report_flags.h"
#include "store/state/sides.h"

namespace zephra::reports {

namespace {

// The display functions take the team from the cursor, not from an argument, so the cursor has to
// follow every load.
void LoadSideOne(int team, const TeamLoader& load) {
  load(team, 1);
  store::PointCursorAt(team, 1);
}

// In the playoff set a team's kinds are printed only when it has played in
// a series of a bracket.
bool PlayedInPlayoffs(int team) {
  const store::LeagueTables& league = store::League();
  for (int b = 1; b <= 5; ++b) {
    const store::PlayoffsRecord& bracket = league.Playoffs[b];
    for (int series = 1; series <= 15; ++series) {
      const bool inSeries = bracket.SeriesTeamA[series] == team || bracket.SeriesTeamB[series] == team;
      // A series still at 0-0 doesn't count, but one win by either club does: a team behind 0-1
      // has played.
      if (inSeries && (bracket.SeriesWinsA[series] >= 1 || bracket.SeriesWinsB[series] >= 1)) return true;
    }
  }
  return false;
}

// The grid is filled for the kind held in the state, so the state is changed first and stays on
// the printed kind afterwards.
void PrintBatting(BattingKind kind, int printKind, std::vector<std::string>& out) {
  TeamReportsState& state = TeamReports();
  state.Batting = kind;
  DisplayBattingReport();
  // One blank entry follows a totals line and two follow anything else, because the first of the
  // usual two only ends the totals line.
  if (PrintGrid(state.Batters, printKind, store::Cursor().StatSet, out)) {
    out.emplace_back();
  } else {
    out.insert(out.end(), 2, std::string());
  }
}

void PrintPitching(PitchingKind kind, int printKind, std::vector<std::string>& out) {
  TeamReportsState& state = TeamReports();
  state.Pitching = kind;
  DisplayPitchingReport();
  if (PrintGrid(state.Pitchers, printKind, store::Cursor().StatSet, out)) {
    out.emplace_back();
  } else {
    out.insert(out.end(), 2, std::string());
  }
}

void AppendToReport(const std::vector<std::string>& lines, std::string& text) {
  for (const std::string& line : lines) text += line + "\r\n";
}

}  // namespace

std::vector<int> TeamListOrder() {
  std::vector<int> teams;
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1) teams.push_back(team);
  }
  // The exchange sort on the stored city, character codes compared.
  for (std::size_t i = 0; i < teams.size(); ++i) {
    // This sort isn't stable: with two teams of the same city B, the order B1, B2, A becomes A,
    // B2, B1. Another algorithm could put such teams in different rows.
    for (std::size_t j = i + 1; j < teams.size(); ++j) {
      if (store::Teams(teams[j]).City.Raw() < store::Teams(teams[i]).City.Raw()) std::swap(teams[i], teams[j]);
    }
  }
  return teams;
}

std::string TeamListText(int team) {
  const store::TeamRecord& t = store::Teams(team);
  const std::string city = t.City.Str();
  return store::Screen().ShowTeamYears ? std::to_string(t.Season) + " " + city : city;
}

Activation ActivateTeamReports(const TeamLoader& load) {
  TeamReportsState& state = TeamReports();
  // ViewPrintTeamReport sets both one-shot flags. The first activation after it stops here; the
  // next one refreshes the stat set but returns Kept, leaving the team list and the include flags
  // alone.
  if (std::exchange(state.SkipActivate, false)) return Activation::Skipped;
  store::LoadSetupFile();
  store::SetupRecord& setup = store::Setup();
  // A stored choice of 0 or above 3 falls back to 1. ChooseStatSet takes a position counted from
  // 0, hence the minus 1 below.
  if (setup.TeamReportsZChoice == 0 || setup.TeamReportsZChoice > 3) {
    setup.TeamReportsZChoice = 1;
    store::SaveSetupFile();
  }
  ChooseStatSet(setup.TeamReportsZChoice - 1);
  // The row count includes the heading, so this refill needs at least five players in the grid. It
  // uses side 1 as it is loaded.
  if (state.Batters.Rows() > 5) DisplayTeam();
  store::CurrentGameFacts().GameInProgress = false;
  store::CurrentGameFacts().PlayoffGame = false;
  if (std::exchange(state.KeepOnActivate, false)) return Activation::Kept;
  for (int i = 0; i <= 8; ++i) {
    std::uint8_t& flag = store::TeamReportIncludeFlag(setup, i);
    if (flag > 1) flag = 0;
    state.Include[static_cast<std::size_t>(i)] = flag == 1;
  }
  state.TeamListNumbers = TeamListOrder();
  store::ReadLeaguePlayers();
  if (!state.TeamListNumbers.empty()) ChooseTeam(0, load);
  return Activation::Rebuilt;
}

// `row` indexes TeamListNumbers, so a list shown to the user must keep that order. Rows outside it
// are ignored.
void ChooseTeam(int row, const TeamLoader& load) {
  const TeamReportsState& state = TeamReports();
  if (row < 0 || row >= static_cast<int>(state.TeamListNumbers.size())) return;
  const int team = state.TeamListNumbers[static_cast<std::size_t>(row)];
  if (team == 0) return;
  LoadSideOne(team, load);
  DisplayTeam();
  BuildBoxList();
}

// Positions 0..2 mean sets 1..3. When the league hides real statistics, set 2 is stored and saved
// whatever was picked. The grids are not refilled here.
void ChooseStatSet(int position) {
  TeamReportsState& state = TeamReports();
  const int statSet = ShownStatSet(position + 1);
  state.StatSetChoice = statSet;
  store::Cursor().StatSet = statSet;
  store::Setup().TeamReportsZChoice = static_cast<std::uint8_t>(statSet);
  store::SaveSetupFile();
}

void SortBattersBy(int column) {
  store::Setup().TeamReportsBattingSort[static_cast<int>(TeamReports().Batting)] = static_cast<std::uint8_t>(column);
  store::SaveSetupFile();
  BatterGridSort();
}

// The column has to be stored before the sort, because PitcherGridSort reads it from the setup.
void SortPitchersBy(int column) {
  store::Setup().TeamReportsPitchingSort[static_cast<int>(TeamReports().Pitching)] = static_cast<std::uint8_t>(column);
  store::SaveSetupFile();
  PitcherGridSort();
}

// Writes back what ActivateTeamReports reads; index i is the report kind that TeamKindLines
// prints.
void StoreIncludeFlags() {
  const TeamReportsState& state = TeamReports();
  for (int i = 0; i <= 8; ++i) store::TeamReportIncludeFlag(store::Setup(), i) = state.Include[static_cast<std::size_t>(i)] ? 1 : 0;
  store::SaveSetupFile();
}

// For one team the grid goes out as it stands. For all teams each is loaded in kTeamNumbers order,
// not by city, and side 1 is left on the last one. That path needs a heading row in the batter
// grid already, or at(0) throws.
CsvGrid BatterCsv(const TeamLoader& load) {
  TeamReportsState& state = TeamReports();
  CsvGrid csv;
  csv.Widths = state.Batters.Widths;
  if (!state.AllTeams) {
    csv.Cells = state.Batters.Cells;
    return csv;
  }
  csv.Cells.push_back(state.Batters.Cells.at(0));
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague != 1) continue;
    LoadSideOne(team, load);
    DisplayReport();
    // Each team's own heading row is skipped, as one already heads the export.
    csv.Cells.insert(csv.Cells.end(), state.Batters.Cells.begin() + 1, state.Batters.Cells.end());
  }
  return csv;
}

std::vector<std::string> TeamKindLines() {
  const TeamReportsState& state = TeamReports();
  const int team = store::Cursor().CurrentTeam;
  const bool playoffs = state.StatSetChoice == 3;
  const bool eligible = !playoffs || PlayedInPlayoffs(team);
  std::vector<std::string> out;
  for (int kind = 0; kind <= 8; ++kind) {
    // In the playoff set a team that has not played still gets kind 0, its roster.
    if (!state.Include[static_cast<std::size_t>(kind)] || (kind != 0 && !eligible)) continue;
    // `continue` moves on to the next kind, so only 6 to 8 reach the lines below. The grid kinds
    // have added their own blank lines by then.
    switch (kind) {
      case 0: PrintBatting(BattingKind::Roster, kind, out); continue;
      case 1: PrintBatting(BattingKind::Standard, kind, out); continue;
      case 2: PrintPitching(PitchingKind::Standard, kind, out); continue;
      case 3: PrintBatting(BattingKind::LeftRight, kind, out); continue;
      case 4: PrintPitching(PitchingKind::LeftRight, kind, out); continue;
      case 5: PrintBatting(BattingKind::Value, kind, out); continue;
      default: break;
    }
    // These kinds don't go through a grid fill, so the stat set is put on the cursor here.
    store::Cursor().StatSet = ShownStatSet(state.StatSetChoice);
    if (kind == 6) DisplayFielding(out);
    if (kind == 7) DisplayBattingRealVsComp(state.PitcherBatting, out);
    if (kind == 8) DisplayPitchingRealVsComp(out);
    out.insert(out.end(), 2, std::string());
  }
  return out;
}

void SetTeamHeadline() {
  const int team = store::Cursor().CurrentTeam;
  ReportState& report = Report();
  // With all teams, or without a valid one, the other three fields are cleared too, so nothing of
  // an earlier one-team report remains.
  report.TeamHeaderOneTeam = !TeamReports().AllTeams && store::IsTeamNumber(team);
  report.TeamHeaderCaption = report.TeamHeaderOneTeam ? store::Teams(team).Nickname.Str() : "";
  report.TeamHeaderSeason = report.TeamHeaderOneTeam ? store::Teams(team).Season : 0;
  report.TeamHeaderTeam = report.TeamHeaderOneTeam ? team : 0;
}

void ViewPrintTeamReport(const TeamLoader& load) {
  TeamReportsState& state = TeamReports();
  // The brackets must be in memory before TeamKindLines runs, because PlayedInPlayoffs reads them.
  if (state.StatSetChoice == 3) store::LoadPlayoffs();
  state.SkipActivate = true;
  state.KeepOnActivate = true;
  Report().StatReportBoxMode = false;
  store::SaveSetupFile();
  std::string text;
  if (state.AllTeams) {
    for (int row = 0; row < static_cast<int>(state.TeamListNumbers.size()); ++row) {
      LoadSideOne(state.TeamListNumbers[static_cast<std::size_t>(row)], load);
      DisplayTeam();
      AppendToReport(TeamKindLines(), text);
    }
    // The window shows the last team of the list, as the report ends.
    BuildBoxList();
  } else {
    // A single team is printed from side 1 as already loaded, with no new load.
    AppendToReport(TeamKindLines(), text);
  }
  // The file, the headline and the report kind are all in place before StatReportXXX is called;
  // keep that order.
  store::WriteFileAtomically(store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile), text);
  store::NoteReportWritten();
  SetTeamHeadline();
  Report().ReportKind = state.AllTeams ? "TEAM(S)" : "TEAM";
  StatReportXXX();
  store::SaveSetupFile();
}

}  // namespace zephra::reports
