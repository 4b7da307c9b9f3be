#pragma once

#include <filesystem>
#include <functional>

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/teams/manager_record.h"
#include "store/records/teams/team_lineup_record.h"
#include "teams/cursors_kept.h"

// The whole-league walks the league tools share: every record of the player
// file, and every team loaded into side 1 and saved.
namespace zephra::teams {

// Every record of the open league's "BBPLAYER" by number, written back only
// when change altered it.
void ForEachPlayerRecord(const std::function<void(int number, store::PlayerRecord&)>& change);
// The same over "BBPLAYER" and its companion record of "BBPLAYER2".
void ForEachPlayerRecordPair(
    const std::function<void(store::PlayerRecord&, store::PlayerRecord2&)>& change);

// Each team of the open league that plays in it (1..80, 201..240), loaded
// into side 1, handed to change and saved.
void ForEachLeagueTeamLoaded(const std::function<void(int team)>& change);
// The same over the teams of the league folder `folder`, whose team table is read.
void ForEachLeagueTeamLoaded(const std::filesystem::path& folder, const std::function<void(int team)>& change);
// Every daily-lineup entry of a team's two manager records emptied.
void ClearDailyLineupEntries(store::ManagerRecord& manager, store::TeamLineupRecord& lineups);

// Loads team into side 1 as the current team.
void LoadTeamIntoSideOne(int team);
void LoadTeamIntoSideOne(const std::filesystem::path& folder, int team);

}  // namespace zephra::teams
