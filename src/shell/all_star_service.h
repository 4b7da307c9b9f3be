#pragma once

namespace zephra::shell {

// The league tools' all-star voting: the reports' voting of one league,
// its ballots and its report.
void InstallAllStarVoting();

}  // namespace zephra::shell
