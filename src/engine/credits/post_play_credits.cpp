/*
 * Settles what can only be known after a play: the fielders' defensive outs and the runners a
 * batter stranded. Both functions compare the current out count with OutsBeforePlay and do nothing
 * when no out was added. They therefore need the play's starting state kept intact and its outs
 * already counted.
 */
#include "engine/credits/post_play_credits.h"

#include <algorithm>

#include "engine/credits/credit_guards.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// Results after which no runner counts as left on base.
bool LeavesNoRunners(game::ResultCode code) {
  constexpr game::ResultCode kCodes[] = {game::ResultCode::WildPitch, game::ResultCode::Ball, game::ResultCode::Strike, game::ResultCode::Balk,
                                   game::ResultCode::PassedBall};
  return std::ranges::find(kCodes, code) != std::end(kCodes);
}

}  // namespace

void CreditDefensiveOuts() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int made = c.Outs - g.Play.OutsBeforePlay;
  if (made <= 0) return;
  const int side = c.FieldingSide;
  // The fielders are those at the start of the play, so a substitution or switch made since then
  // does not move the outs to another player.
  const auto& fielders = g.Play.FieldersAtPlayStart;
  if (!CreditablePlayer("CreditDefensiveOuts", side, fielders[1])) return;
  store::LoadedSides& sides = store::Sides();
  if (g.PlayoffGame) {
    const store::PlayoffStatsRecord& pitcher = sides.SidePlayoffStats(side, fielders[1]);
    // The pitcher's recorded outs must already include this play. With 10 outs before a double
    // play, he has 12 recorded against 10 at position 1, so the loop runs and brings the latter to
    // 12. A repeated call finds 12 and 12 and leaves. Crediting him after this call would break
    // the test.
    if (pitcher.PlayoffPitching.Outs == pitcher.PlayoffOutsAtPosition[1]) return;
  } else {
    if (sides.SidePlayers(side, fielders[1]).Pitching[3].Outs == sides.SidePlayers2(side, fielders[1]).OutsAtPosition(1, 3)) {
      return;
    }
  }
  for (int position = 1; position <= 9; ++position) {
    const int slot = fielders[position];
    // An invalid slot skips that position only; the other fielders still get their outs.
    if (!CreditablePlayer("CreditDefensiveOuts", side, slot)) continue;
    if (g.PlayoffGame) {
      sides.SidePlayoffStats(side, slot).PlayoffOutsAtPosition[position] += static_cast<std::int16_t>(made);
      continue;
    }
    store::PlayerRecord2& player = sides.SidePlayers2(side, slot);
    for (int set = 2; set <= 3; ++set) player.OutsAtPosition(position, set) += static_cast<std::int16_t>(made);
  }
}

void CreditLeftOnBase() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.Outs <= g.Play.OutsBeforePlay || g.Play.Calls.RunnersGoing) return;
  if (LeavesNoRunners(g.Play.Result) || g.Play.BasesBeforePlay == game::BaseState::Empty) return;
  const game::PlateAppearanceSituation& pa = g.PlateAppearance;
  const int runners = game::RunnerCount(g.Play.BasesBeforePlay);
  // With the bases loaded and one runner home, 3 - 1 leaves 2 stranded. A negative result, more
  // runs than runners before the play, gives no credit.
  const int stranded = runners - pa.PlateAppearanceRunnersScored;
  if (stranded < 0) return;
  // A fly out that scored anyone credits nothing, even if other runners stayed on base. A pending
  // sacrifice also cancels the credit, so SacrificePending has to be set before this runs.
  if ((g.Play.Result == game::ResultCode::FlyOut && stranded < runners) || g.Scoring.SacrificePending) return;
  if (!CreditablePlayer("CreditLeftOnBase", pa.PlateAppearanceSide, pa.PlateAppearanceBatter)) return;
  store::LoadedSides& sides = store::Sides();
  if (g.PlayoffGame) {
    std::uint8_t& left = sides.SidePlayoffStats(pa.PlateAppearanceSide, pa.PlateAppearanceBatter).PlayoffLeftOnBase;
    // The old total is capped at 200 before adding, so with at most three runners the byte cannot
    // wrap.
    left = static_cast<std::uint8_t>(std::min<int>(left, 200) + stranded);
    return;
  }
  store::PlayerRecord2& batter = sides.SidePlayers2(pa.PlateAppearanceSide, pa.PlateAppearanceBatter);
  for (int set = 2; set <= 3; ++set) batter.LeftOnBase[set] += static_cast<std::int16_t>(stranded);
}

}  // namespace zephra::engine
