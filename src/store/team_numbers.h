#pragma once

#include <array>

namespace zephra::store {

// League teams are 1..80, extra teams 201..240; 81..200 are never teams.
inline constexpr int kFreeAgentTeam = 99;
inline constexpr int kMaxTeamNumber = 240;
inline constexpr int kTeamCount = 120;

constexpr bool IsTeamNumber(int t) { return (t >= 1 && t <= 80) || (t >= 201 && t <= 240); }

// Every team number in loop order: 1..80, then 201..240.
inline constexpr std::array<int, kTeamCount> kTeamNumbers = [] {
  std::array<int, kTeamCount> numbers{};
  int i = 0;
  for (int t = 1; t <= 80; ++t) numbers[i++] = t;
  for (int t = 201; t <= 240; ++t) numbers[i++] = t;
  return numbers;
}();

// A player's team number in its "+100" form (101..180, 301..340) names the
// team 100 below; other numbers are returned as they are.
constexpr int BaseTeamNumber(int number) {
  return IsTeamNumber(number - 100) ? number - 100 : number;
}

// The league (1 or 2) of a team number, its "+100" form, or the combined
// lines 701 and 702; 0 for any other number. The one rule of league
// membership: teams 1..40 and 201..220 are league 1, 41..80 and 221..240 league 2.
constexpr int TeamLeagueByNumber(int number) {
  if (number == 701) return 1;
  if (number == 702) return 2;
  const int t = BaseTeamNumber(number);
  if ((t >= 1 && t <= 40) || (t >= 201 && t <= 220)) return 1;
  if ((t >= 41 && t <= 80) || (t >= 221 && t <= 240)) return 2;
  return 0;
}

// Divisions of ten by number: 1..8 for teams 1..80, 9..12 for 201..240; 0
// for a number that is not a team.
constexpr int TeamDivision(int t) {
  if (t >= 1 && t <= 80) return (t + 9) / 10;
  if (t >= 201 && t <= 240) return (t - 200 + 9) / 10 + 8;
  return 0;
}

inline constexpr int kDivisionCount = 12;

// League 1 owns divisions 1..4, 9 and 10; league 2 owns 5..8, 11 and 12.
constexpr int DivisionLeague(int division) {
  if ((division >= 1 && division <= 4) || division == 9 || division == 10) return 1;
  if ((division >= 5 && division <= 8) || division == 11 || division == 12) return 2;
  return 0;
}

}  // namespace zephra::store
