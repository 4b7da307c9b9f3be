#pragma once

#include <filesystem>

// Team-wide checks of the loaded side's lineups, depth charts and totals that
// the team loader runs. Each works on `CurrentTeam` and side `CurrentSide`
// with its own loop over `PlayerSlot`.
namespace zephra::store {

// Marks the manager record when a team player ranks deep in the depth chart
// at a position he has hardly played.
void MarkThinPositionDepth();

// Once per record: the team's poor fielding plays of the replay season.
void TallyTeamPoorPlays();

// One starter per position and hand: a later team player ranked first where
// an earlier one already is loses the rank.
void DedupeDepthStarters();

// Once, for seasons before 2002: clears the saved lineups of a team of an
// unplayed single-season league, then writes the manager record.
void ClearOriginalSavedLineups(const std::filesystem::path& folder);

// Clears saved-lineup entries of slots that are not team players, and a
// team player's place or position that an earlier team player already holds.
void CleanSavedLineups();

}  // namespace zephra::store
