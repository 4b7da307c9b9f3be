/*
 * Drops the current game once the person confirms. Scheduled games picked for play are put back
 * first, then the flags that mark a game as loaded or running are reset and both sides are left
 * without a team. Declining the question changes nothing.
 */
#include "teams/in_game/quit_game.h"

#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/screen_state.h"
#include "store/files/file_error.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"

namespace zephra::teams {

namespace {

// Every game selected to play goes back to unplayed; a failed write leaves
// the quitting to go on.
void UnselectScheduledGames() {
  store::LeagueTables& league = store::League();
  for (int game = 1; game <= league.ScheduleCount; ++game) {
    // "N" marks a game selected to play and "U" an unplayed one; other statuses keep their value.
    if (league.Schedule[game].Status.Str() == "N") league.Schedule[game].Status.Set("U");
  }
  try {
    store::SaveScheduleRecord();
  } catch (const store::FileError&) {
  }
}

}  // namespace

bool QuitGameCommand() {
  if (!Ask("Are you sure, quit game?")) return false;
  game::GameState& g = game::Game();
  // Exhibitions and league games started outside the schedule leave the schedule untouched.
  if (g.GameType == game::GameKind::League && g.CurrentScheduleGame > 0 && store::League().ScheduleCount > 0) {
    UnselectScheduledGames();
  }
  g.GameInProgress = false;
  store::Screen().RefreshBlocked = false;
  // While this is set, ViewOpponentCommand stops before it copies a team from SideTeam, which is
  // emptied to 0 next.
  g.LineupEditedInGame = true;
  store::Sides().SideTeam[1] = 0;
  store::Sides().SideTeam[2] = 0;
  g.Turns.BaseCoachOpen = false;
  g.GameOver = true;
  g.GameUnderWay = false;
  gamescreen::Screen().PregameSetupDone = false;
  gamescreen::Screen().GameQuitFlag = true;
  g.PlayoffGame = false;
  gamescreen::StopEffectSounds();
  return true;
}

}  // namespace zephra::teams
