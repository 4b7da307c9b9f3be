#pragma once

#include <filesystem>
#include <vector>

#include "store/files/file_stamp.h"
#include "store/records/league/era_record.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

// What a load derived from the era file, kept while the file and the
// markers the derivation reads stay as they were: a league opens and loads
// teams many times over one unchanged file.
struct DerivedEraRows {
  bool Known = false;
  std::filesystem::path File;
  FileStamp Stamp;
  // The markers as the load found them.
  std::uint8_t DoublePlayMarker = 0;
  std::uint8_t ExtensionMarker = 0;
  // Seasons 1876..2100 of every league, in the table's order, as derived.
  std::vector<EraRecord> FileRows;
  Array2<double, 1, 10, 1880, kLastEraFileSeason> DoublePlayRates;
};

// The era table in memory: every league's averages by season. Seasons after
// the file's last one are filled at load from a recent season.
struct EraTables {
  Array2<EraRecord, 1, kEraLeagues, kFirstEraSeason, kLastEraSeason> Rows;  // (league, season)
  // Double plays per ball in play, derived at load.
  Array2<double, 1, 10, 1880, kLastEraFileSeason> DoublePlayRates;  // (league, season)
  // The league row selected for the player or game at hand.
  int EraLeague = 1;
  DerivedEraRows Derived;
};

EraTables& Eras();

// The row of a league and season; both must lie inside the table.
inline EraRecord& EraTable(int league, int season) { return Eras().Rows(league, season); }
inline double& EraDoublePlayRates(int league, int season) { return Eras().DoublePlayRates(league, season); }

// The row for a league and season taken from outside data: both are brought
// into the table's range, so a stray season never reads outside it.
const EraRecord& EraRowClamped(int league, int season);

}  // namespace zephra::store
