/*
 * Checks the state of the game before a call goes through. The checks that return true to pass
 * warn with a message and return false at the first problem, so a caller can stop there. They read
 * the shared game counts and the setup; the one thing written is the flag that the pitcher warning
 * has been given. Who is to call, who is a computer manager and the HumanSubsOnly setting decide
 * whether some checks apply at all.
 */
#include "gamescreen/play_calling/call_checks.h"

#include <string>
#include <string_view>

#include "game/helpers/game_flags.h"
#include "game/state.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/screen_services.h"
#include "platform/dialogs.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

constexpr char kWarning[] = "Warning!";
constexpr std::string_view kBaseNames[] = {"", "first", "second", "third"};

void Warn(std::string_view text, std::string_view title = kWarning) {
  platform::CurrentDialogs().ShowMessage(text, title);
}

using game::Computer;
bool HumanSubsOnly() { return store::Setup().HumanSubsOnly != 0; }
bool BattingCallAwaited() { return game::Game().Turns.SideToCall == game::Game().Counts.BattingSide; }
bool InternetGame() { return game::Game().IsInternetHost || game::Game().IsInternetClient; }

bool Injured(int side, int slot) {
  // Slots outside the roster, such as 0 for an empty base or position, count as not injured and
  // are never looked up.
  return slot >= 1 && slot <= store::kRosterSlots && store::Sides().UsedInGame(side, slot) == 1;
}

// The first base whose runner has left the game, 0 none.
int InjuredRunnerBase() {
  const game::GameCounts& c = game::Game().Counts;
  for (int base = 1; base <= 3; ++base) {
    if (Injured(c.BattingSide, c.RunnerOnBase[base])) return base;
  }
  return 0;
}

int SpotUp() {
  const game::GameCounts& c = game::Game().Counts;
  return c.BattingSpot[c.BattingSide];
}

std::string MissingText(int position) {
  return "Missing a " + std::string(ScreenServiceTable().PositionName(position)) + "!";
}

}  // namespace

// Unlike the checks below it shows no message; true means the local side has to wait.
bool PeersTurn() { return InternetGame() && !game::Game().TurnLightGreen; }

bool BatterSelected() {
  const game::GameCounts& c = game::Game().Counts;
  const int spot = SpotUp();
  // The spot is checked first, because an out-of-range spot must not index the batting order.
  const bool batter = spot >= 1 && spot <= game::kLineupSpots && c.BattingOrder(c.BattingSide, spot) != 0;
  // A missing batter matters when the batting side is to call, or when a computer bats under
  // HumanSubsOnly. In other cases the check passes without a batter.
  if (batter || !(BattingCallAwaited() || (Computer(c.BattingSide) && HumanSubsOnly()))) return true;
  Warn("A Batter Must Be Selected!");
  return false;
}

bool NoInjuredRunner() {
  const int batting = game::Game().Counts.BattingSide;
  // Outside an internet game this applies even while the defence calls. A computer's batting side
  // is left out unless HumanSubsOnly is set.
  const bool asked = (BattingCallAwaited() || !InternetGame()) && (!Computer(batting) || HumanSubsOnly());
  if (!asked || InjuredRunnerBase() == 0) return true;
  Warn("The Injured Runner Must Be Replaced!", "Injured Runner!");
  return false;
}

bool NoInjuredRunnerNamed() {
  const game::GameState& g = game::Game();
  const int fielding = g.Counts.FieldingSide;
  // The second occasion for this check: a computer defence is to call and HumanSubsOnly is set. A
  // human defence's turn does not trigger it.
  const bool fieldingAwaited = g.Turns.SideToCall == fielding && Computer(fielding) && HumanSubsOnly();
  const int base = InjuredRunnerBase();
  if (!(BattingCallAwaited() || fieldingAwaited) || base == 0) return true;
  Warn("The runner on " + std::string(kBaseNames[base]) + " must be replaced!");
  return false;
}

// A reminder rather than a block: it returns false once, and the flag it sets lets the next call
// through until something clears it.
bool PitcherWarningPassed() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int spot = SpotUp();
  const bool pitcherBats = spot >= 1 && spot <= game::kLineupSpots && c.BattingOrderPosition(c.BattingSide, spot) == 1;
  // It applies just at a count of no balls and no strikes, with the offence box shown and the
  // player in the current spot listed at position 1.
  if (c.Balls != 0 || c.Strikes != 0 || !OffenceBoxShown() || !pitcherBats ||
      store::Setup().WarnMeBeforeMyPitcherBats == 0 || PlayList().PitcherWarningShown) {
    return true;
  }
  PlayList().PitcherWarningShown = true;
  Warn("My Pitcher Is About To Hit!");
  return false;
}

bool FieldFilled(bool upward) {
  const game::GameCounts& c = game::Game().Counts;
  for (int i = 1; i <= 9; ++i) {
    // The direction decides which gap is named first. With positions 2 and 7 empty, counting up
    // reports 2, while counting down tries 9, 8, 7 and reports 7.
    const int position = upward ? i : 10 - i;
    if (c.Fielders(c.FieldingSide, position) != 0) continue;
    Warn(MissingText(position));
    return false;
  }
  return true;
}

// Looks at the fielding side's batting order, not at its fielders, so it can fail even when
// FieldFilled passes.
bool DefensiveLineupComplete() {
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    const int position = c.BattingOrderPosition(c.FieldingSide, spot);
    // Position 10 is accepted besides the nine in the field; 0 or anything above 10 leaves the
    // lineup incomplete.
    if (position >= 1 && position <= 10) continue;
    Warn("Defensive lineup is not complete!");
    return false;
  }
  return true;
}

// Goes from position 1 upward and names the first injured fielder. An empty position passes here,
// since FieldFilled is the check for those.
bool NoInjuredFielder() {
  const game::GameCounts& c = game::Game().Counts;
  for (int position = 1; position <= 9; ++position) {
    if (!Injured(c.FieldingSide, c.Fielders(c.FieldingSide, position))) continue;
    const std::string text = "The Injured Fielder Must Be Replaced!\r\n\r\n" +
                             std::string(ScreenServiceTable().PositionName(position));
    // The same text, with the position name, serves as both message and title.
    Warn(text, text);
    return false;
  }
  return true;
}

}  // namespace zephra::gamescreen
