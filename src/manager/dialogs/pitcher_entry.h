#pragma once

#include <functional>
#include <string>

#include "manager/dialogs/double_switch.h"

// A person brings a reliever of `side` in from the quick bullpen: the rules
// that may refuse the change, the relief question, a cold entry, the
// batting order with a double switch where the pitcher bats, and the
// records the box score, the pitch log and the play-by-play need.
namespace zephra::manager::dialogs {

// The windows the change opens, each modal.
struct EntryWindows {
  // The relief question with its text; true on "Ok" (its designated-hitter
  // box, when ticked, is applied by then).
  std::function<bool(const std::string& question)> AskRelief;
  // The double-switch box for the entering pitcher; spot 0 when closed.
  std::function<SwitchChoice(int side, int slot)> ChooseLineupSpot;
  // The quick fielder for a position the change left empty.
  std::function<void(int side, int position)> FillPosition;
};

// True when `slot` is now the side's pitcher.
// `usagePenalty`: his name cell carries the usage-penalty mark.
bool BringPitcherIn(int side, int slot, bool usagePenalty, const EntryWindows& windows);

// Whether the side's pitcher may leave now; tells why not.
bool PitcherMayLeave(int side);

}  // namespace zephra::manager::dialogs
