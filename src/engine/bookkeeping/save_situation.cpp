/*
 * Decides at a pitcher's entry whether he is pitching for a save, from the lead, the inning, the
 * outs and the runners on base. CheckSaveSituation works only when side 1 or 2 has a pitcher in
 * line for the win.
 */
#include "engine/bookkeeping/save_situation.h"

#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// A lead of three runs or fewer late, the last three innings, or the tying
// run on base, at bat or on deck.
bool SaveSituation(int lead) {
  const game::GameCounts& c = game::Game().Counts;
  const int runners = (c.RunnerOnBase[1] != 0) + (c.RunnerOnBase[2] != 0) + (c.RunnerOnBase[3] != 0);
  // The last test grows with the runners: with two on, a lead of 4 passes in any inning.
  return (lead <= 3 && c.Inning < c.ScheduledInnings) || (lead <= 3 && c.Outs == 0 && c.Inning >= c.ScheduledInnings) ||
         (c.Outs == 0 && c.Inning == c.ScheduledInnings - 2) || c.Inning == c.ScheduledInnings - 3 ||
         lead <= runners + 2;
}

}  // namespace

void CheckSaveSituation() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int leader = g.Record.WinningPitcherSide;
  if (leader != 1 && leader != 2) return;
  const int pitcher = c.Fielders(leader, 1);
  if (pitcher == g.Record.WinningPitcherSlot) {
    // The pitcher in line for the win clears any earlier save candidate.
    c.SavePitcherSlot = 0;
  } else if (g.Records.ReturningPitcher || g.PitchesThrown(leader, pitcher) == 0) {
    // No pitches thrown marks a new arrival, so this must run before his first pitch is counted.
    const int lead = c.TeamRuns[leader] - c.TeamRuns[3 - leader];
    if (SaveSituation(lead)) {
      c.SavePitcherSlot = pitcher;
      c.SaveSituationFlag = lead < 5;
      if (lead == 0) c.SavePitcherSlot = 0;
      if (c.SavePitcherSlot == pitcher && store::PerSlot<int>::Contains(leader, pitcher)) {
        store::Sides().SidePlayers(leader, pitcher).Pitching[3].Hold = 1;
      }
    }
  }
  g.Records.ReturningPitcher = false;
}

}  // namespace zephra::engine
