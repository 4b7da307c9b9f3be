#pragma once

#include <functional>
#include <vector>

// The tools' walk over the league's clubs: team numbers 1..80, then
// 201..240, those whose in-league flag is 1 in the loaded team table.
namespace zephra::tools::data {

std::vector<int> InLeagueClubs();

// Each in-league club loaded into `side` with LoadTeam (the cursor at it),
// handed to change, and written back with SaveTeam. The caller's cursors
// come back afterwards.
void ForEachClubLoaded(int side, const std::function<void(int team)>& change);

// The same walk for the tools that only read: nothing is saved.
void ForEachClubRead(int side, const std::function<void(int team)>& look);

}  // namespace zephra::tools::data
