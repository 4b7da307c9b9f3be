/*
 * Supplies the two starter lines of an unplayed game's tile and remembers them by game number.
 * TileStarters first compares the source files' stamps, the league folder and the count of played
 * games with those of the cache, and a difference in any of them drops all remembered lines.
 * FindStarters works through the shared game state and cursor, so it changes them for the lookup.
 */
#include "season/schedule_screen/tile_starters.h"

#include <filesystem>
#include <map>

#include "game/run_flags.h"
#include "game/state.h"
#include "season/probable_starters.h"
#include "store/state/cursors.h"
#include "store/files/file_names.h"
#include "store/files/file_stamp.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/teams/manager_record.h"
#include "store/records/players/player_record.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"

namespace zephra::season {

namespace {

using Sources = std::array<store::FileStamp, 4>;

// A played count of -1 equals no real count, so an empty or forgotten cache is rebuilt at the next
// request.
struct StarterCache {
  Sources Stamps{};
  std::filesystem::path Folder;
  int PlayedGames = -1;
  std::map<int, std::array<std::string, 2>> Lines;
};

StarterCache& Cache() {
  static StarterCache cache;
  return cache;
}

Sources SourceStamps() {
  const std::filesystem::path& folder = store::Folders().LeagueFolder;
  const auto stamp = [&](std::string_view name) { return store::StampOf(store::ResolveFileName(folder, name)); };
  return {stamp(store::League().ScheduleFileName), stamp(store::kPlayerFile), stamp(store::kTeamFile),
          stamp(store::kManagerFile)};
}

// Counted from the schedule in memory, so a change in the number of played games is noticed even
// while the files' stamps stay the same.
int PlayedGames() {
  int played = 0;
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) played += store::HasStatus(league.Schedule[n], 'P');
  return played;
}

std::array<std::string, 2> FindStarters(int n) {
  // A copy, so the lookups below cannot alter the teams and date used here.
  const store::ScheduleRecord game = store::League().Schedule[n];
  const int teams[2] = {game.VisitorTeam, game.HomeTeam};
  std::array<std::string, 2> lines;
  for (int i = 0; i < 2; ++i) {
    // The fallback line, kept when a side is no league team or its lookup returns nothing.
    lines[static_cast<std::size_t>(i)] =
        (store::IsTeamNumber(teams[i]) ? store::Teams(teams[i]).Abbreviation.Str() : std::string()) + " TBD";
  }
  game::GameState& g = game::Game();
  const int keptSlot = store::Cursor().PlayerSlot;
  const int keptGame = g.CurrentScheduleGame;
  const bool daily = store::League().LeagueRules.UseDailyLineups != 0;
  // Names the game being looked up while the lines are found; the former number and the player
  // slot are put back before returning.
  g.CurrentScheduleGame = n;
  for (int i = 0; i < 2; ++i) {
    if (!store::IsTeamNumber(teams[i]) || store::Teams(teams[i]).InLeague != 1) continue;
    const std::string line =
        daily ? DailyLineupStarterLine(teams[i], game, "  ") : ManagerStarterLine(i + 1, teams[i], ", ");
    if (!line.empty()) lines[static_cast<std::size_t>(i)] = line;
  }
  // These three flags end up false whatever they were before; they are not put back like the game
  // number and slot.
  if (!daily) {
    g.GameInProgress = false;
    g.GameUnderWay = false;
    game::Run().AutoPlayActive = false;
  }
  g.CurrentScheduleGame = keptGame;
  store::Cursor().PlayerSlot = keptSlot;
  return lines;
}

}  // namespace

std::array<std::string, 2> TileStarters(int game) {
  StarterCache& cache = Cache();
  const Sources stamps = SourceStamps();
  const int played = PlayedGames();
  if (cache.Stamps != stamps || cache.Folder != store::Folders().LeagueFolder || cache.PlayedGames != played) {
    // Replacing the whole cache drops every game's lines, since any of them may rest on the
    // changed source.
    cache = StarterCache{stamps, store::Folders().LeagueFolder, played, {}};
  }
  const auto it = cache.Lines.find(game);
  if (it != cache.Lines.end()) return it->second;
  return cache.Lines[game] = FindStarters(game);
}

void ForgetTileStarters() { Cache() = StarterCache{}; }

}  // namespace zephra::season
