/*
 * Lets a pitcher throw at the third to fifth batter of a lopsided game once there is a
 * provocation, and raises the hit-by-pitch chance in steps.
 */
#include "engine/outcome/adjustments/retaliation.h"

#include <cstdlib>

#include "game/helpers/matchup_players.h"
#include "store/basics/random.h"

namespace zephra::engine {

void ApplyRetaliationChance() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  if (g.PlayoffGame || g.ChanceAnalysisOnly) return;
  const int spot = c.BattingSpot[c.BattingSide];
  const int margin = std::abs(c.TeamRuns[1] - c.TeamRuns[2]);
  // A margin of 3 or 4 counts only in innings 2 to 8; 5 or more counts in any inning.
  if (spot < 3 || spot > 5 || margin <= 2 || !(margin > 4 || (c.Inning > 1 && c.Inning < 9))) return;
  const store::PlayerRecord& b = game::Batter();
  const int homeRunsToday = b.Batting(3, 1).HR + b.Batting(3, 2).HR;
  const bool candidate = (g.Play.PreviousResult == game::ResultCode::HomeRun && store::RandomInt(3) == 1) ||
                         homeRunsToday > 1 || c.HalfInningHitBatsmen >= 1;
  if (!candidate) return;
  // The first retaliation always passes, the second about half the time, later ones only on the
  // one-in-ten draw.
  if (store::RandomInt(10) != 1 && c.RetaliationCount >= store::RandomInt(2)) return;

  g.Play.RetaliationPitch = 1;
  g.Commentary.PurposePitch = true;
  ++c.RetaliationCount;
  double& h = g.Outcome.Chances.HitByPitchChance;
  // A chance of 10 becomes 120, then 440 with one hit batsman this half-inning.
  h = h * 2 + 100;
  if (c.HalfInningHitBatsmen >= 1) h = h * 2 + 200 * c.HalfInningHitBatsmen;
  if (homeRunsToday > 1 && margin > 4) h += 100;
}

}  // namespace zephra::engine
