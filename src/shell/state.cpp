#include "shell/state.h"

namespace zephra::shell {

namespace {

ShellState& Instance() {
  static ShellState state;
  return state;
}

}  // namespace

ShellState& Shell() { return Instance(); }

void ResetShellState() { Instance() = ShellState{}; }

const CareerRecord& CareerOf(int playerNumber) {
  static const CareerRecord kNone{};
  const std::vector<CareerRecord>& totals = Shell().CareerTotals;
  const bool held = playerNumber >= 0 && playerNumber < static_cast<int>(totals.size());
  return held ? totals[static_cast<std::size_t>(playerNumber)] : kNone;
}

}  // namespace zephra::shell
