/*
 * Checks the lines said before a pitch about the runners and the infield's position. Each test
 * sets the bases or the alignment in the game state, scripts the random draws that the comment
 * code will ask for, and compares the resulting play lines. In the script, Int takes the range of
 * the draw first and then the number it yields.
 */
#include <gtest/gtest.h>

#include "game/state.h"
#include "narration/play_commentary.h"
#include "pre_pitch_test.h"

namespace zephra::narration {
namespace {

using game::BaseState;
using game::InfieldAlignment;
using test::ScriptedDraws;

class AlignmentCommentsTest : public test::PrePitchTest {
 protected:
  void SetUp() override {
    PrePitchTest::SetUp();
    // Fixed texts for the phrase numbers the comments look up, so the expected lines do not depend
    // on other wording.
    SetPhrase(198, "runners on 1st and 2nd");
    SetPhrase(201, "the bases are full");
    SetPhrase(202, "bases empty");
    SetPhrase(191, "infield drawn in");
    SetPhrase(194, "strange decision there");
    store::Teams(kHome).City = "Harbor City";
  }
};

// A plain value of 0 means that no such draw is made. With the bases loaded, 9 out of 10 still
// gives the plain line and 10 gives the phrase.
TEST_F(AlignmentCommentsTest, TheBaseSituationIsToldAndLoadedBasesMostlyPlainly) {
  struct Case {
    BaseState bases;
    int plain;
    const char* line;
  };
  const Case cases[] = {{BaseState::FirstSecond, 0, "runners on 1st and 2nd"},
                        {BaseState::Loaded, 9, "bases loaded"},
                        {BaseState::Loaded, 10, "the bases are full"}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    Counts().BaseSituation = k.bases;
    {
      ScriptedDraws draws;
      draws.Phrase(1);
      if (k.plain != 0) draws.Int(10, k.plain);
      ColorBaseSituationComments();
    }
    EXPECT_EQ(LineCount(), 1);
    EXPECT_EQ(Line(1), k.line);
  }
}

TEST_F(AlignmentCommentsTest, EmptyBasesAreToldOnlyOnceTheInningHasRuns) {
  struct Case {
    int runs, draw;
    bool told;
  };
  // The line is told when the draw is below the inning's runs: 5 is not below 5, but 4 is. From
  // six runs on, each draw from 1 to 5 passes, as in the last case.
  const Case cases[] = {{0, 1, false}, {5, 5, false}, {5, 4, true}, {6, 5, true}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    Counts().InningRuns(1, 1) = k.runs;
    {
      ScriptedDraws draws;
      draws.Int(5, k.draw);
      if (k.told) draws.Phrase(1);
      ColorBaseSituationComments();
    }
    EXPECT_EQ(LineCount(), k.told ? 1 : 0) << k.runs << " " << k.draw;
  }
}

TEST_F(AlignmentCommentsTest, TheInfieldInIsToldWithTheBasesEmptyButItsAlignmentLineIsNot) {
  game::Game().Play.Calls.Infield = InfieldAlignment::In;
  {
    ScriptedDraws draws;
    ColorInfieldAlignmentComments();
  }
  EXPECT_EQ(LineCount(), 0);
  {
    ScriptedDraws draws;
    draws.Int(5, 5).Int(2, 1).Phrase(1).Phrase(1);
    ColorBaseSituationComments();
  }
  EXPECT_EQ(LineCount(), 2);
  EXPECT_EQ(Line(1), "infield drawn in");
  EXPECT_EQ(Line(2), "strange decision there");
  Counts().BaseSituation = BaseState::First;
  {
    ScriptedDraws draws;
    draws.Int(10, 1);
    ColorInfieldAlignmentComments();
  }
  EXPECT_EQ(Line(3), "Harbor City pulls the infield in");
}

// The third baseman is named before the first baseman, and the empty script shows that no draw is
// involved.
TEST_F(AlignmentCommentsTest, GuardingTheLinesNamesTheCornerInfielders) {
  Player(2, 5).LastName = "Hotcorner";
  Player(2, 3).LastName = "Firstbase";
  Counts().BaseSituation = BaseState::Second;
  game::Game().Play.Calls.Infield = InfieldAlignment::Guard;
  ScriptedDraws draws;
  ColorInfieldAlignmentComments();
  EXPECT_EQ(Line(1), "Hotcorner and Firstbase guarding the lines");
}

}  // namespace
}  // namespace zephra::narration
