#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zephra::store {

// What is wrong with the league's record files in folder, judged by what
// the league's own tables say they must hold: the rules record whole,
// "Teamdata" in whole records, "BBPLAYER" in whole records holding
// every rostered player as a player of his team. Empty when they pass; else
// the first fault, naming the file. A folder with neither "Teamdata" nor
// "BBPLAYER" holds no league yet and passes.
std::string LeagueRecordFilesProblem(const std::filesystem::path& folder);

// The same for the schedule file name in folder: whole records, each of
// whose teams has its record in "Teamdata"; a missing schedule passes.
std::string ScheduleFileProblem(const std::filesystem::path& folder, std::string_view name);

// The first of the league's record files in folder that is there but may
// not be written (a file made read-only, a copy the user does not own), or
// empty when every one may be.
std::string UnwritableLeagueFile(const std::filesystem::path& folder);

}  // namespace zephra::store
