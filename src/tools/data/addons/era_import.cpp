/*
 * Rebuilds the era table from each league's batting, pitching and fielding files and replaces the
 * era file with it. Every input is read and checked before the table is touched, so a missing file
 * or bad row stops the import with the table unchanged. After that the order is fixed: default
 * names, then the leagues' own figures, which overwrite those names, then the filling of gaps from
 * neighbouring rows, then the write.
 */
#include "tools/data/addons/era_import.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "store/basics/numbers.h"
#include "store/eras_parks/era_tables.h"
#include "store/records/league/era_record.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/seasons/historical_tables.h"

namespace zephra::tools::data {

namespace {

constexpr int kBattingItems = 28;
constexpr int kPitchingItems = 33;
constexpr int kFieldingItems = 21;
constexpr int kNegroLeague = 5;
constexpr int kLastNegroLeagueSeason = 1950;
constexpr double kHighestMinorRate = 50;
constexpr int kFirstCarriedSeason = 2017;

struct GamesRule {
  int Season;
  int Games;
};
// Seasons whose schedules were cut or lengthened keep their own length.
constexpr std::array<GamesRule, 4> kSeasonGames{{{1972, 156}, {1981, 112}, {1994, 114}, {1995, 144}}};

struct BattingSeason {
  double Teams = 0, RunsPerGame = 0, Games = 0, AtBats = 0, Hits = 0, Doubles = 0, Triples = 0, HomeRuns = 0,
         StolenBases = 0, Walks = 0, Strikeouts = 0, DoublePlays = 0, HitByPitch = 0, SacrificeHits = 0,
         SacrificeFlies = 0;
};

// One league's three files, by season.
struct LeagueSeasons {
  // This map is the reference for the league: an Errors entry needs the at-bats of the same season
  // here, which ReadLeague enforces.
  std::map<int, BattingSeason> Batting;
  std::map<int, double> EarnedRunAverage;
  std::map<int, double> Errors;
};

CsvRows OpenEraFile(std::string_view word, std::string_view kind, int items) {
  const std::filesystem::path file =
      HistoricalFile(InputFolder(InputSet::EraFiles), std::string(word) + " " + std::string(kind) + ".csv");
  std::optional<CsvRows> rows = CsvRows::Open(file, items);
  if (!rows) throw ToolStop("The file " + file.string() + " is missing!");
  // The heading row is passed here, so a caller's first Next gives a season.
  rows->SkipHeader();
  return std::move(*rows);
}

// The season of a row the table takes: 1876 up to the file's last.
std::optional<int> TableSeason(const CsvRows& rows) {
  const auto season = static_cast<int>(rows.Number(1));
  // A season outside the table is skipped by the callers and does not stop the import.
  if (season < store::kFirstEraSeason || season > store::kLastEraFileSeason) return std::nullopt;
  return season;
}

LeagueSeasons ReadLeague(const EraLeagueFiles& league) {
  LeagueSeasons seasons;
  CsvRows batting = OpenEraFile(league.Word, "Batting", kBattingItems);
  while (batting.Next()) {
    const std::optional<int> season = TableSeason(batting);
    if (!season) continue;
    const auto n = [&](int column) { return batting.Number(column); };
    // Teams and at-bats are divisors later, in EraSeasonGames and PerThousand, so a zero in either
    // stops the import here.
    if (n(2) == 0) StopAtRow(batting, "A season of no teams");
    if (n(8) == 0) StopAtRow(batting, "A season of no at-bats");
    // The values fill BattingSeason by position, so this list must keep the order of its fields:
    // n(8) becomes AtBats and n(24) DoublePlays. A second row for a season replaces the first.
    seasons.Batting[*season] = {n(2),  n(5),  n(6),  n(8),  n(10), n(11), n(12), n(13),
                                n(15), n(17), n(18), n(24), n(25), n(26), n(27)};
  }
  CsvRows pitching = OpenEraFile(league.Word, "Pitching", kPitchingItems);
  while (pitching.Next()) {
    if (const std::optional<int> season = TableSeason(pitching)) seasons.EarnedRunAverage[*season] = pitching.Number(6);
  }
  CsvRows fielding = OpenEraFile(league.Word, "Fielding", kFieldingItems);
  while (fielding.Next()) {
    const std::optional<int> season = TableSeason(fielding);
    if (!season) continue;
    // StoreLeague looks up this season's at-bats with at(), which would throw if the batting row
    // were absent.
    if (!seasons.Batting.contains(*season)) StopAtRow(fielding, "A season without its batting row");
    seasons.Errors[*season] = fielding.Number(12);
  }
  return seasons;
}

// For example, 1400 hits in 5600 at-bats give 250. The caller must rule out zero at-bats.
double PerThousand(double count, double atBats) { return count / atBats * 1000; }

double MinorRate(double count, double atBats) {
  const double rate = PerThousand(count, atBats);
  // A rate above the limit is dropped to 0, not capped: 60 per thousand becomes 0, while exactly
  // 50 is kept.
  return rate > kHighestMinorRate ? 0 : rate;
}

void StoreLeague(const EraLeagueFiles& league, const LeagueSeasons& seasons) {
  for (const auto& [season, b] : seasons.Batting) {
    // The record is changed in place, and only for seasons with a batting row.
    store::EraRecord& r = store::EraTable(league.League, season);
    r.EraName.Set(league.Name);
    r.SeasonGames = static_cast<std::int16_t>(EraSeasonGames(season, b.Games, b.Teams));
    r.RunsPerGame = b.RunsPerGame;
    r.HitsRate = PerThousand(b.Hits, b.AtBats);
    r.DoublesRate = PerThousand(b.Doubles, b.AtBats);
    r.TriplesRate = PerThousand(b.Triples, b.AtBats);
    r.HomeRunRate = PerThousand(b.HomeRuns, b.AtBats);
    r.WalkRate = PerThousand(b.Walks, b.AtBats);
    r.StrikeoutRate = PerThousand(b.Strikeouts, b.AtBats);
    r.StolenBaseRate = PerThousand(b.StolenBases, b.AtBats);
    r.HitByPitchRate = MinorRate(b.HitByPitch, b.AtBats);
    r.SacrificeHitRate = MinorRate(b.SacrificeHits, b.AtBats);
    r.SacrificeFlyRate = MinorRate(b.SacrificeFlies, b.AtBats);
    r.DoublePlayRate = MinorRate(b.DoublePlays, b.AtBats);
  }
  for (const auto& [season, era] : seasons.EarnedRunAverage) store::EraTable(league.League, season).EarnedRunAverage = era;
  for (const auto& [season, errors] : seasons.Errors) {
    store::EraTable(league.League, season).ErrorRate = PerThousand(errors, seasons.Batting.at(season).AtBats);
  }
}

// Either zero marks the whole row as missing, and TakeAverages then replaces all the fields it
// copies, not just the empty ones.
bool Missing(const store::EraRecord& r) { return r.SeasonGames == 0 || r.HitsRate == 0; }

// The fourteen fields a missing league-season takes from another row; the
// stolen-base rate and the name stay its own.
void TakeAverages(store::EraRecord& to, const store::EraRecord& from) {
  to.SeasonGames = from.SeasonGames;
  to.HitsRate = from.HitsRate;
  to.DoublesRate = from.DoublesRate;
  to.TriplesRate = from.TriplesRate;
  to.HomeRunRate = from.HomeRunRate;
  to.StrikeoutRate = from.StrikeoutRate;
  to.WalkRate = from.WalkRate;
  to.SacrificeHitRate = from.SacrificeHitRate;
  to.SacrificeFlyRate = from.SacrificeFlyRate;
  to.HitByPitchRate = from.HitByPitchRate;
  to.DoublePlayRate = from.DoublePlayRate;
  to.ErrorRate = from.ErrorRate;
  to.RunsPerGame = from.RunsPerGame;
  to.EarnedRunAverage = from.EarnedRunAverage;
}

void NameEveryRow() {
  for (int season = store::kFirstEraSeason; season <= store::kLastEraFileSeason; ++season) {
    for (int league = 1; league <= store::kEraLeagues; ++league) {
      // League 5 gets its own name up to and including 1950; from 1951 it starts as "NoName" like
      // the rest.
      const bool negro = league == kNegroLeague && season <= kLastNegroLeagueSeason;
      store::EraTable(league, season).EraName.Set(negro ? "Negro League" : "NoName");
    }
  }
}

void FillMissingSeasons() {
  for (const int league : {1, 2}) {
    // Seasons go upward so that a gap carries forward: with 2018 and 2019 missing, 2018 takes
    // 2017's figures and 2019 then takes them from 2018.
    for (int season = kFirstCarriedSeason; season <= store::kLastEraFileSeason; ++season) {
      store::EraRecord& r = store::EraTable(league, season);
      if (Missing(r)) TakeAverages(r, store::EraTable(league, season - 1));
    }
  }
  for (int season = store::kFirstEraSeason; season <= store::kLastEraFileSeason; ++season) {
    // This pass comes second so that league 1's recent gaps are already filled when other leagues
    // copy from it. League 2 keeps what it carried from its own previous season. Where league 1 is
    // missing too, the copy is also missing.
    for (int league = 2; league <= store::kEraLeagues; ++league) {
      store::EraRecord& r = store::EraTable(league, season);
      if (Missing(r)) TakeAverages(r, store::EraTable(1, season));
    }
  }
}

void WriteEraFile() {
  // The buffer covers the full record count and starts as zeros, so a record the loops do not
  // reach is written as zeros.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(store::kEraFileRecords) * store::kEraRecordLength, 0);
  std::size_t at = 0;
  for (int season = store::kFirstEraSeason; season <= store::kLastEraFileSeason; ++season) {
    // The file runs season by season with the leagues in order inside each, so a record's place
    // follows from both numbers; swapping the loops would change the file's layout.
    for (int league = 1; league <= store::kEraLeagues; ++league) {
      store::EncodeRecord(store::EraTable(league, season), bytes.data() + at);
      at += store::kEraRecordLength;
    }
  }
  store::RecordFile(store::Folders().ProgramFolder / store::kEraFile, store::kEraRecordLength).Replace(bytes);
  // Values derived from the old table are marked unknown, since the table behind them has changed.
  store::Eras().Derived.Known = false;
}

}  // namespace

int EraSeasonGames(int season, double games, double teams) {
  for (const GamesRule& rule : kSeasonGames) {
    // Listed seasons return before the division, so their counts are not rounded to a standard
    // schedule.
    if (rule.Season == season) return rule.Games;
  }
  // Adding 0.5 before Int rounds to the nearest whole game: 1236 games for 8 teams are 154.5,
  // which becomes 155 and then 154 below. Averages outside the two ranges, such as 156 or 164, are
  // returned as they are.
  const auto perTeam = static_cast<int>(store::Int(games / teams + 0.5));
  if (perTeam >= 160 && perTeam <= 163) return 162;
  if (perTeam >= 150 && perTeam <= 155) return 154;
  return perTeam;
}

void ImportBaseballEraData(platform::Talk& talk) {
  std::vector<LeagueSeasons> leagues;
  for (const EraLeagueFiles& league : kEraLeagueFiles) leagues.push_back(ReadLeague(league));
  NameEveryRow();
  // leagues was filled in the order of kEraLeagueFiles, so one index pairs the figures with their
  // league.
  for (std::size_t i = 0; i < leagues.size(); ++i) StoreLeague(kEraLeagueFiles[i], leagues[i]);
  FillMissingSeasons();
  WriteEraFile();
  TellDone(talk);
}

}  // namespace zephra::tools::data
