/*
 * Prepares the coming game from the preferences window: flags are reset as it opens, and
 * ConfirmGameSetup applies the choices to the shared game state and league rules.
 */
#include "gamescreen/preferences/game_setup.h"

#include "game/state.h"
#include "gamescreen/preferences/park_choices.h"
#include "platform/dialogs.h"
#include "store/files/file_error.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"

namespace zephra::gamescreen {

bool IsInternetGame() {
  const game::GameState& g = game::Game();
  return g.IsInternetHost || g.IsInternetClient;
}

void PrepareGameFlags() {
  game::GameState& g = game::Game();
  g.ZoomTarget = "N";
  if (!g.GameUnderWay) {
    g.GameOver = false;
    g.GameDoneShown = false;
  }
  g.PlayWithoutScreen = false;
}

int GameEraChoice() { return store::League().LeagueRules.RulesGameEra; }

bool GameEraChangeable() {
  const game::GameState& g = game::Game();
  return !(g.GameInProgress && g.GameType == game::GameKind::League) && !g.GameUnderWay;
}

void ChooseGameEra(int index) { store::League().LeagueRules.RulesGameEra = static_cast<std::int16_t>(index); }

void ConfirmGameSetup(const GameSetupChoices& choices) {
  ChooseGameParkPicture(choices.ParkKind);
  game::GameState& g = game::Game();
  g.ZoomTarget = "N";
  // Comes before the era is stored, so that reading the league again cannot overwrite the new
  // choice.
  store::OpenLeague();
  ChooseGameEra(choices.GameEra);
  try {
    store::SaveLeagueRules();
  } catch (const store::FileError& error) {
    // A failed save does not stop the setup: the era stays changed in memory and the managers are
    // still assigned.
    platform::CurrentDialogs().ShowMessage(error.what(), "League Rules");
  }
  g.Step.Calling = game::CallingSide::Defense;
  // Side 1 is the visitors, side 2 the home club.
  g.SideManagerType[1] = choices.VisitorsByComputer ? game::ManagerType::Computer : game::ManagerType::Human;
  g.SideManagerType[2] = choices.HomeByComputer ? game::ManagerType::Computer : game::ManagerType::Human;
}

}  // namespace zephra::gamescreen
