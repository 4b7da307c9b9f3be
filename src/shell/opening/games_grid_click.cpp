/*
 * Opens the box score of a played game, or sets up a scheduled one and opens it for play.
 * StartUpcomingGame works on the shared game state: it puts the visitors on side 1 and the home
 * team on side 2, loads and counts each roster, runs InitializeGame, then fills in what the
 * schedule entry decides and shows the game screen. A roster that is too short ends the set-up
 * early through DropRefusedGame, which clears the in-progress flags and both side teams.
 */
#include "shell/opening/games_grid_click.h"

#include <cstdint>

#include "loading/team_load.h"
#include "engine/start/initialize_game.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/game_screen_entry.h"
#include "platform/dialogs.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/autoplay/autoplay_state.h"
#include "season/archive/played_game_box.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/record_book.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"

namespace zephra::shell {

namespace {

constexpr int kCurrentBoxFormat = 2004;
constexpr int kHomeTeamPark = 9999;
constexpr int kFewestPlayers = 10;

// Needs the side's roster loaded first, since it counts the slots holding a team player not yet
// used in the game. Against kFewestPlayers a count of 9 is refused and 10 passes.
int PlayablePlayers(int side) {
  int players = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::IsTeamPlayer(side, slot) && store::Sides().UsedInGame(side, slot) == 0) ++players;
  }
  return players;
}

// The refused start leaves nothing half set up: the opening screen stays
// usable and the next paint does not take a game for in progress.
void DropRefusedGame() {
  game::GameState& g = game::Game();
  g.GameInProgress = false;
  g.GameUnderWay = false;
  game::Run().AutoPlayActive = false;
  store::Sides().SideTeam[1] = 0;
  store::Sides().SideTeam[2] = 0;
}

}  // namespace

// The prefix must stand at the very start and in capitals: "BOX12" passes, "box12" does not.
// GameInProgress is cleared after the box is opened, because while it is set StandingsLabelClick
// ignores clicks and BuildOpeningPaint leaves out the standings.
bool ShowPlayedGameBox(const std::string& boxFile) {
  if (boxFile.rfind("BOX", 0) != 0) return false;
  season::OpenPlayedGameBox(boxFile, kCurrentBoxFormat);
  game::Game().GameInProgress = false;
  store::LoadLeagueTeams();
  return true;
}

bool StartUpcomingGame(int scheduleGame) {
  store::LeagueTables& league = store::League();
  if (scheduleGame < 1 || scheduleGame > league.ScheduleCount) return false;
  // Held as a copy, so the teams, park and date used further down stay those of the clicked game
  // whatever the loads in between do to the schedule table.
  const store::ScheduleRecord game = league.Schedule[scheduleGame];
  game::GameState& g = game::Game();
  store::Cursors& cursor = store::Cursor();
  g.CurrentScheduleGame = scheduleGame;
  game::Run().AutoPlayActive = true;
  g.PlayoffGame = false;
  g.PlayWithoutScreen = false;
  g.Weather.Temperature = 0;
  season::RunState().AutoPlayTimerOn = false;
  store::Sides().SideTeam[1] = game.VisitorTeam;
  store::Sides().SideTeam[2] = game.HomeTeam;
  store::LoadRecordBook();
  g.GameType = game::GameKind::League;
  g.GameUnderWay = false;
  g.CurrentMonth = game.Month;
  g.CurrentDay = game.Day;
  g.GameInProgress = true;
  for (int side = 1; side <= 2; ++side) {
    loading::LoadTeam(store::Sides().SideTeam[side], side);
    store::PointCursorAt(store::Sides().SideTeam[side], side);
    if (PlayablePlayers(side) < kFewestPlayers) {
      platform::CurrentDialogs().ShowMessage(
          store::Teams(store::Sides().SideTeam[side]).City.Str() + " Does Not Have Enough Players!", "Invalid Roster!");
      DropRefusedGame();
      return false;
    }
  }
  engine::InitializeGame();
  for (int side = 1; side <= 2; ++side) {
    g.Lineup.DesignatedHitterSpot[side] = g.Lineup.UseDHThisGame ? 10 : 9;
    g.Lineup.LineupReady[side] = false;
  }
  g.Records.CurrentYear = league.LeagueRules.ScheduleSeasonYear;
  // Set again after InitializeGame, so that the game starts as a league game in progress whatever
  // that call leaves in these fields.
  g.GameType = game::GameKind::League;
  g.GameInProgress = true;
  g.GameUnderWay = g.GameOver = g.GameDoneShown = false;
  // A park of 9999 stands for the home team's own HomePark; any other number is taken as the park
  // itself.
  store::Ballparks().CurrentPark =
      game.Park == kHomeTeamPark ? store::Teams(game.HomeTeam).HomePark : game.Park;
  cursor.CurrentSide = 1;
  cursor.CurrentTeam = game.VisitorTeam;
  game::Run().AutoPlayActive = true;
  store::Screen().RefreshBlocked = true;
  g.PlayoffSeriesIndex = 0;
  // Only the letter's first byte counts: "D" or "d" gives a day game, and anything else, a blank
  // included, gives "N".
  g.Records.DayNight = game.DayNightLetter.bytes[0] == 'D' || game.DayNightLetter.bytes[0] == 'd' ? 'D' : 'N';
  g.SideManagerType[1] = game::ManagerType::Human;
  g.SideManagerType[2] = game::ManagerType::Human;
  gamescreen::ShowGameScreen();
  g.GameOver = false;
  return true;
}

}  // namespace zephra::shell
