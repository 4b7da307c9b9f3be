#pragma once

#include <filesystem>
#include <functional>
#include <vector>

// The tools' walk over the league's clubs: team numbers 1..80, then
// 201..240, those whose in-league flag is 1 in the loaded team table.
namespace zephra::tools::data {

std::vector<int> InLeagueClubs();

// Each in-league club loaded from the league folder `league` into `side`
// with LoadTeam, handed with its side to change, and written back with
// SaveTeam. While change runs, the cursor's team and side are the club's,
// for the services it calls that read them there; the caller's cursors come
// back afterwards.
void ForEachClubLoaded(const std::filesystem::path& league, int side,
                       const std::function<void(int team, int side)>& change);

// The same walk over the clubs `clubs`, in their order.
void ForEachClubLoaded(const std::filesystem::path& league, int side, const std::vector<int>& clubs,
                       const std::function<void(int team, int side)>& change);

// The same walk for the tools that only read: nothing is saved.
void ForEachClubRead(const std::filesystem::path& league, int side,
                     const std::function<void(int team, int side)>& look);

}  // namespace zephra::tools::data
