#pragma once

#include <vector>

#include "store/records/players/pitch_count_record.h"

// Whole-league player upkeep between seasons: injuries, rest, active flags
// and the previous-team tags.
namespace zephra::teams {

// Every player of every team in the league is healthy: return date and
// injury type cleared.
void DeleteInjuries();

// `days` days of rest (0..5): each player's daily usage history moves that
// many days older and his consecutive games caught start again; the
// league's pitch counts lose their `days` latest dates.
void RestPitchers(int days);

// The latest date (largest 100 x month + day) holding a pitch count in any
// record is cleared in every record, `days` times. Returns whether a record changed.
bool DropLatestPitchCountDates(std::vector<store::PitchCountRecord>& records, int days);

// Every player takes his original active or inactive status again: the
// opening status comes back from its copy, and the active flag follows it.
void SetAllPlayersOriginalActive();

// Every player record active.
void ActivateAllPlayers();

// Every player record loses the team he came from.
void ClearPreviousTeamAbbreviations();

}  // namespace zephra::teams
