#pragma once

#include <filesystem>

// Photo assignments of a past season: the photo names of another league
// folder's players given to the players of this league of the same name.
namespace zephra::teams {

// For each player of the target folder's "BBPLAYER" whose padded last and
// first names, in capitals, match source players, the last matching source
// player's photo name; a record is written only when it changes. Answers
// the number of matches (a target player with two namesakes counts two).
int ImportPhotoAssignments(const std::filesystem::path& sourceFolder, const std::filesystem::path& targetFolder);

}  // namespace zephra::teams
