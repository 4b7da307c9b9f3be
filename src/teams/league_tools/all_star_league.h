#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "teams/league_tools/tool_services.h"

// A league of two all-star teams made from the open league's voting:
// "All Stars 1" (team 1) from the first league, "All Stars 2" (team 41)
// from the second.
namespace zephra::teams {

// The suggested destination: "All Star Teams" inside the open league's folder.
std::filesystem::path DefaultAllStarFolder();

// The roster of one all-star team in slot order, as numbers of the voted
// league's players: the first two at each position from catcher to right
// field, the third-placed of the two positions whose third place scored
// best, then ten pitchers. Empty places are left out.
std::vector<int> AllStarRoster(const AllStarBallot& ballot);

// The destination as the window keeps it once it is no file: trimmed on the
// right, with a trailing separator.
std::string AllStarDestinationText(std::string_view text);

// Makes the all-star league in `destination`, which must lie inside Seasons;
// an existing folder holding files is overwritten only when the user agrees.
// The new folder is then the league folder, with its teams loaded, not yet
// opened as the active league. Nothing when refused or when the folder
// cannot be made; the user has been told. Failed writes throw FileError.
std::optional<std::filesystem::path> CreateAllStarLeague(std::string_view destination);

}  // namespace zephra::teams
