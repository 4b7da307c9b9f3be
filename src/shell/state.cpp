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

}  // namespace zephra::shell
