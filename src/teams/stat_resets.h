#pragma once

#include <functional>
#include <string_view>

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/records/teams/team_record.h"

// Putting statistics back to zero: one player's stat set, his playoff lines,
// a team's replay season, and a whole league's replay season on disk.
namespace zephra::teams {

// Zeroes stat set statSet (1 real season, 2 replay season, 3 the game being
// played) of the player at (side, slot) of the side tables. While no game
// is in progress it also empties his season's monthly, per-opponent,
// situational and day/night tables, whatever the set; the game set-up
// therefore marks the game in progress before it zeroes set 3. Real-season
// fielding lines are never zeroed.
void ZeroPlayer(int side, int slot, int statSet);
// The same for a player's three records held outside the side tables.
void ZeroPlayerRecords(store::PlayerRecord& player, store::PlayerRecord2& extended,
                       store::PlayerRecord3& opponents, int statSet);

// Zeroes the playoff lines and counters of the player at (side, slot); his
// steals by base, poor plays, outs by position and fielding games started stay.
void ZeroPlayoffs(int side, int slot);
void ZeroPlayoffRecord(store::PlayoffStatsRecord& record);

// Zeroes every record of the league's "BBPLAYER-Playoff" in place.
void ZeroPlayoffStatsFile();

// A progress text for the screen ("Deleting Team Stats.."); the last one is empty.
using ResetProgress = std::function<void(std::string_view)>;

// Resets the open league's replay season on disk: players' replay and
// playoff statistics, the playoff brackets' results (unless synchronising),
// the rosters, the schedule's results, the played games and their box-score
// files, the win-loss log, highlights, the team totals and the managers'
// season counters. The league's rules, schedule and team tables must be
// open. Failed writes throw FileError.
void ZeroStats(const ResetProgress& progress = {});

}  // namespace zephra::teams
