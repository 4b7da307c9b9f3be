#pragma once

#include <filesystem>

#include "store/league/open/league_rule_defaults.h"
#include "store/records/league/league_rules_record.h"
#include "store/league/teams/league_teams_view.h"

namespace zephra::store {

// Makes the folder `LeagueFolder` the open league: rewrites its draft log,
// reads its rules and brings them up to date, sets the schedule file name,
// the photo folder and the roster limits. Does nothing on the remote side
// of an internet game. When the league cannot be opened the user is told
// and the data root's "Seasons" league is opened for this run instead. A
// league whose record files fail their check is told once, naming the file,
// and kept read-only until another league is opened.
void OpenLeague();
void OpenLeague(const LeagueTeamsView& teams);
// The league of `folder` opened into the league tables: the open league's
// folder as OpenLeague above; another folder has its draft log, rules and
// derived ratings read and brought up to date the same way, and stays
// another league than the open one (the open league's checks and fallback
// are not run for it; a missing folder throws FileError).
void OpenLeague(const std::filesystem::path& folder);
void OpenLeague(const std::filesystem::path& folder, const LeagueTeamsView& teams);

// The rules part of OpenLeague: "BBRULES" of the league folder read and
// brought up to date, the schedule file name, photo folder and roster limits
// set from it.
void ReadLeagueRules(const std::filesystem::path& folder, const LeagueTeamsView& teams);
void ReadLeagueRules(const LeagueTeamsView& teams);

// Writes the rules in memory to record 1 of "BBRULES" of the league folder
// (the open league's where none is given) and sets the roster limits again.
// Throws FileError when the write fails.
void SaveLeagueRules(const std::filesystem::path& folder);
void SaveLeagueRules();

// Asks once per edition whether to go on with a roster change that may
// affect league-file exchange. True to go on.
bool WarnRosterChange();

// What the rule defaults of the league in `folder` (the open league where
// none is given) read besides the rules.
RulesContext RulesContextFor(const std::filesystem::path& folder, const LeagueTeamsView& teams);
RulesContext RulesContextFor(const LeagueTeamsView& teams);

// The host's rules as received by the remote side of an internet game
// (record 1 of "IntRules"), clamped by the same defaults and limits as a
// league opened from disk.
LeagueRulesRecord ReadPeerRules(const std::filesystem::path& file, const RulesContext& context);

}  // namespace zephra::store
