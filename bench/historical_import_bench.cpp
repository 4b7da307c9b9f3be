/*
 * Times the import of one historical season from generated CSV tables in a temporary folder. The
 * environment, the store's folders, the shipped program files and the tables are all prepared
 * before the loop, so the timing covers the import alone. The row helpers turn a row number into a
 * person, season, club and league, and the batting, pitching and fielding tables share them so
 * that their rows agree. Nothing is cleared between passes, and the environment and store are put
 * back at the end.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dialogs.h"
#include "platform/files/folders.h"
#include "platform/talk.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/setup/folders_state.h"
#include "store/setup/shipped_files.h"
#include "store/state/state.h"
#include "support/recording/recording_dialogs.h"
#include "support/source_folders.h"
#include "support/files/temp_folder.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/seasons/historical_import.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

constexpr int kPeople = 25000;
constexpr int kBattingRows = 100000;
constexpr int kPitchingRows = 30000;
constexpr int kFieldingRows = 120000;
// WriteTables writes teams.csv for the literal years 1871 to 1920, so a larger count here needs
// that loop extended too, or player rows would name seasons without teams.
constexpr int kSeasons = 50;   // 1871..1920
constexpr int kClubs = 24;     // teams a season
constexpr int kBuiltClubs = 6; // of them in the American Association of 1882

// Gives the start text followed by count commas, that is count empty columns after it; the header
// lines name only their first column this way.
std::string Items(int count, const std::string& start) {
  std::string line = start;
  for (int c = 0; c < count; ++c) line += ",";
  return line;
}

std::string Id(int n) { return "p" + std::to_string(n); }
// A run of 50 rows goes through the 50 seasons for one club, and the next run takes the next club:
// row 61 is of 1882 (61 % 50 = 11) and club 1 (61 / 50 = 1).
int SeasonOf(int n) { return 1871 + n % kSeasons; }
int ClubOf(int n) { return n / kSeasons % kClubs; }
std::string TeamOf(int n) { return "T" + std::to_string(ClubOf(n)); }
std::string LeagueOf(int season, int club) { return season == 1882 && club < kBuiltClubs ? "AA" : "NL"; }

// Full-size tables in the database's layout, one season of them the six
// American Association clubs of 1882 with some 80 players each; each
// pitching row belongs to the batting row of its number.
void WriteTables(const fs::path& input) {
  fs::create_directories(input);
  std::ofstream teams(input / "teams.csv");
  teams << Items(47, "yearID") << "\n";
  for (int season = 1871; season <= 1920; ++season) {
    for (int club = 0; club < kClubs; ++club) {
      teams << season << "," << LeagueOf(season, club) << ",T" << club << ",,,,,,70,70" << Items(30, "")
            << ",Club " << club << ",Park " << club << Items(5, "") << "X" << club << "\n";
    }
  }
  std::ofstream people(input / "people.csv");
  people << Items(23, "playerID") << "\n";
  for (int n = 0; n < kPeople; ++n) {
    people << Id(n) << ",1860" << Items(11, "") << "First" << n << ",Last" << n << ",,,,R,R,,,,\n";
  }
  std::ofstream batting(input / "batting.csv");
  batting << Items(21, "playerID") << "\n";
  for (int n = 0; n < kBattingRows; ++n) {
    const int season = SeasonOf(n);
    // 25,000 is a multiple of 50, so a person's four rows fall in one season, while the club moves
    // on by 500 % 24 = 20: rows 11, 25,011, 50,011 and 75,011 put p11 in clubs 0, 20, 16 and 12 of
    // 1882.
    batting << Id(n % kPeople) << "," << season << ",1," << TeamOf(n) << "," << LeagueOf(season, ClubOf(n))
            << ",40,150,20,40,6,2,1,15,5,2,12,10,0,2,3,0,1\n";
  }
  std::ofstream pitching(input / "pitching.csv");
  pitching << Items(29, "playerID") << "\n";
  for (int n = 0; n < kPitchingRows; ++n) {
    const int season = SeasonOf(n);
    pitching << Id(n % kPeople) << "," << season << ",1," << TeamOf(n) << "," << LeagueOf(season, ClubOf(n))
             << ",5,5,12,10,8,1,0,270,100,35,2,30,40,.250,3.50,0,4,3,0,400,2,50,5,2,3\n";
  }
  std::ofstream fielding(input / "fielding.csv");
  fielding << Items(17, "playerID") << "\n";
  const char* positions[] = {"P", "C", "1B", "2B", "3B", "SS", "OF", "LF"};
  for (int n = 0; n < kFieldingRows; ++n) {
    // There are more fielding rows than batting rows, so rows from 100,000 on start again at
    // batting row 0 and still name a person, season and club that batting.csv has.
    const int row = n % kBattingRows;
    const int season = SeasonOf(row);
    fielding << Id(row % kPeople) << "," << season << ",1," << TeamOf(row) << "," << LeagueOf(season, ClubOf(row))
             << ","
             << positions[n % 8] << ",35,,,60,40,5,6,2,,,,\n";
  }
  // The stream does not create this folder, so the caller has to make it before calling. The file
  // gets three games a day, T0 with T1, T2 with T3 and T4 with T5, on 28 days of June: 84 games.
  std::ofstream schedule(InputFolder(InputSet::GameLogArchive) / "1882SKED.txt");
  for (int day = 1; day <= 28; ++day) {
    for (int club = 0; club < kBuiltClubs; club += 2) {
      schedule << "188206" << (day < 10 ? "0" : "") << day << ",0,Mon,T" << club << ",AA,1,T" << club + 1
               << ",AA,1,d,,\n";
    }
  }
}

// One season folder built from full-size tables: reading the five tables,
// grouping them once, and the whole assembly of the 1882 season.
void BM_HistoricalSeasonFromFullTables(benchmark::State& state) {
  const test::TempFolder drive;
  const char* old = std::getenv("ZEPHRA_ROOT");
  // The value is copied before setenv, which may invalidate the text getenv returned; after that,
  // old only tells whether the variable was set at all.
  const std::string kept = old == nullptr ? "" : old;
  setenv("ZEPHRA_ROOT", drive.Path().c_str(), 1);
  store::ResetStoreState();
  store::Folders().DataRoot = drive / "oqsports-data" / "baseball";
  store::Folders().ProgramFolder = drive / "program";
  fs::create_directories(store::Folders().DataRoot);
  store::InstallShippedProgramFiles(test::ShippedDataFolder() / "program", store::Folders().ProgramFolder);
  store::LoadEraTable();
  store::LoadParks();
  fs::create_directories(InputFolder(InputSet::GameLogArchive));
  WriteTables(InputFolder(InputSet::HistoricalDatabase));
  test::RecordingDialogs dialogs;
  platform::ScriptedTalk talk;
  for (auto _ : state) {
    // One yes is queued for each pass, ahead of the import that is handed this talk.
    talk.Answers.push_back(true);
    ImportHistoricalSeasons(talk, std::span(kHistoricalSeasons).first(1));
  }
  if (old == nullptr) unsetenv("ZEPHRA_ROOT"); else setenv("ZEPHRA_ROOT", kept.c_str(), 1);
  store::ResetStoreState();
}
BENCHMARK(BM_HistoricalSeasonFromFullTables)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zephra::tools::data
