#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "teams/daily/daily_store.h"

// The "Daily Lineups" page of the roster screen for the team `CurrentTeam`
// on side `CurrentSide`: the list of its scheduled games, the lineup of the
// chosen game with each player's scheduled starts, and its edits. Edits
// stay in the team's manager records in memory until they are written.
namespace zephra::teams {

struct DailyGameList {
  std::vector<std::string> Rows;
  bool Enabled = true;               // false during a game
  std::string LoadLabelCaption;      // during a game "Load Lineup For Date"
};

// `ListDailyLineupGames`: every game of the team in schedule order; no game
// is chosen afterwards. Nothing while the page may not be rebuilt.
std::optional<DailyGameList> ListDailyLineupGames();

// `DailyLineupGameList_Click` on row `row` (from 0): the shown game, and
// the caption "Assign Saved Lineup For Apr 5"; nothing during a game.
std::optional<std::string> ChooseDailyGame(int row);

// `DisplayDailyLineup`: the ten rows of the shown game's lineup.
std::optional<std::array<std::string, 10>> DisplayDailyLineup();

// `TallyScheduledStartsByPosition`: starts by position and in all over all
// of the team's scheduled games.
void TallyScheduledStartsByPosition();

// `DailyLineupList_DblClick` on spot 1..10: the roster pick enters the spot
// at his most played position; true when the lineup changed.
bool EnterDailyPlayer(int spot);

// `DailyPositionList_Click`: position 1..10 for spot 1..10 (0 = none
// selected); true when the lineup changed.
bool SetDailyPosition(int spot, int position);

// `LoadLineupForDateList_Click`: saved lineup 1..10 (shown as `name`)
// becomes the shown game's lineup; true when it did.
bool AssignSavedLineupForDate(int lineup, const std::string& name);

// The Manager menu's "Clear Daily Lineups" entries, each asked twice; true
// when the store was cleared.
bool ClearDailyLineups(DailyClearKind kind);

}  // namespace zephra::teams
