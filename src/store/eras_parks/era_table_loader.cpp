#include "store/eras_parks/era_table_loader.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "platform/dialogs.h"
#include "store/setup/edition.h"
#include "store/eras_parks/era_league_five.h"
#include "store/eras_parks/era_tables.h"
#include "store/files/file_error.h"
#include "store/setup/folders_state.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"
#include "store/setup/setup_markers.h"
#include "store/records/write_if_changed.h"

namespace zephra::store {

namespace {

constexpr int kDoublePlayMarkerSet = 99;
constexpr int kExtensionMarkerSet = 191;

RecordFile EraFile() { return RecordFile(Folders().ProgramFolder / kEraFile, kEraRecordLength); }

// A percentage kept to three decimals, a half rounded away from zero.
double ThreeDecimals(double value) { return ShownValue(value, 3); }

// Seasons first..last of the file.
void ReadFileRows(EraTables& eras, int first, int last) {
  std::vector<std::pair<long, EraRecord*>> records;
  for (int season = first; season <= last; ++season) {
    for (int league = 1; league <= kEraLeagues; ++league) {
      records.emplace_back(EraRecordNumber(season, league), &eras.Rows(league, season));
    }
  }
  EraFile().ReadEach(records);
}

// Recent seasons whose error rate was not recorded take the season before.
void RepairRecentErrorRates(EraTables& eras, int first, int last) {
  for (int season = std::max(first, 2010); season <= std::min(last, 2050); ++season) {
    for (int league = 1; league <= kEraLeagues; ++league) {
      EraRecord& row = eras.Rows(league, season);
      if (row.ErrorRate < 5) row.ErrorRate = eras.Rows(league, season - 1).ErrorRate;
    }
  }
}

void DeriveRow(EraTables& eras, int league, int season) {
  EraRecord& row = eras.Rows(league, season);
  if (league == 1) row.EraName.Set("National");
  if (league == 2) row.EraName.Set("American");

  row.LeagueAverage = ThreeDecimals(row.HitsRate / 1000);
  const double plateAppearances = 1000 + row.HitByPitchRate + row.WalkRate + row.SacrificeFlyRate;
  row.LeagueOnBase = plateAppearances > 0
                         ? ThreeDecimals((row.WalkRate + row.HitByPitchRate + row.HitsRate) / plateAppearances)
                         : 0;
  row.LeagueSlugging = ThreeDecimals(
      (row.HitsRate + row.DoublesRate + 2 * row.TriplesRate + 3 * row.HomeRunRate) / 1000);

  if (season > kFirstEraSeason) {
    const EraRecord& first = eras.Rows(1, season);
    if (row.StolenBaseRate == 0) row.StolenBaseRate = first.StolenBaseRate;
    if (row.RunsPerGame < 1) row.RunsPerGame = first.RunsPerGame;
    const EraRecord& before = eras.Rows(league, season - 1);
    if (row.StolenBaseRate < 1) row.StolenBaseRate = before.StolenBaseRate;
    if (row.RunsPerGame < 2) row.RunsPerGame = before.RunsPerGame;
  }
  if (season < 1900) {
    if (row.StolenBaseRate > 100) row.StolenBaseRate = 0;
    if (league >= 3 && row.StrikeoutRate > 100) row.StrikeoutRate = eras.Rows(1, season).StrikeoutRate;
  }
}

// Seasons first..last as read: repaired and their league percentages derived.
void DeriveSeasons(EraTables& eras, int first, int last) {
  RepairRecentErrorRates(eras, first, last);
  if (first <= 1949 && 1949 <= last) eras.Rows(2, 1949).SeasonGames = 154;
  for (int season = first; season <= last; ++season) {
    for (int league = 1; league <= kEraLeagues; ++league) DeriveRow(eras, league, season);
  }
}

// Early seasons recorded no double plays: estimate them from balls in play
// and fielding. A row without errors has no estimate and is left as it is.
void EstimateEarlyDoublePlays(EraTables& eras, int first, int last) {
  if (EraDoublePlayMarker() == kDoublePlayMarkerSet && eras.Rows(1, 1932).DoublePlayRate != 0) return;
  EraDoublePlayMarker() = kDoublePlayMarkerSet;
  const double errors1940 = eras.Rows(1, 1940).ErrorRate;
  for (int season = std::max(first, 1880); season <= std::min(last, 1932); ++season) {
    for (int league = 1; league <= kEraLeagues; ++league) {
      EraRecord& row = eras.Rows(league, season);
      if (row.ErrorRate == 0) continue;
      row.DoublePlayRate = 0.034 * (1000 - row.HitsRate - row.StrikeoutRate - row.ErrorRate) *
                           ((2 * errors1940 / row.ErrorRate) + 1) / 3;
    }
  }
}

// Double plays per ball in play and singles; a row without balls in play
// gets no double-play rate.
void DeriveBallInPlayRates(EraTables& eras, int first, int last) {
  for (int season = std::max(first, 1880); season <= std::min(last, kLastEraFileSeason); ++season) {
    for (int league = 1; league <= 10; ++league) {
      EraRecord& row = eras.Rows(league, season);
      const double ballsInPlay = 1000 - row.HitsRate - row.StrikeoutRate - row.ErrorRate;
      eras.DoublePlayRates(league, season) = ballsInPlay > 0 ? row.DoublePlayRate / ballsInPlay : 0;
      row.SinglesRate = row.HitsRate - row.DoublesRate - row.TriplesRate - row.HomeRunRate;
    }
  }
}

// Seasons past the file's last, and once per edition the seasons since the
// edition year, take league 1's rates of the season before the edition year.
void ExtendToLaterSeasons(EraTables& eras) {
  int first = kLastEraFileSeason + 1;
  if (EraExtensionMarker() != kExtensionMarkerSet) {
    first = EditionYear - 1;
    EraExtensionMarker() = kExtensionMarkerSet;
  }
  const EraRecord source = eras.Rows(1, EditionYear - 1);
  for (int season = first; season <= kLastEraSeason; ++season) {
    for (int league = 1; league <= 10; ++league) {
      EraRecord& row = eras.Rows(league, season);
      row.HitsRate = source.HitsRate;
      row.DoublesRate = source.DoublesRate;
      row.TriplesRate = source.TriplesRate;
      row.HomeRunRate = source.HomeRunRate;
      row.WalkRate = source.WalkRate;
      row.StrikeoutRate = source.StrikeoutRate;
      row.ErrorRate = source.ErrorRate;
      row.HitByPitchRate = source.HitByPitchRate;
      row.SacrificeHitRate = source.SacrificeHitRate;
      row.SacrificeFlyRate = source.SacrificeFlyRate;
      row.StolenBaseRate = source.StolenBaseRate;
      row.DoublePlayRate = source.DoublePlayRate;
      row.RunsPerGame = source.RunsPerGame;
      row.EarnedRunAverage = source.EarnedRunAverage;
      row.SinglesRate = source.SinglesRate;
    }
  }
}

// The steps of a load over seasons first..last as read. The built-in rows
// and the copied later seasons come after the percentages are derived, so
// a load that read them back would derive those rows again: the steps run a
// second time over their own result, which no later load changes, and the
// table is saved settled.
void DeriveLoadedSeasons(EraTables& eras, int first, int last) {
  for (int pass = 1; pass <= 2; ++pass) {
    DeriveSeasons(eras, first, last);
    ApplyLeagueFiveValues(eras);
    EstimateEarlyDoublePlays(eras, first, last);
    DeriveBallInPlayRates(eras, first, last);
    ExtendToLaterSeasons(eras);
  }
}

// The file's seasons of every league: the first rows of the table.
auto FileRowsOf(EraTables& eras) {
  return std::span(eras.Rows.begin(), eras.Rows.begin() + kEraFileRecords);
}

bool DerivedStillHolds(const DerivedEraRows& derived, const std::filesystem::path& file, const FileStamp& stamp) {
  return derived.Known && derived.File == file && derived.Stamp == stamp &&
         derived.DoublePlayMarker == EraDoublePlayMarker() && derived.ExtensionMarker == EraExtensionMarker();
}

}  // namespace

const EraRecord& EraRowClamped(int league, int season) {
  return Eras().Rows(std::clamp(league, 1, kEraLeagues), std::clamp(season, kFirstEraSeason, kLastEraSeason));
}

void LoadEraTable() {
  EraTables& eras = Eras();
  DerivedEraRows& derived = eras.Derived;
  const std::filesystem::path file = EraFile().Path();
  const FileStamp stamp = StampOf(file);
  if (DerivedStillHolds(derived, file, stamp)) {
    // The derivation would give these rows again, and the save would find
    // the file holding them already.
    std::ranges::copy(derived.FileRows, FileRowsOf(eras).begin());
    eras.DoublePlayRates = derived.DoublePlayRates;
    EraDoublePlayMarker() = kDoublePlayMarkerSet;
    ExtendToLaterSeasons(eras);
    eras.EraLeague = 5;
    return;
  }
  derived = DerivedEraRows{};
  derived.File = file;
  derived.Stamp = stamp;
  derived.DoublePlayMarker = EraDoublePlayMarker();
  derived.ExtensionMarker = EraExtensionMarker();
  ReadFileRows(eras, kFirstEraSeason, kLastEraFileSeason);
  DeriveLoadedSeasons(eras, kFirstEraSeason, kLastEraFileSeason);
  eras.EraLeague = 5;
  try {
    if (SaveEraTable()) return;
  } catch (const FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Era Table");
    return;
  }
  // The file holds the derived rows already: the next load may take them.
  const auto rows = FileRowsOf(eras);
  derived.FileRows.assign(rows.begin(), rows.end());
  derived.DoublePlayRates = eras.DoublePlayRates;
  derived.Known = true;
}

void LoadEraSeasons(int first, int last) {
  first = std::max(first, kFirstEraSeason);
  last = std::min(last, kLastEraFileSeason);
  if (first > last) return;
  EraTables& eras = Eras();
  eras.Derived.Known = false;
  ReadFileRows(eras, first, last);
  DeriveLoadedSeasons(eras, first, last);
  eras.EraLeague = 5;
  std::vector<std::pair<long, const EraRecord*>> rows;
  for (int season = first; season <= last; ++season) {
    for (int league = 1; league <= kEraLeagues; ++league) {
      rows.emplace_back(EraRecordNumber(season, league), &eras.Rows(league, season));
    }
  }
  try {
    EraFile().WriteEachChanged(rows);
  } catch (const FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Era Table");
  }
}

bool SaveEraTable() {
  EraTables& eras = Eras();
  RecordFile file = EraFile();
  const auto rows = FileRowsOf(eras);
  const bool written = WriteRecordsIfChanged<EraRecord>(file, std::span<const EraRecord>(rows.data(), rows.size()));
  if (written) eras.Derived.Known = false;
  return written;
}

}  // namespace zephra::store
