#pragma once

#include <array>

// Team numbers as player records carry them: league teams 1..80, extra
// teams 201..240, free agents 99, none 0; 101..180 and 301..340 stand for
// the team whose number is 100 less (a former player of that team who keeps
// his statistics with it). Numbers 81..200 are never teams.

namespace zephra::store {

inline constexpr int kNoTeam = 0;
inline constexpr int kFreeAgentTeam = 99;
inline constexpr int kOpponentEntries = 120;
inline constexpr int kMaxTeamNumber = 240;
inline constexpr int kTeamCount = 120;

constexpr bool IsTeamNumber(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// Every team number in loop order: 1..80, then 201..240.
inline constexpr std::array<int, kTeamCount> kTeamNumbers = [] {
  std::array<int, kTeamCount> numbers{};
  int i = 0;
  for (int t = 1; t <= 80; ++t) numbers[i++] = t;
  for (int t = 201; t <= 240; ++t) numbers[i++] = t;
  return numbers;
}();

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

// The league (1 or 2) of a team number, its "+100" form, or the combined
// lines 701 and 702; 0 for any other number. The one rule of league
// membership: teams 1..40 and 201..220 are league 1, 41..80 and 221..240 league 2.
constexpr int TeamLeagueByNumber(int number) {
  if (number == 701) return 1;
  if (number == 702) return 2;
  const int t = ClubOfTeamNumber(number);
  if ((t >= 1 && t <= 40) || (t >= 201 && t <= 220)) return 1;
  if ((t >= 41 && t <= 80) || (t >= 221 && t <= 240)) return 2;
  return 0;
}

inline constexpr int kDivisionCount = 12;

// Divisions of ten by number: 1..8 for teams 1..80, 9..12 for 201..240; 0
// for a number that is not a team.
constexpr int TeamDivision(int team) {
  if (team >= 1 && team <= 80) return (team + 9) / 10;
  if (team >= 201 && team <= 240) return (team - 200 + 9) / 10 + 8;
  return 0;
}

// League 1 owns divisions 1..4, 9 and 10; league 2 owns 5..8, 11 and 12.
constexpr int DivisionLeague(int division) {
  if ((division >= 1 && division <= 4) || division == 9 || division == 10) return 1;
  if ((division >= 5 && division <= 8) || division == 11 || division == 12) return 2;
  return 0;
}

}  // namespace zephra::store
