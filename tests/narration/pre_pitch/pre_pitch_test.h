#pragma once

#include <string>
#include <string_view>

#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/state.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "support/fixtures/scoring_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::test {

// The scoring game with named players: the home side's pitcher Hank
// Hurler (a 95 mile-per-hour fastball, no special pitch, under his limit
// of 100) pitches to Sam Slugger with Carl Backstop catching.
class PrePitchTest : public ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    store::PlayerRecord& pitcher = Player(2, kPitcher);
    pitcher.LastName = "Hurler";
    pitcher.FirstName = "Hank";
    pitcher.FastballSpeed = 95;
    pitcher.SpecialtyPitch = 100;
    Player(2, 2).LastName = "Backstop";
    Player(1, kBatter).LastName = "Slugger";
    Player(1, kBatter).FirstName = "Sam";
    store::FatigueTables().PitchLimitToday(2, kPitcher) = 100;
    store::FatigueTables().EstimatedPitchCount(2, kPitcher) = 100;
  }

  static void SetPhrase(int id, std::string_view text) {
    for (int variant = 1; variant <= 10; ++variant) narration::Phrases().Table.Set(id, variant, text);
  }
  static std::string Line(int line) { return std::string(game::PlayLineText(line)); }
  static int LineCount() { return game::Game().Play.PlayLineCount; }
  static int& PitchesThrown() { return game::Game().PitchesThrown(2, kPitcher); }
};

}  // namespace zephra::test
