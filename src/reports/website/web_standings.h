#pragma once

#include <string>
#include <vector>

// The standings of the site's index page: the website's own layout.
namespace zephra::reports {

// `BuildWebStandings`: one block per division present (1..12) with the
// percentage, games behind, the elimination column when the setup's
// choice shows it, the replay figures; then each league's wild-card list.
// Replaces the report file with the lines and returns them; `ReportKind`
// becomes "STANDINGS".
std::vector<std::string> BuildWebStandings();

}  // namespace zephra::reports
