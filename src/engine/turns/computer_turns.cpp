/*
 * Runs each side's half of a pitch's call: a computer manager's moves are made at once, while a
 * person's turn fills the play box and ends the run. Control passes through Step.Calling: a
 * computer defence's turn hands it to the offence, and the offence hands it back to the defence
 * whether the step runs or the loop goes on. The store's cursor is put on the side at work before
 * its manager calls.
 */
#include "engine/turns/computer_turns.h"

#include <string_view>

#include "engine/decisions/late_defence.h"
#include "engine/step/field_repair.h"
#include "engine/turns/play_box_contents.h"
#include "game/game_view.h"
#include "game/helpers/game_flags.h"
#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "manager/game_decisions.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

bool Computer(game::ManagerType type) { return type == game::ManagerType::Computer; }
using game::Zooming;
bool HumanSubsOnly() { return store::Setup().HumanSubsOnly != 0; }

void WorkOn(int side) {
  store::Cursor().CurrentSide = side;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
}

// The manager's late-defence tendency: 0 never, 1 from the 9th inning, 2
// from the 8th ... 7 from the 3rd; any other value in every inning.
bool TendencyAllows(int tendency, int inning) {
  if (tendency == 0) return false;
  if (tendency >= 1 && tendency <= 7) return inning >= 10 - tendency;
  return true;
}

void ConsiderLateDefence() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int fielding = c.FieldingSide;
  const int batting = c.BattingSide;
  // The batting side must have a human manager, so a game between two computer managers never gets
  // past this. On screen and without zooming, the fielding side must also not be human and the
  // human-only substitution setting must be off.
  const bool considered =
      g.SideManagerType[batting] == game::ManagerType::Human &&
      (Zooming() || g.PlayWithoutScreen || (g.SideManagerType[fielding] != game::ManagerType::Human && !HumanSubsOnly()));
  if (!considered) return;
  if (!FielderWorthReplacing(fielding)) return;
  const int tendency = store::Managers(store::Sides().SideTeam[fielding]).Tendencies[17];
  const int lead = c.TeamRuns[fielding] - c.TeamRuns[batting];
  // A home run with the bases empty can leave no outs and nobody on, so the inning's runs are
  // tested too. Leading 5 to 3 at the start of the 8th with tendency 2, 8 >= 10 - 2 holds and the
  // replacements are managed.
  const bool inningStart = c.Outs == 0 && c.BaseSituation == game::BaseState::Empty &&
                           c.InningRuns(batting, game::LineScoreColumn(c.Inning)) == 0;
  if (TendencyAllows(tendency, c.Inning) && lead >= 1 && lead <= 4 && inningStart) manager::ManageDefensiveReplacements();
}

}  // namespace

TurnEnd DefenceTurn() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (!g.PlayWithoutScreen) game::CurrentGameView().ShowDefenceTurn(!g.IsInternetClient);
  if (!Computer(g.Turns.FieldingManagerType)) {
    FillPlayBox();
    return TurnEnd::HumanCall;
  }
  game::PitchCalls& k = g.Play.Calls;
  k.Strategy = game::PitchStrategy::Normal;
  const int fielding = c.FieldingSide;
  WorkOn(fielding);
  ConsiderLateDefence();
  // The cursor is set again between the steps, so each one starts on the fielding side wherever
  // the step before left it.
  WorkOn(fielding);
  RepairField(fielding);
  WorkOn(fielding);
  manager::SetDefensiveAlignment(fielding);
  // Reset a second time, so a strategy set during the steps above does not stay in the call.
  k.Strategy = game::PitchStrategy::Normal;
  WorkOn(fielding);
  if (manager::CheckReliefNeeded(fielding)) manager::ManagePitchingChange(fielding);
  g.Turns.PlayCall = std::string_view("1 Pitch");
  g.Step.Calling = game::CallingSide::Offense;
  return TurnEnd::NextPass;
}

TurnEnd OffenceTurn() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::TurnState& t = g.Turns;
  const int batting = c.BattingSide;
  if (g.IsInternetClient && batting == g.LocalInternetSide) g.Rules.MoundTripCount = 0;
  if (!g.PlayWithoutScreen) {
    game::CurrentGameView().ShowOffenceTurn(!g.IsInternetClient);
    const game::InfieldAlignment infield = g.Play.Calls.Infield;
    game::FixedLine<24> caption(store::Setup().DiamondSize == 1 ? "IF: " : "Infield: ");
    caption += Text(infield);
    const game::OutfieldAlignment outfield = g.Play.Calls.Outfield;
    const bool shifted = outfield == game::OutfieldAlignment::In || outfield == game::OutfieldAlignment::NoDoubles;
    game::CurrentGameView().ShowOffenceAlignment(caption.View(), infield != game::InfieldAlignment::Normal, c.Inning >= 8, shifted);
  }
  const bool battingComputer = g.SideManagerType[batting] == game::ManagerType::Computer;
  // The turn's manager type can be Computer while the side's own is not; with human-only
  // substitutions on, such a side gets no pinch hitter here.
  if (Computer(t.BattingManagerType) && (battingComputer || !HumanSubsOnly())) {
    WorkOn(batting);
    if (manager::CheckPinchHitNeeded(batting)) manager::ManagePinchHitting(batting);
  }
  if (g.PlateAppearance.PinchHitterIn && !t.DefenceRecalledForPinchHitter) t.PinchHitterRecheck = true;
  // Once the count has left 0-0 the recheck is dropped, and a computer's turn goes on to the step.
  if (c.Balls != 0 || c.Strikes != 0) t.PinchHitterRecheck = false;
  if (!Computer(t.BattingManagerType) && !battingComputer) {
    FillPlayBox();
    return TurnEnd::HumanCall;
  }
  const bool aSideHuman =
      g.SideManagerType[1] == game::ManagerType::Human || g.SideManagerType[2] == game::ManagerType::Human;
  g.Step.Calling = game::CallingSide::Defense;
  if (t.PinchHitterRecheck && aSideHuman) {
    t.DefenceRecalledForPinchHitter = true;
    return TurnEnd::NextPass;
  }
  return TurnEnd::RunStep;
}

}  // namespace zephra::engine
