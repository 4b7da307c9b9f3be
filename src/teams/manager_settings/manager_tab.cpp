/*
 * Builds the contents of the manager tab from the loaded records of a side's team. BuildManagerTab
 * fills the rules and the two next lineups first, then finds the next open game and, if its date
 * is valid, derives the daily lineup and the coming starters from it. The result is a plain view
 * of texts and flags, but two flags of the manager record may be corrected in memory on the way.
 */
#include "teams/manager_settings/manager_tab.h"

#include <string>

#include "store/state/game_facts.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::teams {

namespace {

bool ValidDate(int month, int day) { return month >= 1 && month <= 12 && day >= 1 && day <= 31; }

// A value other than 2 counts as the first game, so the daily lineup lookups receive 1 or 2 only.
int GameOfDay(const store::ScheduleRecord& game) { return game.GameOfDay == 2 ? 2 : 1; }

bool Plays(const store::ScheduleRecord& game, int team) { return game.VisitorTeam == team || game.HomeTeam == team; }

// Needed because the game being played can still have its unplayed status in the schedule.
bool IsGameInProgress(int record) {
  const store::GameFacts& facts = store::CurrentGameFacts();
  return facts.GameInProgress && facts.CurrentScheduleGame == record;
}

bool IsOpenGameOf(int record, int team) {
  const store::ScheduleRecord& game = store::League().Schedule[record];
  return store::HasStatus(game, 'U') && Plays(game, team) && !IsGameInProgress(record);
}

std::string OpponentAbbreviation(const store::ScheduleRecord& game, int team) {
  const int opponent = game.VisitorTeam == team ? game.HomeTeam : game.VisitorTeam;
  if (!store::IsTeamNumber(opponent)) return {};
  return store::Teams(opponent).Abbreviation.Str();
}

// Null stands for a slot outside the roster, such as 0 for an unfilled entry; the callers then
// leave the text blank.
const store::PlayerRecord* SlotPlayer(int side, int slot) {
  if (slot < 1 || slot > store::kRosterSlots) return nullptr;
  return &store::Sides().SidePlayers(side, slot);
}

// Rows 1..9 are batting spots and row 10 is the pitcher. The `lineup` number indexes the players'
// saved lineups directly, 1..5 against left-handers and 6..10 against right-handers. If two
// players claim one spot, the higher slot is shown, as it is written last.
void FillNextLineup(CellGrid& grid, int side, int lineup, const char* heading, const RosterWords& words) {
  grid(0, 1) = heading;
  grid(10, 0) = " P";
  for (int row = 1; row <= 9; ++row) grid(row, 0) = std::to_string(row);
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    const int spot = p.SavedLineupSpot[lineup];
    const int position = p.SavedLineupPosition[lineup];
    if (spot >= 1 && spot <= 9) {
      std::string text = p.LastName.Str();
      if (position >= 1 && position <= 10) text += " " + std::string(PositionAbbreviation(words, position));
      grid(spot, 1) = text;
    }
    // Tested apart from the spot, so a pitcher who does not bat still appears in row 10, and one
    // who bats appears in both rows.
    if (position == 1) grid(10, 1) = p.LastName.Str();
  }
}

// Needs a date that passed ValidDate, because month and day select the stored lineup. Entry
// numbers serve as grid rows unchanged; an entry without a roster slot leaves its row blank.
void FillDailyLineup(ManagerTabView& view, int side, int team, const store::ScheduleRecord& game,
                     const RosterWords& words) {
  view.DateLabel = "Next Game: " + std::string(MonthName(words, game.Month)) + " " + std::to_string(game.Day);
  for (int entry = 1; entry <= 10; ++entry) {
    const int slot = store::DailyLineupSlot(store::Managers(team), store::TeamLineups(team), game.Month, game.Day,
                                            entry, GameOfDay(game));
    const store::PlayerRecord* p = SlotPlayer(side, slot);
    if (p == nullptr) continue;
    const int position = store::DailyLineupMark(store::Managers(team), store::TeamLineups(team), game.Month,
                                                game.Day, entry, GameOfDay(game));
    std::string text = p->Bats.Str() + " " + p->LastName.Str() + " ";
    if (position != 0) text += PositionAbbreviation(words, position);
    view.DailyLineup(entry, 1) = text;
  }
}

// The starter is the entry whose mark is 1, the pitcher's position. All ten entries are read, so
// the last such entry counts; with none, slot stays 0 and the text is empty. A pitcher with 12
// wins and 7 losses reads as his name, two spaces and "12-7".
std::string PlannedStarter(int side, int team, const store::ScheduleRecord& game) {
  int slot = 0;
  for (int entry = 1; entry <= 10; ++entry) {
    if (store::DailyLineupMark(store::Managers(team), store::TeamLineups(team), game.Month, game.Day, entry,
                               GameOfDay(game)) == 1) {
      slot = store::DailyLineupSlot(store::Managers(team), store::TeamLineups(team), game.Month, game.Day, entry,
                                    GameOfDay(game));
    }
  }
  const store::PlayerRecord* p = SlotPlayer(side, slot);
  if (p == nullptr) return {};
  return p->LastName.Str() + "  " + std::to_string(p->Pitching[2].W) + "-" + std::to_string(p->Pitching[2].L);
}

// Walks the schedule records in their stored order from nextGame on, without sorting by date. The
// limit of ten matches the grid's 11 rows, row 0 being the headings. A game with an invalid date
// is passed over without using up a row.
void FillUpcomingStarters(ManagerTabView& view, int side, int team, int nextGame, const RosterWords& words) {
  const store::LeagueTables& league = store::League();
  int row = 0;
  for (int record = nextGame; record <= league.ScheduleCount && row < 10; ++record) {
    if (!IsOpenGameOf(record, team)) continue;
    const store::ScheduleRecord& game = league.Schedule[record];
    if (!ValidDate(game.Month, game.Day)) continue;
    ++row;
    view.UpcomingStarters(row, 0) = std::string(MonthAbbreviation(words, game.Month)) + " " + std::to_string(game.Day);
    view.UpcomingStarters(row, 1) = OpponentAbbreviation(game, team);
    view.UpcomingStarters(row, 2) = PlannedStarter(side, team, game);
  }
}

// Works on the record itself through the reference, so a stored 3 becomes 1 there as well as in
// the view. The change is made in memory only.
std::uint8_t AsFlag(std::uint8_t& value) {
  if (value > 1) value = 1;
  return value;
}

}  // namespace

int NextScheduledGame(int team) {
  const store::LeagueTables& league = store::League();
  int best = 0;
  int bestKey = 0;
  for (int record = 1; record <= league.ScheduleCount; ++record) {
    if (!IsOpenGameOf(record, team)) continue;
    const store::ScheduleRecord& game = league.Schedule[record];
    // Orders games by month, then day, then game of the day: the second game on July 4 gives 7 *
    // 1000 + 4 * 10 + 2 = 7042, below 7050 for July 5. The day needs two digits and the game one,
    // so the parts do not overlap.
    const int key = game.Month * 1000 + game.Day * 10 + game.GameOfDay;
    // Testing best for 0 accepts the first open game whatever its key; the strict comparison then
    // keeps the earlier record on equal keys.
    if (best == 0 || key < bestKey) {
      best = record;
      bestKey = key;
    }
  }
  return best;
}

ManagerTabView BuildManagerTab(int side, const RosterWords& words) {
  ManagerTabView view;
  const int team = store::Sides().SideTeam[side];
  // A side without a valid team gets the default view, with blank grids and all flags off.
  if (!store::IsTeamNumber(team)) return view;
  store::ManagerRecord& manager = store::Managers(team);
  view.SubForPaceOverRealUsage = AsFlag(manager.SubForPaceOverRealUsage) == 1;
  view.NeverAlterPresetLineups = manager.NeverAlterPresetLineups == 1;
  view.SubForTiredPlayers = manager.SubForTiredPlayers == 1;
  view.AdvanceNextLineup = AsFlag(manager.AdvanceNextLineup) == 1;
  view.UsesDailyLineups = store::League().LeagueRules.UseDailyLineups == 1;

  // Refilled on every paint, so a team switch shows the new team's names.
  const store::TeamLineupRecord& lineups = store::TeamLineups(team);
  // The view's lists start at 0 and the record's names at 1: i = 0 reads names 1 and 6, i = 4
  // reads 5 and 10.
  for (int i = 0; i < 5; ++i) {
    view.VsLeftNames[static_cast<std::size_t>(i)] = lineups.LineupNames[i + 1].Str();
    view.VsRightNames[static_cast<std::size_t>(i)] = lineups.LineupNames[i + 6].Str();
  }
  // A stored number outside its hand's range is shown as that hand's first lineup, 1 or 6, and the
  // record keeps its value. A stored 8 against right-handers gives list index 2.
  const int vsLeft = manager.NextLineupVsLeft >= 1 && manager.NextLineupVsLeft <= 5 ? manager.NextLineupVsLeft : 1;
  const int vsRight = manager.NextLineupVsRight >= 6 && manager.NextLineupVsRight <= 10 ? manager.NextLineupVsRight : 6;
  view.VsLeftIndex = vsLeft - 1;
  view.VsRightIndex = vsRight - 6;
  FillNextLineup(view.NextVsLeft, side, vsLeft, "Next Lineup Vs LHP", words);
  FillNextLineup(view.NextVsRight, side, vsRight, "Next Lineup Vs RHP", words);

  // Daily lineups take precedence: with both settings on, only their message is shown.
  if (view.UsesDailyLineups) {
    view.NextLineupMessage = " This League Uses Daily Lineups. ";
  } else if (manager.SubForPaceOverRealUsage == 1) {
    view.NextLineupMessage = " Lineups Are Subject To Change Based On Player Usage. ";
  }

  for (int row = 1; row <= 9; ++row) view.DailyLineup(row, 0) = " " + std::to_string(row);
  view.DailyLineup(10, 0) = " P";
  view.UpcomingStarters(0, 0) = "Date";
  view.UpcomingStarters(0, 1) = "Opp";
  view.UpcomingStarters(0, 2) = "Starter";
  // Without an unplayed game the frame shows no heading and no date.
  const int next = NextScheduledGame(team);
  if (next != 0) {
    const store::ScheduleRecord& game = store::League().Schedule[next];
    view.DailyLineup(0, 1) = "Lineup vs " + OpponentAbbreviation(game, team);
    // With an invalid date the heading still names the opponent, but the lookups by date are
    // skipped.
    if (ValidDate(game.Month, game.Day)) {
      FillDailyLineup(view, side, team, game, words);
      FillUpcomingStarters(view, side, team, next, words);
    }
  }
  return view;
}

}  // namespace zephra::teams
