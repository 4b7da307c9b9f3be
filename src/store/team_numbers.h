#pragma once

// Team numbers as player records carry them: league teams 1..80, extra
// teams 201..240, free agents 99, none 0; 101..180 and 301..340 stand for
// the team whose number is 100 less (a former player of that team who keeps
// his statistics with it).

namespace zephra::store {

inline constexpr int kNoTeam = 0;
inline constexpr int kFreeAgentTeam = 99;
inline constexpr int kOpponentEntries = 120;

constexpr bool IsTeamNumber(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// The team a player's team number stands for: the number itself, or the
// team 100 less for the 101..180 and 301..340 forms.
constexpr int ClubOfTeamNumber(int team) {
  return (team >= 101 && team <= 180) || (team >= 301 && team <= 340) ? team - 100 : team;
}

// Entry of the per-opponent tables for a team: league teams 1..80 are
// entries 1..80, extra teams 201..240 entries 81..120; any other number has
// no entry and gives 0.
constexpr int OpponentIndex(int team) {
  if (team >= 1 && team <= 80) return team;
  if (team >= 201 && team <= 240) return team - 120;
  return 0;
}

}  // namespace zephra::store
