#pragma once

#include <filesystem>

#include "generator/demo_league.h"

namespace zephra::test {

// Writes the demo league of `shape` into `leagueFolder` and its parks into
// `programFolder` (both created when missing), then leaves the store's
// tables fresh with its folders pointing there, as a program about to open
// the league finds them.
void BuildDemoLeagueTree(const std::filesystem::path& programFolder, const std::filesystem::path& leagueFolder,
                         const generator::DemoLeagueShape& shape);

// The thirty-team league (generator::kThirtyTeamLeague, its players drawn
// around generator::ModernEraRow() from seed 2019) built by
// BuildDemoLeagueTree with the program folder `root`/"program" and the
// league folder `root`/"Thirty Team League", which it returns.
std::filesystem::path BuildThirtyTeamLeagueTree(const std::filesystem::path& root);

}  // namespace zephra::test
