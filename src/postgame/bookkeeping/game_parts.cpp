/*
 * Answers questions about the finished game from the game state and the loaded sides, changing
 * nothing itself. Sides are 1 for the visitors and 2 for the home team, so 3 - side is the
 * opponent. Pitchers are looked up by order of use, and 0 means there is none, an answer the
 * callers pass on to IsRosterSlot or compare directly.
 */
#include "postgame/bookkeeping/game_parts.h"

#include <algorithm>
#include <cstdlib>

#include "game/run_flags.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr int kPitchersKept = 30;

}  // namespace

store::ScheduleRecord* ScheduleEntryOfGame() {
  const int game = game::Game().CurrentScheduleGame;
  if (game < 1 || game > store::kScheduleCapacity) return nullptr;
  return &store::League().Schedule[game];
}

bool SecondGameOfDayFromSchedule() {
  const store::ScheduleRecord* entry = ScheduleEntryOfGame();
  return game::Run().AutoPlayActive && entry != nullptr && entry->GameOfDay > 1;
}

int WinningSideOfGame() {
  const game::GameCounts& c = game::Game().Counts;
  return c.TeamRuns[2] > c.TeamRuns[1] ? 2 : 1;
}

int FinalMargin() {
  const game::GameCounts& c = game::Game().Counts;
  return std::abs(c.TeamRuns[2] - c.TeamRuns[1]);
}

int OpponentTeam(int side) { return store::Sides().SideTeam[3 - side]; }

std::string SideCity(int side) {
  const int team = store::Sides().SideTeam[side];
  // A side without a valid team number gets an empty text, and the team table is not read.
  return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string();
}

// Held to 0 to 30, so a count outside that range cannot lead PitcherInOrder past entry 30.
int PitchersUsedBy(int side) { return std::clamp(game::Game().PitchersUsedCount[side], 0, kPitchersKept); }

int PitcherInOrder(int side, int order) {
  // Asking for the last pitcher of a side that used none means order 0, which gives slot 0 here
  // instead of a table read.
  if (order < 1 || order > PitchersUsedBy(side)) return 0;
  return game::Game().PitchersUsed(side, order);
}

bool IsRosterSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

bool Appeared(int side, int slot) { return game::Game().Players.GameEntryCodes(side, slot) > 0; }

bool Pitched(int side, int slot) { return store::Sides().SidePlayers(side, slot).Pitching[3].G > 0; }

bool PlayedInGame(int side, int slot) {
  // Any one trace is enough: a reliever without an entry code still counts by his pitching line or
  // his pitches thrown.
  return Appeared(side, slot) || Pitched(side, slot) || game::Game().PitchesThrown(side, slot) > 0 ||
         store::Sides().SidePlayers(side, slot).BattingExtra[3].G > 0;
}

}  // namespace zephra::postgame
