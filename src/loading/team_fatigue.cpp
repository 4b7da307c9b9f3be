/*
 * Gathers run state, screen state and a pitch-model lookup into one facts struct, then runs the
 * store's fatigue update with the cursor on the requested side.
 */
#include "loading/team_fatigue.h"

#include "engine/outcome/pitch_model/pitch_count_model.h"
#include "game/run_flags.h"
#include "postgame/game_done_flags.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::loading {

store::FatigueFacts CurrentFatigueFacts() {
  store::FatigueFacts facts;
  facts.Frozen = game::Run().NewsRefreshed || postgame::BoxScoreShowing();
  facts.AutoPlayActive = game::Run().AutoPlayActive;
  facts.GameOfDayScratch = game::Run().CurrentGameOfDay;
  // Held as a callback, so the pitch model is asked when the store calls it, for the side and slot
  // passed then.
  facts.PitchesPerBatter = [](int side, int slot) { return engine::PitchModel().PitchesPerBatterByHand(side, slot)[3]; };
  return facts;
}

void UpdateTeamFatigue(int side) {
  if (side < 1 || side > store::kSideCount) return;
  const store::TeamSideScope working(store::Sides().SideTeam[side], side);
  store::UpdateTeamFatigue(CurrentFatigueFacts());
}

}  // namespace zephra::loading
