#pragma once

#include <vector>

#include "generator/teams_csv.h"
#include "store/records/league/era_record.h"

namespace zephra::generator {

// The last season every league played in full; later seasons repeat it.
inline constexpr int kLastFullSeason = 2019;

// The era row of one league's real season: games, rates per 1000 at-bats,
// runs per game and earned-run average. Columns the source lacks stay 0,
// which the era loader treats as missing.
store::EraRecord MakeEraRecord(const LeagueSeasonTotals& totals);

// The name a league had in a season ("National", "American", "American
// Association", "Federal League", "Union Association", "Players League").
const char* EraLeagueName(int league, int season);

// Fills the era table in memory with every league season of the source and,
// for seasons after the last full one, that season's rows.
void FillEraTable(const std::vector<LeagueSeasonTotals>& seasons);

}  // namespace zephra::generator
