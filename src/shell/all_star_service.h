#pragma once

namespace zephra::shell {

// The league tools' all-star voting: the reports' voting of one league,
// ballots only.
void InstallAllStarVoting();

}  // namespace zephra::shell
