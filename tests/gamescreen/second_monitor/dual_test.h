#pragma once

#include "gamescreen/screen_services.h"
#include "store/league/league_tables.h"
#include "../substitutions/substitutions_test.h"

namespace zephra::gamescreen::test {

// The substitutions' game, with the positions named and slots 20..27 of
// each side on its team's roster.
class DualTest : public SubstitutionsTest {
 protected:
  static constexpr int kFirstListed = 20;
  static constexpr int kLastListed = 27;

  void SetUp() override {
    SubstitutionsTest::SetUp();
    ScreenServiceTable().PositionAbbreviation = [](int position) { return position == 1 ? "P" : "X"; };
    for (int side = 1; side <= 2; ++side) {
      for (int slot = kFirstListed; slot <= kLastListed; ++slot) store::Sides().SidePlayers(side, slot).Team = side;
    }
  }
  void TearDown() override {
    ScreenServiceTable().PositionAbbreviation = [](int) { return ""; };
    SubstitutionsTest::TearDown();
  }

  static store::PlayerRecord& P(int side, int slot) { return store::Sides().SidePlayers(side, slot); }

  // A real season of `hits` in `atBats`, all against right-handers.
  static void Hitting(int side, int slot, const char* bats, int hits, int atBats) {
    store::PlayerRecord& p = P(side, slot);
    p.Bats.Set(bats);
    p.Batting(1, 2).AB = static_cast<std::int16_t>(atBats);
    p.Batting(1, 2).H = static_cast<std::int16_t>(hits);
    p.SeasonBatting = p.Batting(1, 2);
  }

  // A real season's relief: `games` pitched, `earnedRuns` in `outs`.
  static void Relieving(int side, int slot, const char* throws, int earnedRuns, int outs) {
    store::PlayerRecord& p = P(side, slot);
    p.Throws.Set(throws);
    p.Pitching[1].G = 20;
    p.Pitching[1].ER = static_cast<std::int16_t>(earnedRuns);
    p.Pitching[1].Outs = static_cast<std::int16_t>(outs);
  }
};

}  // namespace zephra::gamescreen::test
