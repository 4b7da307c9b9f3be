#pragma once

#include <cstdint>

#include "engine/runs/runner_positions.h"
#include "engine/runs/score_runner.h"
#include "game/state.h"
#include "store/state/sides.h"
#include "support/outcome_test.h"

namespace zephra::test {

// A game in progress for the run and statistics bookkeeping: the visitors
// (side 1) bat against the home side's pitcher in slot 1, nobody out in
// the first inning, 0-0. Each side's slot n plays position n.
class ScoringTest : public OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    game::Game().Play.PitcherNameText = "Hurler";
    game::Game().Play.BatterNameText = "Slugger";
    game::Game().PlateAppearance.PlateAppearanceBatter = kBatter;
    game::Game().PlateAppearance.PlateAppearanceSide = 1;
  }

  // Puts `slot` on `position` with both pitcher entries the current pitcher's.
  static void PutRunner(int position, int slot, int misplays = 0) {
    game::GameCounts& c = game::Game().Counts;
    c.RunnerOnBase[position] = slot;
    c.RunnerChargedPitcher[position] = static_cast<std::uint8_t>(c.CurrentPitcher);
    c.RunnerResponsiblePitcher[position] = c.CurrentPitcher;
    c.RunnerMisplayBases[position] = misplays;
  }

  static void ClearRunners() {
    game::GameCounts& c = game::Game().Counts;
    c.RunnerOnBase = {};
    c.RunnerResponsiblePitcher = {};
    c.RunnerChargedPitcher = {};
    c.RunnerMisplayBases = {};
    c.RunnerScoredMark = {};
    c.RunnerReachedOnPassedBall = {};
  }

  // Moves the runner at `base` home and scores him, as the play routines do.
  static void ScoreFrom(int base) {
    for (int b = base; b < 4; ++b) {
      Counts().CurrentRunnerBase = b;
      engine::AdvanceRunner();
    }
    Counts().CurrentRunnerBase = 4;
    engine::ScoreRunner();
  }

  static game::GameCounts& Counts() { return game::Game().Counts; }
  static store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }
  static store::PlayerRecord2& Player2(int side, int slot) { return store::Sides().SidePlayers2(side, slot); }
  static store::PlayerRecord3& Player3(int side, int slot) { return store::Sides().SidePlayers3(side, slot); }
  static store::PlayoffStatsRecord& Playoffs(int side, int slot) {
    return store::Sides().SidePlayoffStats(side, slot);
  }
  static store::PitchingStatLine& PitcherLine(int set) { return Player(2, kPitcher).Pitching[set]; }
};

}  // namespace zephra::test
