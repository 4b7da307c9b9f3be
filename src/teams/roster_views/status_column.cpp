/*
 * Builds the status cell for the player at `CurrentSide` and `PlayerSlot` as a chain in which
 * later marks replace earlier ones: availability, injury, part in the running game, then rest. The
 * usage limit is checked last and only while the text is still empty. The call also leaves results
 * in the shared `RosterViews()`: the next start text, which the pitching usage row copies
 * afterwards, and two legend flags that are set here but not cleared. So this cell has to be built
 * before the usage cells of the same row.
 */
#include "teams/roster_views/status_column.h"

#include "game/state.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/state/sides.h"
#include "teams/roster/roster_state.h"
#include "teams/roster_views/usage_counts.h"
#include "teams/roster_views/view_columns.h"
#include "teams/roster_views/view_state.h"

namespace zephra::teams {

namespace {

int LastDayOf(int month) { return month == 4 || month == 6 || month == 9 ? 30 : 31; }

// On these tabs `RosterStatusText` leaves out the rest, hurt and catcher marks.
bool IsPitchingTab(int tab) { return tab == 1 || tab == 3 || tab == 5 || tab == 7; }

// Months 2 to 12 are read as a return date; other values give no mark, since the same field also
// carries rest codes above 98. June 15 gives "Inj-6/15", or "s-6/15" for a suspension.
std::string InjuryMark(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  if (p.ReturnMonth < 2 || p.ReturnMonth > 12) return "";
  const bool suspended = store::Sides().SidePlayers2(side, slot).Suspended != 0;
  std::string text = std::string(suspended ? "s" : "Inj") + "-" + std::to_string(p.ReturnMonth) + "/" +
                     std::to_string(p.ReturnDay);
  const store::LeagueTables& league = store::League();
  // A return date before the selected date gets a question mark: with July 4 selected, 6/15 reads
  // "Inj-6/15?". A return on the selected day itself gets none.
  if (p.ReturnMonth < league.SelectedMonth ||
      (p.ReturnMonth == league.SelectedMonth && p.ReturnDay < league.SelectedDay)) {
    text += "?";
  }
  return text;
}

// Either list is enough, so a player who bats without fielding, or fields without batting, counts
// as in the lineup.
bool InGameLineup(int side, int slot) {
  const game::GameCounts& counts = game::Game().Counts;
  for (int i = 1; i <= 10; ++i) {
    if (counts.Fielders(side, i) == slot || counts.BattingOrder(side, i) == slot) return true;
  }
  return false;
}

// The batting or pitching usage mark: "Usage!" past the limit of the level
// in force, unless the real usage reaches the exemption minimum.
bool PastUsageLimit(int side, int slot, bool batting) {
  const store::LoadedSides& sides = store::Sides();
  const store::PlayerRecord& p = sides.SidePlayers(side, slot);
  const store::PlayoffStatsRecord& playoffs = sides.SidePlayoffStats(side, slot);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const RosterViewState& views = RosterViews();
  const bool playoffsUnderway = RosterScreen().PlayoffsUnderway;
  double real = 0;
  double replay = 0;
  double current = 0;
  if (batting) {
    real = BattingUsage(p, 1, rules.BattingQualifierBasis);
    replay = BattingUsage(p, 2, rules.BattingQualifierBasis);
    // In the playoffs the playoff usage is held against the limit; the regular replay usage then
    // matters only for the carried room below.
    current = playoffsUnderway ? PlayoffBattingUsage(playoffs, rules.BattingQualifierBasis) : replay;
  } else {
    real = PitchingUsage(p.Pitching[1], rules.PitchingQualifierBasis);
    replay = PitchingUsage(p.Pitching[2], rules.PitchingQualifierBasis);
    current = playoffsUnderway ? PitchingUsage(playoffs.PlayoffPitching, rules.PitchingQualifierBasis) : replay;
  }
  const int regularLevel = batting ? views.Regular.Bat : views.Regular.Pitch;
  int room = 0;
  if (rules.UsageCarryOver != 0 && playoffsUnderway && regularLevel != -1) {
    room = RegularUsageRoom(regularLevel, real, replay);
  }
  // The pitching limit takes no team factor.
  const int level = batting ? views.InForce.Bat : views.InForce.Pitch;
  // Usage equal to the limit plus room is still allowed: with a limit of 400 and room of 20, 420
  // passes and 421 is over.
  const int limit = UsageLimit(level, batting ? views.TeamFactor : 1.0, real) + room;
  if (current <= limit) return false;
  const int minimum = batting ? rules.UsageExceptionAB : rules.UsageExceptionIP;
  return !ExemptByMinimum(minimum, real);
}

}  // namespace

// Walks the calendar forward and returns at the first match, so the date found is the earliest. An
// entry counts only if its mark is 1 and its slot matches, in either of the day's two games.
std::string NextStartDate(int slot) {
  const int team = store::Cursor().CurrentTeam;
  if (!store::IsTeamNumber(team)) return "";
  const game::GameState& g = game::Game();
  const RosterViewState& views = RosterViews();
  store::ManagerRecord& manager = store::Managers(team);
  store::TeamLineupRecord& lineups = store::TeamLineups(team);
  // Outside a game the search covers the whole season from March; in a game it begins at the
  // current date, but not before March.
  int firstMonth = g.GameInProgress ? g.CurrentMonth : 1;
  if (firstMonth < 3) firstMonth = 3;
  for (int month = firstMonth; month <= 12; ++month) {
    // Only the current month starts partway through; later months must start at day 1 or their
    // early dates would be missed.
    const int firstDay = g.GameInProgress && month == g.CurrentMonth ? std::max(1, g.CurrentDay) : 1;
    for (int day = firstDay; day <= LastDayOf(month); ++day) {
      if (views.PlayedDates[static_cast<std::size_t>(month)][static_cast<std::size_t>(day)]) continue;
      for (int entry = 1; entry <= 10; ++entry) {
        for (int game = 1; game <= 2; ++game) {
          if (store::DailyLineupMark(manager, lineups, month, day, entry, game) == 1 &&
              store::DailyLineupSlot(manager, lineups, month, day, entry, game) == slot) {
            return std::to_string(month) + "/" + std::to_string(day) + " ";
          }
        }
      }
    }
  }
  return "";
}

std::string RosterStatusText() {
  const store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  RosterViewState& views = RosterViews();
  // Cleared before the early return, so a row without a valid player or start doesn't show the
  // previous row's date.
  views.NextStartText.clear();
  if (!store::PerSlot<store::PlayerRecord>::Contains(side, slot)) return "";
  const store::LoadedSides& sides = store::Sides();
  const store::PlayerRecord& p = sides.SidePlayers(side, slot);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  game::GameState& g = game::Game();
  const int tab = RosterScreen().CurrentTab;
  if (rules.UseDailyLineups == 1 && p.Pitching[1].G > 0 &&
      (!g.GameInProgress || g.GameType == store::GameKind::League)) {
    views.NextStartText = NextStartDate(slot);
  }
  std::string text;
  if (sides.PlayerAvailability(side, slot) == 1) text = "N/A";
  if (p.Inactive == 1) text = text.empty() ? "IA" : "IA N/A";
  text = std::string(Trimmed(text));
  // An injury or suspension replaces the availability text instead of joining it.
  if (const std::string injury = InjuryMark(side, slot); !injury.empty()) text = injury;
  if (g.GameInProgress) {
    if (g.Players.GameEntryCodes(side, slot) > 0 || p.Pitching[3].G > 0 || p.Fielding(1, 3).G > 0) text = "Used";
    // Tested after "Used", so a player who has entered and is still in the lineup reads "Lineup".
    if (InGameLineup(side, slot)) text = "Lineup";
  }
  if (!IsPitchingTab(tab)) {
    // Codes 99 to 101 give "Rest?" and 102 upwards "Rest!", replacing even "Lineup".
    if (p.ReturnMonth > 98) {
      text = p.ReturnMonth > 101 ? "Rest!" : "Rest?";
      views.RestLegend = true;
    }
    if (g.GameInProgress && g.Players.PlayingHurt(side, slot) == 1) text = "Weak!";
    // Appended rather than assigned, so it can follow another mark, as in "Rest! c!". The text is
    // then no longer empty, which also rules out the usage mark.
    if (rules.CatcherFatigue != 0 && sides.PlayerFatigue(side, slot) == 1) {
      text += " c!";
      views.CatcherRestLegend = true;
    }
  }
  // Level -1 means no penalties are in force, so nothing is compared.
  if (text.empty()) {
    if ((tab == 0 || tab == 2) && views.InForce.Bat != -1 && PastUsageLimit(side, slot, true)) text = "Usage!";
    if ((tab == 1 || tab == 3) && views.InForce.Pitch != -1 && PastUsageLimit(side, slot, false)) text = "Usage!";
  }
  return text;
}

}  // namespace zephra::teams
