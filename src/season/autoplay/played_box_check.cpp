/*
 * Compares the schedule with the league folder and words a message about the played games whose
 * box files are absent. PlayedGamesWithoutBox collects schedule numbers, and
 * PlayedGamesWithoutBoxText looks those numbers up again, so the schedule must not be reloaded
 * between the two calls.
 */
#include "season/autoplay/played_box_check.h"

#include "season/game_selection.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/setup/folders_state.h"

namespace zephra::season {

namespace {

// Listed by name up to this many; the rest are counted.
constexpr std::size_t kGamesNamed = 12;

}  // namespace

std::vector<int> PlayedGamesWithoutBox() {
  std::vector<int> games;
  const store::LeagueTables& league = store::League();
  const auto& folder = store::Folders().LeagueFolder;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& game = league.Schedule[n];
    const std::string box = game.BoxFile.Str();
    // rfind from position 0 tests the beginning of the name: a played game whose box name is empty
    // or starts otherwise is passed over, not reported.
    if (!store::HasStatus(game, 'P') || box.rfind("BOX", 0) != 0) continue;
    if (!store::Files().FileSize(store::ResolveFileName(folder, box + ".BOX"))) games.push_back(n);
  }
  return games;
}

std::string PlayedGamesWithoutBoxText(const std::vector<int>& games) {
  if (games.empty()) return {};
  std::string text = "These games are marked played in the schedule, but their box score files are missing:"
                     " their results were not saved.";
  for (std::size_t k = 0; k < games.size() && k < kGamesNamed; ++k) {
    text += "\r" + ScheduledGameName(games[k]) + ": " + store::League().Schedule[games[k]].BoxFile.Str() + ".BOX";
  }
  // With 15 games, 12 are named and the last line reads "and 3 more".
  if (games.size() > kGamesNamed) text += "\rand " + std::to_string(games.size() - kGamesNamed) + " more";
  return text;
}

}  // namespace zephra::season
