#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "store/records/players/player_record.h"

// The projection update: the league's players brought up to date from a
// projection file of player records (current ratings, real season, team),
// teams changed, new players added and free-agent duplicates removed.
namespace zephra::exchange::files {

struct ProjectionFile {
  std::vector<store::PlayerRecord> Records;
  // Why the file cannot be used, empty when it can: not whole records of
  // a player file, a record whose names are not text, or a team number
  // that is no team.
  std::string Refusal;
};

ProjectionFile ReadProjectionFile(const std::filesystem::path& path);

// "Update <league> with data from <file> (<n> players)?"
std::string ProjectionQuestion(const std::filesystem::path& league, const std::string& file, int records);

// The four passes over the league of the folder `league` (its `Teams`
// read): the matching players updated, team changes made, new players
// added, free agents who duplicate a rostered player deleted. Failed writes
// throw FileError.
void UpdateFromProjection(const std::filesystem::path& league, const std::vector<store::PlayerRecord>& projection);

// The batting orders, depth charts and pinch-hit lists of every team of the
// league folder `league` back to the computer manager's defaults.
void ResetManagerDefaults(const std::filesystem::path& league);

}  // namespace zephra::exchange::files
