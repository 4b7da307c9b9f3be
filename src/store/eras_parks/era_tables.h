#pragma once

#include "store/records/era_record.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

// The era table in memory: every league's averages by season. Seasons after
// the file's last one are filled at load from a recent season.
struct EraTables {
  Array2<EraRecord, 1, kEraLeagues, kFirstEraSeason, kLastEraSeason> Rows;  // (league, season)
  // Double plays per ball in play, derived at load.
  Array2<double, 1, 10, 1880, kLastEraFileSeason> DoublePlayRates;  // (league, season)
  // The league row selected for the player or game at hand.
  int EraLeague = 1;
};

EraTables& Eras();

// The row of a league and season; both must lie inside the table.
inline EraRecord& EraTable(int league, int season) { return Eras().Rows(league, season); }
inline double& EraDoublePlayRates(int league, int season) { return Eras().DoublePlayRates(league, season); }

// The row for a league and season taken from outside data: both are brought
// into the table's range, so a stray season never reads outside it.
const EraRecord& EraRowClamped(int league, int season);

}  // namespace zephra::store
