#pragma once

#include <string>
#include <vector>

// Moves on several players of the team of `CurrentSide` (`CurrentTeam`) at
// once, as the multi-player window offers them.
namespace zephra::teams {

struct MoveRow {
  int Slot = 0;
  std::string Name;  // first name, a blank, last name
};

// The team's own players among the roster screen's list, in its order.
std::vector<MoveRow> MultipleMoveRows(const std::vector<int>& listedSlots);

enum class MultipleMove { Delete, Release, Trade, Activate, Deactivate };

// Asks the command's question (two for a delete); false when there is
// nothing to do, nothing chosen (told) or the answer was No.
bool ConfirmMultipleMove(MultipleMove move, int count);

// The moves on the chosen slots; the team is saved after each but the trade,
// which only marks the slots for the trade window.
void RunMultipleMove(MultipleMove move, const std::vector<int>& slots);

}  // namespace zephra::teams
