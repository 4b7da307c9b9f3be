#pragma once

#include "reports/database/database_view.h"
#include "store/records/players/player_record.h"
#include "store/records/league/setup_record.h"

// The player database's listing: which league players the window's filters
// and the chosen layout pass, and their rows.
namespace zephra::reports {

// A league listed on every change of a filter; a larger one only by Refresh.
inline constexpr int kListOnChangeMaxPlayers = 5000;
// Rows of a listing, the heading row included, stay below this.
inline constexpr int kMaxDatabaseGridRows = 5000;
inline constexpr char kNotAllPlayersCaption[] = " Not all players displayed. Maximum 5000.";

// `DisplayData`: lists every player of `LeaguePlayers` who passes the
// filters into `DataGrid` (number, name, team, the ticked display columns,
// the layout's statistics and a hidden column with the player number), in
// player order, and records them in `FoundPlayers`. When 5000 or more
// qualify, the least-used players are dropped 100 at-bats and walks or
// outs at a time until fewer remain, and `NotAllPlayersDisplayed` is set.
void DisplayData(DatabaseView& view, store::SetupRecord& setup);

// `PlayerGamesDivisor`: the team games a per-game minimum divides by.
int PlayerGamesDivisor(const store::PlayerRecord& p, int statSet, bool playoffLayout);

}  // namespace zephra::reports
