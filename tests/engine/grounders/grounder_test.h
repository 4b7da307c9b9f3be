#pragma once

#include <string>
#include <string_view>

#include "engine/grounders/grounder_resolvers.h"
#include "game/parts/lines/play_lines.h"
#include "narration/phrases/phrase_defaults.h"
#include "narration/state.h"
#include "support/fixtures/single_test.h"

namespace zephra::test {

// A ground ball fielded, ready for the plays that follow it: the visitors
// bat (runners Oneman, Twoman, Threeman by their bases, Slugger up), the
// home side fields (Hurler pitching, Keystone at second, Shortstop at
// short), the screen is not drawn and the phrases read their built-in texts.
class GrounderTest : public BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().PlayWithoutScreen = true;
    Player(2, 1).LastName = "Hurler";
    Player(2, 3).LastName = "Firstbase";
    Player(2, 4).LastName = "Keystone";
    Player(2, 5).LastName = "Hotcorner";
    Player(2, 6).LastName = "Shortstop";
    for (int id = 1; id <= narration::kPhraseIdsInUse; ++id) {
      for (int variant = 1; variant <= narration::kPhraseVariants; ++variant) {
        narration::Phrases().Table.Set(id, variant, narration::kBuiltInPhrases[static_cast<std::size_t>(id - 1)]);
      }
    }
  }

  // A fresh play from the situation: the fielder at `position` has the ball
  // hit at `location`; the batter's cell holds "G" and his digit.
  static void Grounder(game::BaseState bases, int outs, int position, int location,
                       game::BallDepth depth = game::BallDepth::Medium) {
    static constexpr std::string_view kPlaces[] = {
        "",      "the pitcher", "the catcher", "first",        "second",
        "third", "short",       "left field",  "center field", "right field"};
    game::GameState& g = game::Game();
    ClearRunners();
    for (int base = 1; base <= 3; ++base) {
      if (game::Occupied(bases, base)) PutRunner(base, base + 3);
    }
    Counts().BaseSituation = bases;
    Counts().Outs = Counts().OutsAfterPlay = outs;
    static_cast<game::PlayValues&>(g.Play) = game::PlayValues{};
    game::ResetAnimationMarks();
    g.Scoring = game::PlayScoring{};
    g.Play.PlayLines = {};
    g.Play.PlayLineCount = 0;
    g.Play.BasesBeforePlay = bases;
    g.Play.OutsBeforePlay = outs;
    g.Play.Result = game::ResultCode::GroundBall;
    g.Credits.LastCreditedBatter = 0;
    g.Runs.ScoredThisPitch = {};
    for (int base = 1; base <= 4; ++base) g.Scoring.RunnerPlayerSlots[base] = Counts().RunnerOnBase[base];
    g.Play.FielderPosition = g.Play.PlayFielderPosition = position;
    g.Play.HitLocation = location;
    g.Play.HitDepth = depth;
    g.Play.GroundBall.FielderPlaceText = kPlaces[position];
    const char cell[] = {'G', static_cast<char>('0' + position), ' '};
    *game::CurrentBatterCell() = std::string_view(cell, sizeof cell);
    game::AddPlayLine({"grounder"});
    engine::KeepPrePlayRunners();
  }

  // Every play line after the opening "grounder", one per row.
  static std::string Lines() {
    std::string text;
    for (int line = 2; line <= game::Game().Play.PlayLineCount; ++line) {
      text += game::PlayLineText(line);
      text += '\n';
    }
    return text;
  }

  static std::string_view Description() { return game::Game().Scoring.PlayDescription.View(); }
};

}  // namespace zephra::test
