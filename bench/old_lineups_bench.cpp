/*
 * Times the import of a season's lineup text into the demo league. The set-up gives the clubs
 * known cities and the season 1985, saves them, and then writes a text built from those same clubs
 * and their rosters. The order matters: LineupText copies the city names out of the team table, so
 * the clubs must be renamed first, and the text must be on disk before the loop imports it.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/talk.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/setup/folders_state.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/lineups/lineup_texts.h"

namespace zephra::tools::data {
namespace {

constexpr int kGames = 2400;

// Joins first and last name with a space; it adds no quotation marks.
std::string Quoted(const store::PlayerRecord& p) { return p.FirstName.Str() + " " + p.LastName.Str(); }

// A season's lineup text of 2,400 games among the demo league's clubs, each
// club's nine batters and starter taken from its roster.
std::string LineupText(const std::vector<int>& clubs) {
  std::string text;
  for (int i = 1; i <= 44; ++i) text += i == 1 ? "H" : ",H";
  text += "\n";
  // Collects the first ten filled roster slots in slot order. The first nine become the batters
  // and the last one found becomes the starter, so a club needs at least one rostered player for
  // back() to be valid.
  const auto names = [](int team) {
    std::vector<std::string> found;
    for (int slot = 1; slot <= 100 && found.size() < 10; ++slot) {
      const int number = store::Teams(team).Roster[slot];
      if (number > 0) found.push_back(Quoted(store::ReadPlayer(number)));
    }
    return found;
  };
  const char* const positions[] = {"SS", "2B", "CF", "1B", "LF", "RF", "3B", "C", "P"};
  for (int g = 0; g < kGames; ++g) {
    const int visitor = clubs[static_cast<std::size_t>(g) % clubs.size()];
    // The distance between the clubs grows by one every 16 games, which varies the pairings. With
    // 16 clubs, game 0 sends club 0 to club 1 and game 16 sends club 0 to club 2.
    const int home = clubs[static_cast<std::size_t>(g + 1 + g / 16) % clubs.size()];
    // Sixteen games share a day and 400 games fill 25 days, so month and day roll over together:
    // game 399 falls on 4/25, game 400 on 5/1, and the last game on 9/25. The text is therefore in
    // date order.
    const int month = 4 + (g / 400);
    const int day = 1 + (g / 16) % 25;
    const std::vector<std::string> v = names(visitor);
    const std::vector<std::string> h = names(home);
    text += std::to_string(month) + "/" + std::to_string(day) + "/1985,1," + store::Teams(visitor).City.Str() +
            "," + store::Teams(home).City.Str() + "," + v.back() + ",x," + h.back() + ",x";
    for (const auto* side : {&v, &h}) {
      // The remainder repeats batters from the top when a club yielded fewer than nine names.
      for (std::size_t s = 0; s < 9; ++s) text += "," + (*side)[s % side->size()] + ",x," + positions[s];
    }
    text += "\n";
  }
  return text;
}

// "Old Daily Lineups" over a season of 2,400 games: every club loaded and
// saved once, its games taken in the text's order.
void BM_OldDailyLineups(benchmark::State& state) {
  test::TempFolder folder;
  const std::filesystem::path drive = folder.Path() / "drive";
  // Set before the program state is reset and the league opened, and removed only after the final
  // reset.
  setenv("ZEPHRA_ROOT", drive.c_str(), 1);
  test::ResetProgramState();
  narration::LoadNameTables();
  test::OpenShippedDemoLeague(drive);
  platform::ScriptedTalk talk;  // the closing message
  const char* const cities[] = {"Atlanta", "Houston", "Montreal", "Pittsburgh", "Cincinnati", "Colorado",
                                "Florida", "San Diego", "Boston", "Baltimore", "Oakland", "Cleveland",
                                "Detroit", "Minnesota", "Seattle", "Texas"};
  const std::vector<int> clubs = InLeagueClubs();
  for (std::size_t i = 0; i < clubs.size(); ++i) {
    // The change is made in memory for LineupText and then written to the team's file as well, so
    // both hold the same city and season.
    store::Teams(clubs[i]).City.Set(cities[i % 16]);
    store::Teams(clubs[i]).Season = 1985;
    store::WriteTeamRecord(clubs[i]);
  }
  const std::filesystem::path input = InputFolder(InputSet::OldLineupTexts);
  std::filesystem::create_directories(input);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the import reads it.
  std::ofstream(input / OldLineupFileName(1985), std::ios::binary) << LineupText(clubs);
  int games = 0;
  for (auto _ : state) games = ImportOldDailyLineups(store::Folders().LeagueFolder, talk);
  state.counters["games"] = games;
  state.SetItemsProcessed(state.iterations() * games);
  test::ResetProgramState();
  unsetenv("ZEPHRA_ROOT");
}
BENCHMARK(BM_OldDailyLineups)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::tools::data
