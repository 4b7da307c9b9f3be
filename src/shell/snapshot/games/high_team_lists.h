#pragma once

#include <array>
#include <functional>
#include <vector>

#include "store/records/league/schedule_record.h"

// The eleven lists of single-game team highs and lows over the played games
// that the "High - Team" view and the team top-performances report share.
namespace zephra::shell {

enum class HighScope { OneTeam, BothTeams };

struct HighTeamList {
  const char* Caption;
  int Column;  // the view's column 0..2
  HighScope Of;
  int (*Value)(const store::ScheduleRecord& g, int side);  // side 0 for both teams
  int First, Last;  // the values tried, in order
  int MaxEntries;   // in the view
};

inline constexpr int kHighTeamLists = 11;
const std::array<HighTeamList, kHighTeamLists>& HighTeamLists();

struct HighTeamCandidate {
  int Value;
  int Game;  // record number in the played games
  int Side;  // 1 visitors, 2 home; 0 both
};

// Every list's rows in one pass over the played games, latest first and
// visitors before home, ordered by the place of each value among the
// list's tried values and cut to `maxEntries(list)`. A game or side counts
// when `keeps(team)` holds for its team (for a both-teams list, either team).
std::array<std::vector<HighTeamCandidate>, kHighTeamLists> HighTeamCandidates(
    const std::function<bool(int team)>& keeps, const std::function<int(const HighTeamList&)>& maxEntries);

}  // namespace zephra::shell
