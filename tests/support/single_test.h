#pragma once

#include <cstdint>
#include <string_view>

#include "game/parts/lines/animation_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/box_score/scoresheet.h"
#include "store/eras_parks/park_tables.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/basics/random.h"
#include "support/scoring_test.h"

namespace zephra::test {

// A game ready for a ball in play: the scoring game with sure-handed
// fielders (.980 everywhere), runners named after their bases and the
// batter's cell in the scoresheet's first column.
class BallInPlayTest : public ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 9; ++slot) {
        for (int pos = 1; pos <= 9; ++pos) store::FieldingTables().FieldingPctByPosition(side, slot)[pos] = 0.98;
      }
    }
    Player(1, 4).LastName = "Oneman";
    Player(1, 5).LastName = "Twoman";
    Player(1, 6).LastName = "Threeman";
    Player(1, kBatter).LastName = "Slugger";
    game::Game().Play.PlayBatterName = "Slugger";
  }

  // The home side bats against the visitors' pitcher in slot 1.
  static void HomeBats() {
    game::GameCounts& c = Counts();
    c.BattingSide = 2;
    c.FieldingSide = 1;
    c.CurrentBatter = kBatter;
    c.CurrentPitcher = kPitcher;
    game::Game().PitchersUsedCount[1] = 1;
    Player(2, 4).LastName = "Oneman";
    Player(2, 5).LastName = "Twoman";
    Player(2, 6).LastName = "Threeman";
  }

  // Runners named for their bases: slot 4 on first, 5 on second, 6 on third.
  void PutRunners(game::BaseState bases) {
    ClearRunners();
    for (int base = 1; base <= 3; ++base) {
      if (game::Occupied(bases, base)) PutRunner(base, base + 3);
    }
    Counts().BaseSituation = bases;
    game::Game().Play.BasesBeforePlay = bases;
  }

  // The current park's walls, left field to right field, in feet.
  static void SetWalls(const int (&feet)[5]) {
    store::ParkRecord& park = store::Parks(store::Ballparks().CurrentPark);
    for (int wall = 1; wall <= 5; ++wall) park.WallDistances[wall] = static_cast<std::int16_t>(feet[wall - 1]);
  }

  // A fresh play of `code` from the given bases: no lines, notation, credits
  // or continuation yet, its draws seeded. The resolver is the caller's.
  void FreshPlay(game::ResultCode code, game::BaseState bases, std::uint64_t seed) {
    PutRunners(bases);
    game::GameState& g = game::Game();
    static_cast<game::PlayValues&>(g.Play) = game::PlayValues{};
    game::ResetAnimationMarks();
    g.Play.PlayLineCount = 0;
    g.Play.Result = code;
    g.Play.Continuation = game::ContinuationCode::None;
    g.Scoring = game::PlayScoring{};
    g.Credits.LastCreditedBatter = 0;
    g.Runs.ScoredThisPitch = {};
    *game::CurrentBatterCell() = std::string_view();
    store::SeedRandom(seed);
  }

  // Whether any play line holds the text.
  static bool AnyLine(std::string_view text) {
    for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
      if (game::PlayLineText(line).find(text) != std::string_view::npos) return true;
    }
    return false;
  }

  static std::string_view Cell() {
    const game::ScoresheetCell* cell = game::CurrentBatterCell();
    return cell != nullptr ? cell->View() : std::string_view();
  }
};

}  // namespace zephra::test
