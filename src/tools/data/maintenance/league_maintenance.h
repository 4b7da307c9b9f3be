#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/talk.h"
#include "store/records/players/player_record.h"

// League-wide steps on the league folder handed: the managers reset, one step of the
// legacy roll, the left/right breakdown, and the WAR weights as data rows.
namespace zephra::tools::data {

// "Update Depth, Rotation, Managers, Player Usage": asked first; each club's
// players' usage preferences and its manager settings at the computer's
// defaults; "Managers Updated!". False when answered No.
bool UpdateDepthAndManagers(const std::filesystem::path& league, platform::Talk& talk);

// The legacy test buttons 0..5 (generic, variety, age, real rookies,
// fictional rookies, retirements): "Not A Legacy League!" on a league of no
// legacy season, else the step and "DONE!". False when refused.
bool RunLegacyTest(const std::filesystem::path& league, platform::Talk& talk, int step);

// The stat-set-1 lines of one player divided by hand: his totals as the
// sums of his split lines, then split again by generic shares.
void EstimateHandSplits(store::PlayerRecord& p);

// "Create L/R Breakdown For Entire League": `EstimateHandSplits` for each
// rostered player of every in-league club.
void EstimateLeagueHandSplits(const std::filesystem::path& league);

// The season rows of a WAR-weight table (14 items a row: the season, then
// the six weights in items 4..9) as the valuation's rows, newest first,
// 2023 down to 1900: "season,walk,hit-by-pitch,single,double,triple,home run".
std::vector<std::string> WarWeightRows(std::string_view table);

// "WAR Weights.csv" of the program folder as "WAR Weight Rows.txt" beside
// it; "DONE!". A missing table stops the tool naming it.
void WriteWarWeightRows(platform::Talk& talk);

}  // namespace zephra::tools::data
