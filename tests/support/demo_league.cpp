/*
 * Opens a private copy of the shipped demo league and brings it to the state a test needs: a
 * loaded side, a game under way or a schedule marked for autoplay. All of it works on the global
 * store and game tables, so a league must be open before teams are loaded or games marked. Marking
 * turns a schedule entry's status from 'U' to 'N' and gives both managers to the computer;
 * PlayMarkedGames then runs the autoplay over the marked entries.
 */
#include "support/demo_league.h"
#include "support/source_folders.h"

#include <iterator>
#include <set>

#include "loading/team_load.h"
#include "engine/start/initialize_game.h"
#include "game/state.h"
#include "manager/lineups/starting_lineups.h"
#include "season/autoplay/autoplay_run.h"
#include "season/autoplay/autoplay_state.h"
#include "store/basics/random.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/formulas/fielding_values.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/open/real_season_league.h"
#include "store/records/league/schedule_record.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/shipped_files.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::test {

namespace fs = std::filesystem;

void OpenShippedDemoLeague(const fs::path& drive, fs::file_time_type copiedAt) {
  const fs::path& shipped = ShippedDataFolder();
  store::Folders().DataRoot = drive / "oqsports-data" / "baseball";
  store::Folders().ProgramFolder = drive / "program";
  store::InstallShippedProgramFiles(shipped / "program", store::Folders().ProgramFolder);
  store::Folders().LeagueFolder = store::Folders().DataRoot / "Seasons" / store::kDemoLeagueName;
  fs::create_directories(store::Folders().LeagueFolder);
  // The league folder is expected to hold plain files only, as copy_file throws on a directory.
  for (const auto& file : fs::directory_iterator(shipped / "leagues" / store::kDemoLeagueName)) {
    const fs::path copy = store::Folders().LeagueFolder / file.path().filename();
    fs::copy_file(file.path(), copy, fs::copy_options::overwrite_existing);
    // Set after the copy, because writing the file gives it a new time.
    fs::last_write_time(copy, copiedAt);
  }
  OpenDemoLeagueCopy(drive);
}

// Sets the folders itself rather than relying on OpenShippedDemoLeague, so it also works once the
// store's state has been reset.
void OpenDemoLeagueCopy(const fs::path& drive) {
  store::Folders().DataRoot = drive / "oqsports-data" / "baseball";
  store::Folders().ProgramFolder = drive / "program";
  store::Folders().LeagueFolder = store::Folders().DataRoot / "Seasons" / store::kDemoLeagueName;
  store::LoadEraTable();
  store::LoadParks();
  store::OpenLeague();
  store::LoadLeagueTeams();
  store::DecideRealSeasonLeague();
}

void LoadTeamIntoSide(int side, int team) {
  store::Cursor().CurrentTeam = team;
  store::Cursor().CurrentSide = side;
  store::Sides().SideTeam[side] = team;
  loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
}

void LoadSideWithLineup(int side, int team) {
  LoadTeamIntoSide(side, team);
  // As a game's set-up does: every team player's fielding values.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    // SetFieldingValues takes no arguments; the cursor tells it which player to work on.
    store::Cursor().PlayerSlot = slot;
    store::SetFieldingValues();
  }

  game::GameCounts& c = game::Game().Counts;
  // One cell more than there are slots, so that slots index it from 1 and cell 0 is spare.
  bool placed[store::kRosterSlots + 1] = {};
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    // Takes the lowest slot with a start in stat set 1. Without one, Fielders(side, 1) keeps the
    // value it had.
    if (store::IsTeamPlayer(side, slot) && store::Sides().SidePlayers(side, slot).Pitching[1].GS > 0) {
      c.Fielders(side, 1) = slot;
      placed[slot] = true;
      break;
    }
  }
  for (int pos = 2; pos <= 9; ++pos) {
    int best = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      // Anyone who has pitched is passed over, even if he is the best fielder at the position.
      if (!store::IsTeamPlayer(side, slot) || placed[slot] || store::Sides().SidePlayers(side, slot).Pitching[1].G > 0) {
        continue;
      }
      const auto& values = store::FieldingTables().FieldingValues;
      // Only a higher value replaces the best so far, so a tie goes to the lower slot. Positions
      // fill from 2 upwards: a player best at both 2 and 6 is placed at 2.
      if (best == 0 || values(side, slot)[pos] > values(side, best)[pos]) best = slot;
    }
    c.Fielders(side, pos) = best;
    placed[best] = true;
  }
  for (int spot = 1; spot <= 9; ++spot) {
    // Spot 1 bats position 2, spot 8 position 9, and spot 9 the pitcher, position 1.
    const int pos = spot == 9 ? 1 : spot + 1;
    c.BattingOrder(side, spot) = c.Fielders(side, pos);
    c.BattingOrderPosition(side, spot) = pos;
  }
  c.BattingSpot[side] = 1;
  game::Game().PitchersUsed(side, 1) = c.Fielders(side, 1);
  game::Game().PitchersUsedCount[side] = 1;
}

void OpenShippedDemoLeagueAsLastUsed(const fs::path& drive) {
  OpenShippedDemoLeague(drive);
  // Overwrites the first entry without moving the others down. The league must be open already,
  // since its folder is read here.
  store::DataTree().RecentLeagues[1] = store::WithTrailingSeparator(store::Folders().LeagueFolder).string();
  store::SaveRecentLeagues();
}

void StartDemoGame(const fs::path& drive) {
  OpenShippedDemoLeague(drive);
  LoadSideWithLineup(1, 1);
  LoadSideWithLineup(2, 41);
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  g.Counts.BattingSide = 1;
  g.Counts.FieldingSide = 2;
  // The lineups must be loaded by now. The first batter is the visitors' fielder at position 2.
  g.Counts.CurrentBatter = g.Counts.BattingOrder(1, 1);
  g.Counts.CurrentPitcher = g.Counts.Fielders(2, 1);
}

void SetUpDemoGame(const fs::path& drive, int visitors, int home, game::ManagerType managers, int homeDHRule) {
  OpenShippedDemoLeague(drive);
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  g.GameType = game::GameKind::League;
  g.CurrentMonth = 5;
  g.CurrentDay = 1;
  LoadTeamIntoSide(1, visitors);
  LoadTeamIntoSide(2, home);
  // Changed once the teams are loaded and before InitializeGame, so the set-up runs with the new
  // setting.
  if (homeDHRule != 0) store::Managers(home).DHRule = static_cast<std::uint8_t>(homeDHRule);
  engine::InitializeGame();
  g.SideManagerType[1] = g.SideManagerType[2] = managers;
  manager::SetGameLineups();
}

int MarkFirstScheduledGames(int count) {
  store::LeagueTables& league = store::League();
  int marked = 0;
  for (int n = 1; n <= league.ScheduleCount && marked < count; ++n) {
    store::ScheduleRecord& game = league.Schedule[n];
    if (game.VisitorTeam == 0 || !store::HasStatus(game, 'U')) continue;
    game.ManagerType[1].bytes[0] = game.ManagerType[2].bytes[0] = 'C';
    // A marked game is no longer 'U', so a second call goes on from there: 3 and then 2 marks the
    // first five unplayed games.
    store::SetStatus(game, 'N');
    ++marked;
  }
  return marked;
}

void PlayMarkedGames(std::uint64_t seed) {
  store::SeedRandom(seed);
  // The first command starts a fresh run, and each later pass counts as the autoplay timer
  // carrying on. The loop ends when the timer is off or no schedule game is current.
  season::RunState().TimerContinuation = false;
  do {
    season::PlayCommandChosen();
    season::RunState().TimerContinuation = true;
  } while (season::RunState().AutoPlayTimerOn && game::Game().CurrentScheduleGame != 0);
}

int MarkScheduledDay(int day) {
  store::LeagueTables& league = store::League();
  std::set<int> dates;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& game = league.Schedule[n];
    // Played games count too, so a day keeps its number as the season goes on. May 1 becomes 501
    // and September 30 becomes 930, which the set sorts by calendar.
    if (game.VisitorTeam != 0) dates.insert(game.Month * 100 + game.Day);
  }
  if (day < 1 || day > static_cast<int>(dates.size())) return 0;
  const int date = *std::next(dates.begin(), day - 1);
  int marked = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    store::ScheduleRecord& game = league.Schedule[n];
    if (game.VisitorTeam == 0 || !store::HasStatus(game, 'U') || game.Month * 100 + game.Day != date) continue;
    game.ManagerType[1].bytes[0] = game.ManagerType[2].bytes[0] = 'C';
    store::SetStatus(game, 'N');
    ++marked;
  }
  return marked;
}

int MarkFirstScheduledDays(int days) {
  store::LeagueTables& league = store::League();
  std::set<int> dates;
  int marked = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    store::ScheduleRecord& game = league.Schedule[n];
    if (game.VisitorTeam == 0 || !store::HasStatus(game, 'U')) continue;
    const int date = game.Month * 100 + game.Day;
    // Once enough dates are held, only games on those dates are taken, wherever they stand in the
    // schedule. Dates with no unplayed game are not counted, unlike in MarkScheduledDay.
    if (static_cast<int>(dates.size()) == days && !dates.contains(date)) continue;
    dates.insert(date);
    game.ManagerType[1].bytes[0] = game.ManagerType[2].bytes[0] = 'C';
    store::SetStatus(game, 'N');
    ++marked;
  }
  return marked;
}

}  // namespace zephra::test
