/*
 * Serves the injury, all-star and standings menu entries. For standings and voting the choice
 * behind a click travels through shared reports state: the view, or the team flags, voting leagues
 * and position count, are set first, then a writer that takes no arguments runs, then
 * StatReportXXX. Moving a setter behind its writer would let the report use an earlier click's
 * choice. The injury history is built here as lines and handed to ShowReportLines.
 */
#include "shell/menu_reports/league_menus.h"

#include <fstream>

#include "loading/team_load.h"
#include "reports/league/all_star_voting.h"
#include "reports/league/injury_report.h"
#include "reports/league/league_leaders.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "shell/menu_reports/report_show.h"
#include "store/basics/line_writer.h"
#include "store/basics/numbers.h"
#include "store/basics/report_file.h"
#include "store/files/file_names.h"
#include "store/league/injury_history.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"
#include "store/stats/teams/combo_tables.h"
#include "teams/roster/roster_texts.h"

namespace zephra::shell {

namespace {

constexpr int kBothLeagues = 1;
constexpr int kTradedAcrossLeagues = 777;
constexpr int kCombinedLines[] = {701, 702};

}  // namespace

std::vector<std::string> InjuryHistoryLines() {
  const std::filesystem::path file = store::ResolveFileName(store::Folders().LeagueFolder, store::kInjuryHistoryFile);
  // Append mode creates a missing file and keeps what an existing one holds; plain output mode
  // would wipe the history.
  std::ofstream(file, std::ios::binary | std::ios::app).close();
  // Whole lines: an injury's text may hold a comma.
  std::vector<std::string> injuries;
  store::AppendTextFileLines(file, injuries);
  int teams = 0;
  for (const int team : store::kTeamNumbers) teams += store::Teams(team).InLeague != 0 ? 1 : 0;
  const int count = static_cast<int>(injuries.size());
  store::LineWriter out;
  out.Line("League Injury History");
  out.EndLine();
  out.Write("Total:" + teams::SignedNumberText(count));
  // Without league teams the average is left out, which also avoids a division by zero; 45
  // injuries over 30 teams give 1.5/Team.
  if (teams > 0) out.Write(" " + store::FormatNumber(static_cast<double>(count) / teams, "#0.0") + "/Team");
  out.EndLine();
  out.EndLine();
  for (const std::string& injury : injuries) out.Line(injury);
  return out.Lines();
}

void SelectAllStarTeams(int entry) {
  // Entry 1 becomes 0, meaning both leagues; entries 2 and 3 become leagues 1 and 2.
  const int league = entry == kBothLeagues ? 0 : entry - 1;
  reports::SelectFilterTeams(league);
  auto& flags = store::Combos().TeamSelectFlags;
  flags[kTradedAcrossLeagues] = 1;
  // A combined line counts when both leagues vote or when its own league is the chosen one.
  for (const int code : kCombinedLines) flags[code] = league == 0 || store::TeamLeagueByNumber(code) == league ? 1 : 0;
  reports::AllStarVotingState& votes = reports::AllStarVotes();
  for (int l = 1; l <= 2; ++l) votes.AllStarLeagues[l] = league == 0 || league == l;
  const auto& dh = store::League().LeagueRules.UseDHByLeague;
  const bool firstDH = dh[1] == 1;
  const bool secondDH = dh[2] != 0;
  // For both leagues one league's designated hitter is enough for a tenth position; a single
  // league goes by its own rule, so league 2 without it gets 9 even if league 1 has it.
  const bool positions10 = league == 0 ? firstDH || secondDH : league == 1 ? firstDH : secondDH;
  votes.AllStarPositionCount = positions10 ? 10 : 9;
}

void ShowStandings(reports::StandingsView view) {
  reports::Standings().View = view;
  // The empty write drops the previous report's lines before DisplayStandings runs.
  reports::WriteReportFile({});
  reports::DisplayStandings();
  reports::StatReportXXX();
}

void CurrentInjuryClick() {
  reports::InjuryReport([](int team, int side) { loading::LoadTeam(team, side); });
  reports::Report().ReportKind = "LEAGUE";
  reports::StatReportXXX();
}

void InjuryHistoryClick() { ShowReportLines(InjuryHistoryLines(), "LEAGUE"); }

void AllStarLeagueClick(int entry) {
  store::ReadLeaguePlayers();
  store::ReadLeaguePlayers2();
  SelectAllStarTeams(entry);
  reports::AllStarVotingState& votes = reports::AllStarVotes();
  votes.AllStarBallotOnly = false;
  votes.BuilderVisible = false;
  reports::AllStarVoting();
  reports::Report().ReportKind = "ALLSTAR";
  reports::StatReportXXX();
}

void StandingsReportsClick() { ShowStandings(reports::StandingsView::Replay); }
void StandingsRealVsReplayClick() { ShowStandings(reports::StandingsView::ReplayReal); }
void StandingsReportRealClick() { ShowStandings(reports::StandingsView::Real); }

}  // namespace zephra::shell
