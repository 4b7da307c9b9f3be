#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The lineup card of the roster screen for the side in `CurrentSide`: its
// position list, the nine batting spots and the pitcher row, the opposing
// starter and the lineup value line.
namespace zephra::teams {

struct LineupCardText {
  bool Drawn = false;  // false: the card is left as it was
  std::vector<std::string> Positions;
  std::array<std::string, 10> Rows;  // spots 1..9, then the pitcher row
  std::string OppCaption;
  std::string OppTooltip;
  std::int32_t OppFore = 0;  // 0x00BBGGRR
  std::int32_t OppBack = 0x00FFFFFF;
  std::string ValueCaption;
  bool ValueVisible = false;
  std::int32_t ValueFore = 0;
  std::int32_t ValueBack = 0;
  int SelectedRow = 0;  // 1..10, 0 none
};

// Builds the card from the side tables; refreshes the fielding values of
// the players on it. Not drawn while the window is hidden or refilling, or when
// `CurrentTeam` is not the side's team.
LineupCardText DisplayLineupCard();

// The lineup value and range line of side `side`: runs created against left
// and right over nine spots (1.5 added to each sum for a partly filled card
// without its pitcher), and the team's range from the fielding values, or
// "Range N/A" when two spots share a position.
std::string LineupValueCaption(int side);

}  // namespace zephra::teams
