/*
 * Decides whether a click on the batter, a runner or a fielder may go on to change a lineup. The
 * click checks work out the side from the live counts, run the shared tests on the turn light, the
 * internet side and the computer's lineup, and stop at the first that fails. They change no game
 * state, but a refusal beeps or opens a message, so asking is not silent.
 */
#include "gamescreen/substitutions/substitution_guards.h"

#include "game/game_view.h"
#include "game/helpers/spot_appearances.h"
#include "game/state.h"
#include "gamescreen/screen_table.h"
#include "platform/dialogs.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

constexpr int kDesignatedHitter = 10;

// Both overloads return false, so a guard can signal the refusal and answer in one return
// statement.
bool Refuse() {
  game::CurrentGameView().Beep();
  return false;
}

bool Refuse(const char* text, const char* title) {
  platform::CurrentDialogs().ShowMessage(text, title);
  return false;
}

bool Batting(int side) { return game::Game().Counts.BattingSide == side; }

// Another machine plays the side.
bool OtherMachinesSide(int side) {
  // A local side of 0 means no side is assigned here, so nothing is refused; with 1, side 2
  // belongs to the other machine.
  const int local = game::Game().LocalInternetSide;
  return local > 0 && local != side;
}

// The host waits for the side whose call it is.
bool NotHostsTurn(int side) {
  const game::GameState& g = game::Game();
  return g.IsInternetHost && g.LocalInternetSide > 0 && g.Turns.SideToCall != side;
}

bool FirstBatterOfGame() {
  const game::GameCounts& c = game::Game().Counts;
  // Runners need no test: the order cannot come round to spot 1 again with no outs and no runs.
  return Batting(1) && c.Inning == 1 && c.Outs == 0 && c.TeamRuns[1] == 0 && c.BattingSpot[1] == 1;
}

}  // namespace

// The colour on the screen is itself the state read here, so repainting ControlShape changes which
// clicks pass.
bool TurnLightRed() { return GameScreen().Get("ControlShape").Back == kRed; }

bool OpeningMoment() {
  const game::GameCounts& c = game::Game().Counts;
  const bool empty = c.RunnerOnBase[1] == 0 && c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0;
  return c.Inning == 1 && c.Outs == 0 && Batting(1) && c.TeamRuns[1] == 0 && empty;
}

bool ComputerLineupLocked(int side) {
  return game::Game().SideManagerType[side] == game::ManagerType::Computer && store::Setup().HumanSubsOnly != 1;
}

bool BatterClickAllowed(bool firstBatterRule) {
  const int side = game::Game().Counts.BattingSide;
  // Tested before the lineup lock, so a click under a red light only beeps and opens no message.
  if (TurnLightRed() || OtherMachinesSide(side)) return Refuse();
  if (ComputerLineupLocked(side)) return Refuse("You may not change the computer lineup!", "All human subs not selected!");
  if (!game::Game().GameUnderWay || NotHostsTurn(side)) return Refuse();
  if (firstBatterRule && FirstBatterOfGame()) {
    return Refuse("You may not pinch hit for the first batter!", "Invalid Choice!");
  }
  return true;
}

bool RunnerClickAllowed() {
  const int side = game::Game().Counts.BattingSide;
  // The runners of the side played at the other machine are its manager's.
  if (TurnLightRed() || OtherMachinesSide(side)) return Refuse();
  if (ComputerLineupLocked(side)) return Refuse("You may not change the computer lineup!", "All human subs not selected!");
  return NotHostsTurn(side) ? Refuse() : true;
}

bool FielderClickAllowed() {
  const int side = game::Game().Counts.FieldingSide;
  if (OpeningMoment() || OtherMachinesSide(side)) return Refuse();
  if (ComputerLineupLocked(side)) return Refuse("You may not change the computer lineup!", "All human subs not selected!");
  // Unlike the batter and runner checks, the red light comes after the lineup lock here, so a
  // locked computer side gets the message even under a red light.
  if (TurnLightRed() || !game::Game().GameUnderWay || NotHostsTurn(side)) return Refuse();
  return true;
}

bool DesignatedHitterMayLeave() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  const int spot = c.BattingSpot[side];
  // The range test must come first, as it keeps an unset spot from indexing the order.
  if (spot < 1 || spot > 9 || c.BattingOrderPosition(side, spot) != kDesignatedHitter) return true;
  // With one pitcher used and no plate appearances the DH stays; a second pitcher or one
  // appearance frees him.
  if (g.PitchersUsedCount[c.FieldingSide] != 1 || game::GamePlateAppearances(side, spot) != 0) return true;
  return Refuse("The DH must bat at least once or the opposing pitcher replaced before replacing the DH!",
                "Invalid Choice!");
}

}  // namespace zephra::gamescreen
