#pragma once

#include <string>

#include "store/records/players/player_record.h"
#include "tools/data/kit/csv_rows.h"

// One player of the first statistics feed's export: 204 items, his names,
// team code, batting, splits, pitching and fielding by position.
namespace zephra::tools::data {

inline constexpr int kFirstFeedItems = 204;

// The row's columns in his record (stat set 1 and the season totals), his
// code translated, outs from the innings' baseball notation, free agent
// until a club is matched.
store::PlayerRecord ReadFirstFeedPlayer(const CsvRows& row);

// Innings in baseball notation (100.2 = 100 innings and 2 outs) as outs.
int OutsOfInnings(double innings);

// The code upper-cased, the five codes the league spells otherwise translated.
std::string LeagueTeamCode(std::string code);

// The starter, reliever and closer marks (0, 1 or 2) from his pitching line.
void SetPitcherRoleMarks(store::PlayerRecord& p);

}  // namespace zephra::tools::data
