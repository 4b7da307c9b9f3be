#pragma once

#include <functional>
#include <string>
#include <vector>

#include "manager/dialogs/double_switch.h"

// The quick fielder: who may take over a position of the side in the
// field, the rows that list them, and the substitution itself.
namespace zephra::manager::dialogs {

struct FielderCandidate {
  int Slot = 0;
  bool InLineup = false;  // the "*" rows: he bats already, so no spot is chosen
  std::string Text;
};

// The candidates for `position` (2..9) of `side`, in roster order.
// `showAll` is the window's "Display All Bench Players".
std::vector<FielderCandidate> DisplayQuickBench(int side, int position, bool showAll);
// The label of the fielder now at the position, or "Missing Fielder!".
std::string FielderLabelText(int side, int position);

// The windows a substitution may open, each modal.
struct FielderWindows {
  // The double-switch box for the new fielder; spot 0 when closed.
  std::function<SwitchChoice(int side, int slot, int position)> ChooseLineupSpot;
  // The quick fielder again, for a position the change left empty.
  std::function<void(int side, int position)> FillPosition;
};

// A click on `candidate` for `position`: asks, then puts him in. True when
// the lineup changed.
bool SubstituteFielder(int side, int position, const FielderCandidate& candidate, const FielderWindows& windows);

}  // namespace zephra::manager::dialogs
