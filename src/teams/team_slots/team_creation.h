#pragma once

#include <array>
#include <string>
#include <vector>

// New teams in open slots: one from a tile of the board, or any number per
// division from the creation window.
namespace zephra::teams {

struct CreationRow {
  int Division = 0;
  std::string Heading;       // "Div1 League-Division"
  std::string CurrentTeams;  // the division's abbreviations, or "None"
  int OpenSlots = 0;
};

// One row per division, in the window's order 1, 2, 3, 4, 9, 10, 5 .. 8, 11, 12.
std::vector<CreationRow> CreationRows();

// Creates teams[d] teams in each division d (1..12) in the rows' order,
// each in the division's lowest open slot, named "NewTeam1", "NewTeam2" ..
// across the whole call; tells "Teams Created: " and the count, reloads
// the league's teams and returns the count.
int CreateTeams(const std::array<int, 13>& teams);

// A tile's "Create": slot t gets a team named "Team t". An in-use slot is
// refused with a message. Leaves `CurrentTeam` at 0.
void CreateTeamInSlot(int slot);

}  // namespace zephra::teams
