#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// League folders under the data root's "Seasons": a blank league made and
// a league folder deleted.
namespace zephra::teams {

std::filesystem::path SeasonsFolder();

// The folder's path with links and "." and ".." resolved and no trailing
// separator, so two spellings of one folder compare equal.
std::filesystem::path CanonicalFolder(const std::filesystem::path& folder);

// The new league folder of `name` (right-trimmed), created, with one
// trailing separator. Refused with a message when the name is not one plain
// folder name or something of that name already exists under Seasons.
std::optional<std::filesystem::path> MakeBlankLeagueFolder(std::string_view name);

// The open blank league's rules: standings by division, saved.
void SaveBlankLeagueRules();

// Deletes the league folder `selected` after two questions: it must be a
// folder directly inside Seasons, not the active league and hold no
// folders; a refusal is told. Entries 1..10 of the recent leagues that name
// it are emptied. True when the folder is gone.
bool DeleteLeagueFolder(const std::filesystem::path& selected);

}  // namespace zephra::teams
