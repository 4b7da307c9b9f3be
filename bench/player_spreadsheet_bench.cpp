/*
 * Times a spreadsheet import from raw text to updated league. The league's players and the sheet
 * are made together, so names match row by row, and the players are saved to the league folder.
 * Each iteration then loads the players, parses the text and imports it, all three within the
 * timing.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "exchange/files/spreadsheet/spreadsheet_import.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

constexpr int kRows = 5000;

// A league of 5,000 players and a sheet of a row for each, with a dozen
// statistics columns, so every row finds its player through the names.
std::string SheetOfTheLeague() {
  std::string text = "Name-First,Name-Last,Team,Bats,Bat-G,Bat-AB,Bat-H,Bat-2B,Bat-HR,Bat-BB,Bat-K,Pitch-IP,Field-G-SS\n";
  store::LeaguePlayerTables& tables = store::PlayerTables();
  tables.Players.assign(kRows, {});
  tables.Players2.assign(kRows, {});
  tables.LeaguePlayerCount = kRows;
  for (int j = 1; j <= kRows; ++j) {
    store::PlayerRecord& p = tables.LeaguePlayers(j);
    // First names repeat after 700 players, but the number in the last name is the player's own,
    // so no two full names are equal.
    p.FirstName = "First" + std::to_string(j % 700);
    p.LastName = "Last" + std::to_string(j);
    // Gives teams 1 to 30: player 29 is on team 30, player 30 on team 1.
    p.Team = static_cast<std::int16_t>(1 + j % 30);
    p.Bats = "R";
    p.Throws = "R";
    // The values follow the header's 13 columns in order; the Team column is left empty, hence the
    // two commas together.
    text += p.FirstName.Str() + "," + p.LastName.Str() + ",,R,150,550,160,30,25,60,110,0,140\n";
  }
  store::WriteLeaguePlayers();
  return text;
}

void BM_ImportSheetOf5000Rows(benchmark::State& state) {
  test::ResetProgramState();
  test::TempFolder folder;
  // Set before SheetOfTheLeague, which saves the players, and before the loop, which reads them
  // back.
  store::Folders().LeagueFolder = folder.Path();
  for (int t = 1; t <= 30; ++t) {
    store::Teams(t).City = "City" + std::to_string(t);
    store::Teams(t).Abbreviation = "C" + std::to_string(t);
    store::Teams(t).InLeague = 1;
  }
  const std::string text = SheetOfTheLeague();
  for (auto _ : state) {
    // Loading again puts the players in memory back to what the file holds before each import.
    store::ReadLeaguePlayers();
    const ReadSpreadsheet sheet = ReadPlayerSpreadsheet(text);
    benchmark::DoNotOptimize(ImportPlayerSpreadsheet(store::Folders().LeagueFolder, sheet, 1));
  }
  test::ResetProgramState();
}
BENCHMARK(BM_ImportSheetOf5000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zephra::exchange::files
