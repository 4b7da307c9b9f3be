/*
 * Decides whether the pitcher now on the mound may be replaced and whether his successor comes in
 * warm. PitcherHeld tests the first-batter rule, then the league's batter minimum, and
 * TellPitcherHeld words the refusal from its result. The checks only read game state; EnterCold
 * alone writes to it.
 */
#include "teams/lineup_card/mound_rules.h"

#include <string>

#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"

namespace zephra::teams {

namespace {

constexpr int kWarm = 2;

// Batters faced are not enough by themselves: a runner can be put out before the first batter is
// done, so outs count as work too.
bool FacedNobody(const store::PitchingStatLine& line, bool strict) {
  if (line.BF != 0 || line.Outs != 0) return false;
  return !strict || (line.Pickoffs == 0 && line.BK == 0);
}

bool MinimumHolds(int side, int pitcher) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const int minimum = rules.MinimumBattersFaced;
  const store::PitchingStatLine& line = CardPlayer(side, pitcher).Pitching[3];
  if (minimum == 0 || store::Sides().UsedInGame(side, pitcher) == 1 || g.Records.RainDelayOccurred) return false;
  // More outs than the current inning has means he worked in an earlier one: one out got in the
  // seventh and none yet in the eighth gives 1 > 0, so he is free.
  if (line.BF >= minimum || line.Outs > c.Outs) return false;
  // The minimum binds only once something has happened in the inning. The runner placed on second
  // in extra innings is there before any pitch, so he does not count.
  const bool extraInningRunner = rules.ExtraInningsRunnerOn2nd == 1 && c.Inning > c.ScheduledInnings;
  const bool scored = c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) > 0;
  return scored || c.RunnerOnBase[1] != 0 || (c.RunnerOnBase[2] != 0 && !extraInningRunner) ||
         c.RunnerOnBase[3] != 0 || c.Outs > 0 || c.Balls > 0 || c.Strikes > 0;
}

}  // namespace

MoundHold PitcherHeld(int side, bool strictFirstBatter) {
  const game::GameState& g = game::Game();
  const int pitcher = g.Counts.Fielders(side, 1);
  if (!ValidSlot(pitcher)) return MoundHold::Free;
  const game::GameRecords& r = g.Records;
  if (FacedNobody(CardPlayer(side, pitcher).Pitching[3], strictFirstBatter) && !r.RainDelayOccurred &&
      !r.HitBatsmanFlag && r.ForcedPitchingChange == 0 && r.RainDelaySide != side) {
    return MoundHold::MustFaceOneBatter;
  }
  return MinimumHolds(side, pitcher) ? MoundHold::MinimumBatters : MoundHold::Free;
}

void TellPitcherHeld(int side, MoundHold hold, const char* mustFaceOne, bool ownTitle) {
  const std::string name = ShownName(side, game::Game().Counts.Fielders(side, 1));
  if (hold == MoundHold::MustFaceOneBatter) {
    const std::string text = name + mustFaceOne;
    if (ownTitle) {
      Tell(text);
    } else {
      Tell(text, "Invalid Choice!");
    }
  } else if (hold == MoundHold::MinimumBatters) {
    Tell(name + " must face at least " + std::to_string(store::League().LeagueRules.MinimumBattersFaced) +
         " batters!");
  }
}

bool WarmUpQuestionDue(int side, int slot) {
  const game::GameState& g = game::Game();
  const game::GameRecords& r = g.Records;
  return store::League().LeagueRules.BullpenWarmUp != 0 && !r.RainDelayOccurred && !r.HitBatsmanFlag &&
         r.ForcedPitchingChange == 0 && g.Players.BullpenStatus(side, slot) != kWarm;
}

void EnterCold(int side, int slot) {
  game::SideGameTables& players = game::Game().Players;
  // Status 0 gives level 2 and status 1 gives level 1; a warm man leaves the level as it was.
  const int status = players.BullpenStatus(side, slot);
  if (status != kWarm) players.ColdRelieverLevel[side] = kWarm - status;
}

}  // namespace zephra::teams
