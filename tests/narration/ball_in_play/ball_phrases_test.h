#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/ball_in_play/play_marks.h"
#include "narration/phrases/phrase_defaults.h"
#include "narration/state.h"
#include "support/fixtures/scoring_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::test {

// A ball in play of the scoring game: Sam Slugger bats for the visitors
// against the home side, whose fielders are named for their positions; the
// phrase table holds the built-in wordings and no screen is drawn.
class BallPhrasesTest : public ScoringTest {
 protected:
  static constexpr std::string_view kFielders[] = {"Arms", "Mask", "Bagman", "Pivot", "Corner",
                                                   "Range", "Leftie", "Middle", "Rightie"};

  void SetUp() override {
    ScoringTest::SetUp();
    for (int id = 1; id <= narration::kPhraseIdsInUse; ++id) {
      SetPhrase(id, narration::kBuiltInPhrases[static_cast<std::size_t>(id - 1)]);
    }
    for (int position = 1; position <= 9; ++position) {
      Player(2, position).LastName = kFielders[static_cast<std::size_t>(position - 1)];
      Player(2, position).FirstName = "Fred";
    }
    Player(1, kBatter).LastName = "Slugger";
    Player(1, kBatter).FirstName = "Sam";
    Counts().CurrentBatter = kBatter;
    Play().BatterNameText = "Slugger";
    game::Game().PlayWithoutScreen = true;
    game::Game().Records.HumanSide = 0;
  }

  static void SetPhrase(int id, std::string_view text) {
    for (int variant = 1; variant <= 10; ++variant) narration::Phrases().Table.Set(id, variant, text);
  }
  static game::CurrentPlay& Play() { return game::Game().Play; }
  // Starts the play afresh with the given lines.
  static void StartPlay(std::initializer_list<std::string_view> lines = {}) {
    static_cast<game::PlayValues&>(Play()) = game::PlayValues{};
    narration::ResetPlayMarks();
    Play().PlayLineCount = 0;
    Play().BatterNameText = "Slugger";
    for (std::string_view line : lines) game::AddPlayLine({line});
  }
  // The fielder at a position handles the ball.
  static void Fielding(int position, int location) {
    Play().FielderPosition = position;
    Play().HitLocation = location;
    Play().FielderNameText = kFielders[static_cast<std::size_t>(position - 1)];
  }
  static std::string Line(int line) { return std::string(game::PlayLineText(line)); }
  static std::string Last() { return Line(LineCount()); }
  static int LineCount() { return Play().PlayLineCount; }
};

}  // namespace zephra::test
