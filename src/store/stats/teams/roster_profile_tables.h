#pragma once

#include <cstdint>

#include "store/records/indexed_array.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::store {

// The roster-analysis sums, by team number: the report clears them and adds
// each in-league team's roster in turn.
struct RosterProfileTables {
  template <class T>
  using PerTeam = Array1<T, 1, kMaxTeamNumber>;

  PerTeam<int> RosterPlayerCount{};
  // Wide enough for a hundred of the largest salaries a record can hold.
  PerTeam<std::int64_t> RosterPayroll{};
  PerTeam<int> RosterAgeTotal{};
  // (position 1..9, team); position 1 counts the players who pitched.
  Array2<int, 1, 9, 1, kMaxTeamNumber> RosterPositionPlayers{};
  // (position 2..9, team)
  Array2<int, 2, 9, 1, kMaxTeamNumber> RosterPositionGames{};
  PerTeam<int> RosterStarterCount{};
  PerTeam<int> RosterStarts{};
  PerTeam<int> RosterRelieverCount{};
  PerTeam<int> RosterReliefGames{};

  bool operator==(const RosterProfileTables&) const = default;
};

RosterProfileTables& RosterProfile();

}  // namespace zephra::store
