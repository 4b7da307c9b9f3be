/*
 * Handles clicks on the infield, outfield and hold labels. Each click changes the pitch calls in
 * the shared game state, rewrites its captions from the new value and asks the game view to
 * redraw. The infield and the hold are linked in both directions: some infield steps set the hold
 * mode, and a drawn-in infield blocks holding the runner.
 */
#include "gamescreen/play_calling/alignments.h"

#include <algorithm>
#include <string>

#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/screen_table.h"
#include "platform/dialogs.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

using game::FirstBaseHold;
using game::InfieldAlignment;
using game::OutfieldAlignment;

// Each alignment and the one the next press gives.
constexpr InfieldAlignment kInfieldNext[][2] = {
    {InfieldAlignment::Normal, InfieldAlignment::InThird},  {InfieldAlignment::InThird, InfieldAlignment::Halfway},
    {InfieldAlignment::Halfway, InfieldAlignment::Corners}, {InfieldAlignment::Corners, InfieldAlignment::In},
    {InfieldAlignment::In, InfieldAlignment::Guard},        {InfieldAlignment::Guard, InfieldAlignment::Normal},
};

// Points moved on the BasePercent entry for first base by one change of the hold.
constexpr int kHoldShift = 15;

bool Compact() { return store::Setup().DiamondSize == 1; }
bool DefenceCalls() { return game::Game().Step.Calling == game::CallingSide::Defense; }
bool PeersTurn() {
  const game::GameState& g = game::Game();
  // Outside an internet game this is false whatever the light shows.
  return (g.IsInternetHost || g.IsInternetClient) && !g.TurnLightGreen;
}
bool InfieldDrawnIn() {
  const InfieldAlignment infield = game::Game().Play.Calls.Infield;
  // These two depths keep the first baseman off the bag. The infield click and the hold click both
  // rely on this test.
  return infield == InfieldAlignment::Corners || infield == InfieldAlignment::In;
}

// Searches the table for the current depth. The six rows form a closed cycle, and a value without
// a row goes to Normal.
InfieldAlignment NextInfield(InfieldAlignment now) {
  for (const auto& step : kInfieldNext) {
    if (step[0] == now) return step[1];
  }
  return InfieldAlignment::Normal;
}

OutfieldAlignment NextOutfield(OutfieldAlignment now) {
  if (now == OutfieldAlignment::Normal) return OutfieldAlignment::In;
  if (now == OutfieldAlignment::In) return OutfieldAlignment::NoDoubles;
  return OutfieldAlignment::Normal;
}

}  // namespace

void InfieldLabelClicked() {
  game::PitchCalls& k = game::Game().Play.Calls;
  // When the defence is not calling, the depth stays and the captions are simply written again.
  if (DefenceCalls()) {
    k.Infield = NextInfield(k.Infield);
    // The hold follows the new depth: Corners and In put the first baseman behind the runner,
    // Guard and Normal have him hold, and InThird and Halfway leave the mode alone. Stepping from
    // In to Guard therefore turns Behind into Holding.
    if (InfieldDrawnIn()) k.FirstBaseHoldMode = FirstBaseHold::Behind;
    if (k.Infield == InfieldAlignment::Guard || k.Infield == InfieldAlignment::Normal) {
      k.FirstBaseHoldMode = FirstBaseHold::Holding;
    }
  }
  const std::string alignment(game::Text(k.Infield));
  ScreenTable& t = GameScreen();
  if (Compact()) {
    t.SetCaption("InfieldLabel", k.Infield == InfieldAlignment::Normal ? "IF: NORMAL" : alignment);
  } else {
    t.SetCaption("InfieldLabel", "Infield: " + alignment);
  }
  t.SetCaption("ExtraInfieldLabel", "Infield: " + alignment);
  t.SetFontName("InfieldLabel", "Arial");
  game::CurrentGameView().RefreshGameScreen();
}

void OutfieldLabelClicked() {
  if (PeersTurn()) {
    game::CurrentGameView().Beep();
    return;
  }
  game::PitchCalls& k = game::Game().Play.Calls;
  if (DefenceCalls()) k.Outfield = NextOutfield(k.Outfield);
  const std::string alignment(game::Text(k.Outfield));
  std::string caption = "Outfield:" + alignment;
  // The compact layout uses shorter captions: the two tests after the general form replace it for
  // NoDoubles and Normal, so In alone keeps its full text.
  if (Compact()) {
    caption = "OF: " + alignment;
    if (k.Outfield == OutfieldAlignment::NoDoubles) caption = "OF: ND";
    if (k.Outfield == OutfieldAlignment::Normal) caption = "OF: Norm";
  }
  ScreenTable& t = GameScreen();
  t.SetCaption("OutfieldLabel", caption);
  // The extra label is blank for a normal outfield, unlike the extra infield label, which names
  // each depth.
  t.SetCaption("ExtraOutfieldLabel", k.Outfield == OutfieldAlignment::Normal ? "" : "Outfield: " + alignment);
  game::CurrentGameView().RefreshGameScreen();
}

void HoldLabelClicked() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const bool internet = g.IsInternetHost || g.IsInternetClient;
  // All must hold: the batting side is not the one to call, the defence is calling, a human
  // manages it and, in an internet game, it is the side played on this machine.
  const bool allowed = g.Turns.SideToCall != c.BattingSide && DefenceCalls() &&
                       g.SideManagerType[c.FieldingSide] == game::ManagerType::Human &&
                       (!internet || c.FieldingSide == g.LocalInternetSide);
  if (!allowed) {
    game::CurrentGameView().Beep();
    return;
  }
  game::PitchCalls& k = g.Play.Calls;
  // A reference, so the changes below go straight into the game's records.
  int& percent = g.Records.BasePercent[1];
  if (k.FirstBaseHoldMode == FirstBaseHold::Behind) {
    // Refused before anything is changed, so the mode and the percentage stay in step.
    if (InfieldDrawnIn()) {
      platform::CurrentDialogs().ShowMessage("You may not hold the runner with the 1B in!", "Invalid Choice!");
      return;
    }
    k.FirstBaseHoldMode = FirstBaseHold::Holding;
    // Holding lowers the figure and playing behind raises it: 60 becomes 45 when he holds, and 75
    // if he then plays behind from 60.
    percent -= kHoldShift;
  } else {
    k.FirstBaseHoldMode = FirstBaseHold::Behind;
    percent += kHoldShift;
  }
  // Keeps the result a possible percentage: 10 - 15 = -5 becomes 1, and 90 + 15 = 105 becomes 99.
  percent = std::clamp(percent, 1, 99);
  GameScreen().SetCaption("HoldLabel", game::Text(k.FirstBaseHoldMode));
  game::CurrentGameView().RefreshGameScreen();
  GameScreen().SetToolTip("HoldLabel", k.FirstBaseHoldMode == FirstBaseHold::Holding ? "Holding the runner"
                                                                                     : "Playing behind the runner");
}

}  // namespace zephra::gamescreen
