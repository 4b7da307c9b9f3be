/*
 * Checks how play text is stored in the line buffer: the cut at sixty characters, the full buffer,
 * and the blank line before a summary. Tests add lines through the helpers, then read
 * PlayLineCount and PlayLineText, which returns a line without its padding.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/helpers/play_cue_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "support/fixtures/outcome_test.h"

namespace zephra::game {
namespace {

class PlayLinesTest : public test::OutcomeTest {};

TEST_F(PlayLinesTest, TextPastSixtyCharactersIsCutAtTheSixtieth) {
  struct Case {
    std::string line;
    std::string appended;
    std::string shown;
  };
  const std::string visible55(55, 'a');
  // In the second case the appended text goes right after the last visible character, not after
  // the blanks: 55 letters leave room for five more characters, ", thr".
  const Case cases[] = {
      {std::string(61, 'x'), "", std::string(60, 'x')},
      {visible55 + "   ", ", throwing error", visible55 + ", thr"},
      {"base hit", "..", "base hit.."},
      {std::string(10, 'y'), "", std::string(10, 'y')},
  };
  for (const Case& c : cases) {
    Game().Play.PlayLineCount = 0;
    AddPlayLine({c.line});
    if (!c.appended.empty()) ExtendPlayLine({c.appended});
    EXPECT_EQ(PlayLineText(1), c.shown) << c.line;
    EXPECT_EQ(Game().Play.PlayLines[1].Size(), 60u) << "stored blank-padded";
  }
}

TEST_F(PlayLinesTest, NothingIsStoredPastTheBuffer) {
  // The loop adds one line more than fits; the last is dropped and the count stays at the
  // capacity.
  for (int n = 1; n <= kPlayLineCapacity + 1; ++n) AddPlayLine({"line ", std::to_string(n)});
  EXPECT_EQ(Game().Play.PlayLineCount, kPlayLineCapacity);
  EXPECT_EQ(PlayLineText(kPlayLineCapacity), "line 100");
  AddBlankThenPlayLine({"summary"});
  EXPECT_EQ(Game().Play.PlayLineCount, kPlayLineCapacity);
  EXPECT_EQ(PlayLineText(kPlayLineCapacity), "line 100");

  // Marks of lines the buffer does not hold are dropped, not stored elsewhere.
  const PlayValues before = Game().Play;
  SetEffectSound(kPlayLineCapacity + 1, 5);
  SetCrowdSound(0, 60);
  SetExtraSound(-3, 1);
  SetMarkerCode(kPlayLineCapacity + 1, 2);
  SetBobble(kPlayLineCapacity + 7, 4);
  // Whole tables are compared with the copy taken before, so a mark that landed on any other line
  // would show too.
  EXPECT_EQ(Game().Play.PlayEffectSounds, before.PlayEffectSounds);
  EXPECT_EQ(Game().Play.PlayCrowdSounds, before.PlayCrowdSounds);
  EXPECT_EQ(Game().Play.Cues.PlayMarkerCode, before.Cues.PlayMarkerCode);
}

TEST_F(PlayLinesTest, ASummaryLineIsSetApartByABlankLine) {
  AddPlayLine({"ground ball to short"});
  AddBlankThenPlayLine({"Errors: Shortstop"});
  EXPECT_EQ(Game().Play.PlayLineCount, 3);
  EXPECT_EQ(PlayLineText(2), "");
  EXPECT_EQ(PlayLineText(3), "Errors: Shortstop");
}

}  // namespace
}  // namespace zephra::game
