/*
 * Fills a side's batting order and fielding positions from the lineup recorded for its team on the
 * game date. ApplyActualLineupForDate clears the side, passes ten daily entries through MayPlace,
 * settles the pitcher's spot with or without the designated hitter, and then lets
 * ApplyActualLineupCorrections fill gaps. Readiness is judged only after that. Order, positions
 * and fielders sit in the shared game counts and have to be changed together, because later steps
 * read all three. Spot 10 holds the pitcher whether or not he also bats.
 */
#include <algorithm>
#include <string>

#include "game/state.h"
#include "manager/lineups/actual_lineup_corrections.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/lineups/starting_lineups.h"
#include "manager/state.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

struct DailyEntry {
  int slot = 0;
  int position = 0;
};

// Entry k of the side team's actual lineup on the game date; an entry of
// an impossible date reads as empty.
DailyEntry EntryOn(int team, int entry, int gameOfDay) {
  const game::GameState& game = game::Game();
  const int month = game.CurrentMonth;
  const int day = game.CurrentDay;
  if (month < 1 || month > 12 || day < 1 || day > 31) return {};
  store::ManagerRecord& manager = store::Managers(team);
  store::TeamLineupRecord& lineups = store::TeamLineups(team);
  return {store::DailyLineupSlot(manager, lineups, month, day, entry, gameOfDay),
          store::DailyLineupMark(manager, lineups, month, day, entry, gameOfDay)};
}

int GameOfDay() {
  const game::GameState& game = game::Game();
  const store::LeagueTables& league = store::League();
  const int scheduled = game.CurrentScheduleGame;
  // A game outside the schedule counts as the first of the day, as does any stored value other
  // than 2.
  if (scheduled < 1 || scheduled > league.ScheduleCount) return 1;
  const int gameOfDay = league.Schedule[scheduled].GameOfDay;
  return gameOfDay == 2 ? 2 : 1;
}

// Out on the date: injured until a later month, or back later this month.
bool OutOnDate(const store::PlayerRecord& p) {
  const game::GameState& game = game::Game();
  // With a return on 10 May he is out on 9 May and available on 10 May itself; a return month
  // already past no longer keeps him out.
  if (p.ReturnMonth > game.CurrentMonth) return true;
  return p.ReturnMonth == game.CurrentMonth && game.CurrentDay < p.ReturnDay;
}

bool MayPlace(int side, int slot, int position, int last) {
  const game::GameState& game = game::Game();
  // The range test comes first because slot and position index the tables below; it also drops
  // empty entries, whose slot is 0.
  if (slot < 1 || slot > store::kRosterSlots || position < 1 || position > last) return false;
  // Nobody is placed twice, so of two entries naming the same player the first one wins.
  if (InBattingOrder(side, slot, game::kLineupSpots) || AtPosition(side, slot, game::kLineupSpots)) return false;
  // A position already held bars a newcomer only while a game is in progress; otherwise the later
  // entry takes over the fielding spot.
  if (game.GameInProgress && game.Counts.Fielders(side, position) != 0) return false;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return !OutOnDate(p) && store::IsTeamPlayer(side, slot) && p.Inactive == 0;
}

bool CityMatches(const ActualLineupCorrection& row, const std::string& city) {
  if (!row.CityPrefixOnly) return city == row.City;
  // "Glenmoor Heights" is compared as "Glenmoo", so a longer or shorter form of the city name
  // still matches.
  return city.substr(0, 7) == row.City.substr(0, 7);
}

bool LineupReadyAfterPlacing(int side) {
  const game::GameCounts& counts = game::Game().Counts;
  // Ready means that nine positions are manned, nine batting spots are filled and no two batters
  // share a position. Two batters both marked 6 make the side not ready even if nobody is missing.
  for (int k = 1; k <= 9; ++k) {
    if (counts.Fielders(side, k) == 0 || counts.BattingOrder(side, k) == 0 ||
        counts.BattingOrderPosition(side, k) == 0) {
      return false;
    }
    for (int other = k + 1; other <= 9; ++other) {
      if (counts.BattingOrderPosition(side, k) == counts.BattingOrderPosition(side, other)) return false;
    }
  }
  return true;
}

}  // namespace

void ApplyActualLineupCorrections(int side, int team) {
  game::GameCounts& counts = game::Game().Counts;
  const store::TeamRecord& record = store::Teams(team);
  const std::string city = record.City.Str();
  if (counts.BattingOrder(side, 1) == 0 && counts.BattingOrder(side, 2) == 0) return;
  for (const ActualLineupCorrection& row : ActualLineupCorrections()) {
    if (record.Season != row.Season || !CityMatches(row, city)) continue;
    const int slot = row.Slot;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    if (!row.LastName.empty() && p.LastName.Str() != row.LastName) continue;
    if (!store::IsTeamPlayer(side, slot) || InBattingOrder(side, slot, 9)) continue;
    int position = row.Position;
    // A row with position 6 and fallback 5 puts the player at third base when shortstop is taken,
    // and is skipped when both are. A fallback of 0 skips the row at once.
    if (counts.Fielders(side, position) != 0) position = row.FallbackPosition;
    if (position == 0 || counts.Fielders(side, position) != 0) continue;
    const int lastSpot = row.LeadoffOnly ? 1 : 9;
    for (int spot = 1; spot <= lastSpot; ++spot) {
      if (counts.BattingOrder(side, spot) != 0) continue;
      counts.BattingOrder(side, spot) = slot;
      counts.BattingOrderPosition(side, spot) = position;
      counts.Fielders(side, position) = slot;
      break;
    }
  }
}

void ApplyActualLineupForDate() {
  if (store::League().LeagueRules.UseDailyLineups != 1) return;
  game::GameState& game = game::Game();
  game::GameCounts& counts = game.Counts;
  game::LineupState& lineup = game.Lineup;
  const int side = store::Cursor().CurrentSide;
  const int team = store::Sides().SideTeam[side];
  lineup.LineupReady[side] = true;
  store::Cursor().CurrentTeam = team;
  const bool designatedHitter = lineup.UseDHThisGame;
  // Without the designated hitter position 10 is out of range during a game, so MayPlace refuses
  // it.
  const int last = game.GameInProgress && !designatedHitter ? 9 : 10;
  lineup.LineupSpotCount[side] = last;
  ClearSideLineup(side);
  Lineups().ActualLineupFielders[side] = {};
  const int gameOfDay = GameOfDay();
  game.ScheduleEntryMode = gameOfDay;
  if (!store::IsTeamNumber(team)) return;
  if (game.GameInProgress && !designatedHitter) {
    for (int k = 1; k <= 10; ++k) {
      // One entry marked 10 means the lineup was made with a designated hitter. In a game without
      // one it is given up whole, before anything is placed, and the side stays cleared.
      if (EntryOn(team, k, gameOfDay).position == 10) return;
    }
  }
  int pitcher = 0;
  for (int k = 1; k <= 10; ++k) {
    const DailyEntry entry = EntryOn(team, k, gameOfDay);
    if (!MayPlace(side, entry.slot, entry.position, last)) continue;
    counts.BattingOrder(side, k) = entry.slot;
    counts.BattingOrderPosition(side, k) = entry.position;
    counts.Fielders(side, entry.position) = entry.slot;
    // Records what the daily lineup itself put at the position; the corrections below change only
    // the fielders in the counts.
    Lineups().ActualLineupFielders[side][entry.position] = entry.slot;
    if (entry.position == 10) lineup.PitcherDHSpot[side] = 10;
    if (entry.position == 1) {
      pitcher = entry.slot;
      // The pitcher is copied to spot 10 as well as to his own entry's spot, so he can be found
      // there even when he does not bat.
      counts.BattingOrder(side, 10) = entry.slot;
      counts.BattingOrderPosition(side, 10) = 1;
      lineup.DesignatedHitterSpot[side] = k;
      if (k == 10 && !designatedHitter) counts.BattingOrderPosition(side, 9) = 1;
    }
  }
  if (designatedHitter && counts.BattingOrderPosition(side, 9) == 1 && counts.BattingOrder(side, 9) > 0) {
    bool topEmpty = true;
    for (int spot = 1; spot <= 8; ++spot) topEmpty = topEmpty && counts.BattingOrder(side, spot) == 0;
    // With the designated hitter in use, a pitcher alone at spot 9 with the first eight spots
    // empty is no batter, so he moves to spot 10 and frees spot 9.
    if (topEmpty) {
      counts.BattingOrder(side, 10) = counts.BattingOrder(side, 9);
      counts.BattingOrderPosition(side, 10) = 1;
      counts.BattingOrder(side, 9) = 0;
      counts.BattingOrderPosition(side, 9) = 0;
    }
  }
  // A pitcher listed outside the nine batting spots bats ninth if that spot is open. This comes
  // before the corrections, which would otherwise take the empty spot for another player.
  if (!designatedHitter && pitcher > 0 && counts.BattingOrder(side, 9) == 0 && !InBattingOrder(side, pitcher, 9)) {
    counts.BattingOrder(side, 9) = pitcher;
    counts.BattingOrderPosition(side, 9) = 1;
  }
  ApplyActualLineupCorrections(side, team);
  // Judged after the corrections, since one of them may supply the missing ninth man.
  lineup.LineupReady[side] = LineupReadyAfterPlacing(side);
  if (pitcher > 0) {
    counts.BattingOrder(side, 10) = pitcher;
    counts.BattingOrderPosition(side, 10) = 1;
    game.PitchersUsedCount[side] = 1;
    game.PitchersUsed(side, 1) = pitcher;
  }
  // The entry loop could only note 10 here; now it becomes the batting spot of the player marked
  // 10, or 0 if none of the nine is.
  if (designatedHitter) {
    lineup.PitcherDHSpot[side] = 0;
    for (int spot = 1; spot <= 9; ++spot) {
      if (counts.BattingOrderPosition(side, spot) == 10) lineup.PitcherDHSpot[side] = spot;
    }
  }
}

}  // namespace zephra::manager
