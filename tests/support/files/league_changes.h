#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

// What a step changed in a league folder, record by record.
namespace zephra::test {

// The folder's files by name, whole.
using LeagueFiles = std::map<std::string, std::string>;
LeagueFiles ReadLeagueFiles(const std::filesystem::path& folder);

// Record n (from 1) of a file's bytes, `length` long; past the end of the
// file the empty record a read gives.
std::string RecordOf(const std::string& bytes, std::size_t length, std::size_t n);

// Every change from `before` to `after`: "NAME n" for each record n that
// differs in a player, team, manager or sounds file (one that appears holds
// empty records before), "NAME" for any other file that differs, appeared
// or went.
std::set<std::string> LeagueChanges(const LeagueFiles& before, const LeagueFiles& after);

// Whether a change of LeagueChanges lies in a player file (numbered by
// player) at a record above `players`, or in a team file (team, manager
// and sounds, numbered by team) at the records of team `team`.
bool ChangeOfTeamOrLaterPlayers(const std::string& change, int team, int players);

}  // namespace zephra::test
