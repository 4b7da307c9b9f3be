/*
 * Totals, empties or rebuilds the stored lineups of a league's clubs, one club at a time in side
 * 1. The check builds its lines club by club and hands them to the report pages, while the
 * clearing and rebuilding tools use the walk that loads and saves each club. The two tools that
 * take a Talk report to the user when done, and the rebuild also asks before it starts.
 */
#include "tools/data/projection/daily_lineup_tools.h"

#include <cstddef>
#include <string_view>

#include "manager/default_settings.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/active_league_scope.h"
#include "store/state/game_facts.h"
#include "store/state/sides.h"
#include "teams/daily/daily_lineups.h"
#include "teams/daily/daily_state.h"
#include "teams/player_moves/move_steps.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/player_dates.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

constexpr int kSide = 1;

void CheckClub(int team, std::vector<std::string>& lines) {
  // Fills the shared ScheduledStartsByPosition table for the club in side 1, so it has to run
  // before the sums below read that table.
  teams::TallyScheduledStartsByPosition();
  const store::TeamRecord& club = store::Teams(team);
  const int games = club.RealWins + club.RealLosses;
  lines.emplace_back();
  lines.emplace_back(platform::Trimmed(club.City.Str()));
  lines.push_back("REAL GAMES: " + std::to_string(games));
  lines.emplace_back();
  bool wrong = false;
  for (int position = 1; position <= 9; ++position) {
    int starts = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      // Starts given to a slot that is not the club's own player are not counted, so a lineup
      // naming someone who has left shows up as a shortfall.
      if (!store::IsTeamPlayer(kSide, slot)) continue;
      starts += teams::Daily().ScheduledStartsByPosition[static_cast<std::size_t>(position)][static_cast<std::size_t>(slot)];
    }
    // A club of 90 wins and 64 losses needs 154 starts at each position; 153 or 155 gets the star,
    // and one starred position is enough for the warning line.
    const bool differs = starts != games;
    wrong = wrong || differs;
    lines.push_back(std::string(narration::kPositionAbbreviations[static_cast<std::size_t>(position)]) + " " +
                    std::to_string(starts) + (differs ? " * " : ""));
  }
  if (wrong) lines.emplace_back("-------TOTAL GAMES WRONG---------------------------------------------");
  lines.emplace_back();
  lines.emplace_back();
}

}  // namespace

std::vector<std::string> CheckDailyLineups(const std::filesystem::path& league) {
  store::LoadSchedule(league);
  std::vector<std::string> lines;
  ForEachClubRead(league, kSide, [&lines](int team, int) { CheckClub(team, lines); });
  {
    // The report lies in the league's folder, where the report viewer reads it.
    const store::ActiveLeagueScope active(league);
    // The file is written before the report is called up, and both happen while this league is the
    // active one.
    reports::WriteReportFile(lines);
    reports::Report().ReportKind = "DATA";
    reports::StatReportXXX();
  }
  return lines;
}

void ClearDailys(const std::filesystem::path& league) {
  ForEachClubLoaded(league, kSide, [](int team, int) { teams::ClearDailyLineups(team); });
}

void ClearAllDailyLineups(const std::filesystem::path& league, platform::Talk& talk) {
  ClearDailys(league);
  ForEachClubLoaded(league, kSide, [](int team, int) {
    // Leaves only this club's turn; the walk goes on. The clubs from 201 up thus lose their daily
    // lineups in the walk above but keep their players' inactive marks and dates.
    if (team > 80) return;
    // Every slot is set, without a test for the club's own players.
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
      p.Inactive = 0;
      MakeAvailableAllYear(p);
    }
  });
  TellDone(talk);
}

bool CreateSavedLineups(const std::filesystem::path& league, platform::Talk& talk) {
  constexpr std::string_view kAsk = "Create Saved Lineups?";
  // Asked before any state is touched, so a No leaves league and game facts unchanged.
  if (!talk.YesNoWith(platform::DialogIcon::Critical, kAsk, kAsk)) return false;
  // Each club is loaded and saved whole, as outside a game; the rebuild
  // ends any game it finds in progress too.
  store::CurrentGameFacts().GameInProgress = false;
  ForEachClubLoaded(league, kSide, [](int, int) { manager::RebuildTeamLineups(); });
  store::CurrentGameFacts().GameInProgress = false;
  TellDone(talk, "Lineups DONE!");
  return true;
}

}  // namespace zephra::tools::data
