#pragma once

#include <filesystem>

#include "store/league/teams/league_teams_view.h"
#include "store/records/league/playoffs_record.h"

namespace zephra::store {

// Reads the five playoff brackets into `Playoffs`, gives new fields their
// defaults, moves winners on, repairs a second round holding a team twice,
// assigns default game dates once and re-seeds where a bracket asks for it;
// writes back the brackets that changed. Does nothing while a playoff game
// is being played by the computer. The forms without a folder work on the
// open league's.
void LoadPlayoffs(const std::filesystem::path& folder, const LeagueTeamsView& teams);
void LoadPlayoffs();
void LoadPlayoffs(const LeagueTeamsView& teams);

// Writes the five brackets as records 1..5 of "BBPLAYOFFS".
void SavePlayoffs();
// Writes bracket b (1..5) alone, as record b.
void SavePlayoffBracket(const std::filesystem::path& folder, int b);
void SavePlayoffBracket(int b);

// The repairs and defaults of one bracket; latestGame is the month * 1000 +
// day of the last regular-season game.
void RepairBracket(PlayoffsRecord& bracket, const LeagueTeamsView& teams, int latestGame);

// The day after (month, day), months of 31, 28 or 30 days; after December
// 31 comes January 1.
void AdvanceOneDay(int& month, int& day);

}  // namespace zephra::store
