#pragma once

#include <array>
#include <string>
#include <vector>

// The quick pinch runner: the batting side's bench players who may run for
// the runner on a base, fastest first, and the change itself.
namespace zephra::manager::dialogs {

// The candidates of `side`, highest Base Run rating first, then most real
// stolen bases.
std::vector<int> PinchRunners(int side, bool includePitchers);

// Name, positions, Base Run, stolen bases, caught stealing.
std::array<std::string, 5> PinchRunnerRow(int side, int slot);

// "Double click player to run for <last>" and his facts, for the runner on
// `base`.
std::string PinchRunnerHint(int side, int base);

// `slot` of `side` runs for the runner on `base`, taking the spot `spot`
// (the runner's, as the opener found it). True when he went in; a runner
// whose batting spot cannot be found is not replaced.
bool SendInPinchRunner(int side, int base, int spot, int slot);

}  // namespace zephra::manager::dialogs
