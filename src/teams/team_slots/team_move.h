#pragma once

#include <string>
#include <vector>

// Moving a team of the open league from its slot to an open slot.
namespace zephra::teams {

// A line of the move list: a division heading (Team -1), an open slot
// (Team 0, Slot its number) or a team (Team and Slot its number).
struct MoveLine {
  std::string Text;
  int Team = -1;
  int Slot = 0;
};

// One heading per division, in the order 1, 2, 3, 4, 9, 10, 5 .. 8, 11, 12,
// each followed by its ten slots.
std::vector<MoveLine> MoveListLines();

// Moves team `from` into the open slot `to`: the schedule and the played
// games name `to`, the team's records move to `to` byte for byte, its
// players (and its former players' partial seasons) take the new number,
// and slot `from` is emptied through the team save. Only records that
// change are written; other players and other files that hold team numbers
// are left as they are. False, changing nothing, when `from` is no team in
// use or `to` no open slot. File errors throw FileError.
bool MoveTeam(int from, int to);

}  // namespace zephra::teams
