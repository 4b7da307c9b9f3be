/*
 * Drives ColorPrePitchComments along two paths: the remarks in the middle of a plate appearance,
 * reached by giving it pitches and a ball, and those for a new batter, which begin with the draws
 * for the call names. The second fixture builds on the first and adds a pitcher in trouble, so
 * that a catcher's visit is due. Flags for visits made and trips left live in the shared game
 * state and carry over from one call to the next, so the loops set them again.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "narration/play_commentary.h"
#include "pre_pitch_test.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"

namespace zephra::narration {
namespace {

using game::ResultCode;
using test::ScriptedDraws;

class PrePitchCommentsTest : public test::PrePitchTest {
 protected:
  void SetUp() override {
    PrePitchTest::SetUp();
    // With this at 0 and no count nothing is said at all, as a test below shows.
    game::Game().PitchByPitchMode = 1;
    // The visitors' half-innings have had their opening remarks.
    for (int inning = 0; inning <= 99; ++inning) game::Game().Commentary.InningStartCommentsDone(1, inning) = true;
  }
  // A line of the step tells of the catcher's visit.
  static bool VisitTold() {
    // The expected visit wordings open with the catcher's last name, so the start of a line is
    // enough to find one.
    for (int line = 1; line <= LineCount(); ++line) {
      if (Line(line).starts_with("Backstop")) return true;
    }
    return false;
  }
  // A plate appearance of `pitches` pitches so far.
  static void PitchesSoFar(int pitches) {
    // One letter for each pitch, joined by dashes: three pitches read "B-B-B".
    std::string letters = "B";
    for (int pitch = 2; pitch <= pitches; ++pitch) letters += "-B";
    game::Game().Step.PitchSequenceText = letters;
    // A single ball, however many pitches there were, puts the count past 0-0.
    Counts().Balls = 1;
  }
  // The call names of the new-batter sequence, no nickname.
  static void PlainCallNames(ScriptedDraws& draws) { draws.Int(7, 2).Int(10, 2).Int(7, 2); }
};

TEST_F(PrePitchCommentsTest, ALongPlateAppearanceIsCounted) {
  struct Case {
    int pitches, form;
    const char* line;
  };
  // The suffix "th" goes with every number.
  const Case cases[] = {{10, 1, "11th pitch of the at bat coming up"},
                        {10, 4, "pitch number 11 coming up"},
                        {10, 5, "10 pitch battle"},
                        {10, 7, "10 pitch at bat"},
                        {20, 3, "21th pitch of the at bat coming up"}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    PitchesSoFar(k.pitches);
    {
      ScriptedDraws draws;
      // The draw of ten picks the wording. Forms 1, 3 and 4 number the pitch to come, so 10 thrown
      // gives 11; forms 5 and 7 give the 10 already thrown.
      draws.Int(3, 1).Int(5, 5).Int(2, 2).Int(10, k.form).Int(5, 5).Int(3, 2);
      ColorPrePitchComments();
    }
    EXPECT_EQ(LineCount(), 1);
    EXPECT_EQ(Line(1), k.line);
  }
}

TEST_F(PrePitchCommentsTest, FewerThanEightPitchesAreNeverCountedAndManyMakeABattle) {
  PitchesSoFar(7);
  {
    ScriptedDraws draws;
    // No draw of ten is scripted, since a wording is drawn when the count is to be told. The
    // closing 1 is the same draw that ends the twelve-pitch script, but seven pitches make no
    // battle.
    draws.Int(3, 1).Int(5, 1).Int(2, 1).Int(5, 1).Int(3, 1);
    ColorPrePitchComments();
  }
  EXPECT_EQ(LineCount(), 0);
  PitchesSoFar(12);
  {
    ScriptedDraws draws;
    draws.Int(3, 2).Int(5, 3).Int(2, 2).Int(5, 3).Int(3, 1);
    ColorPrePitchComments();
  }
  EXPECT_EQ(LineCount(), 1);
  EXPECT_EQ(Line(1), "quite a battle!");
}

TEST_F(PrePitchCommentsTest, NothingIsSaidAfterAPickoffThrowOrInAtBatModeWithoutAMadeUpCount) {
  Counts().PickoffThrowCount = 1;
  ColorPrePitchComments();
  // Cleared so that the mode alone keeps the second call silent. One check at the end covers both
  // calls, because lines would add up.
  Counts().PickoffThrowCount = 0;
  game::Game().PitchByPitchMode = 0;
  ColorPrePitchComments();
  EXPECT_EQ(LineCount(), 0);
}

TEST_F(PrePitchCommentsTest, OneOutToGoForTheNoHitterOnlyInTheNinth) {
  Counts().Outs = 2;
  Counts().TeamRuns[2] = 1;
  for (int inning : {9, 10}) {
    game::Game().Play.PlayLineCount = 0;
    Counts().Inning = inning;
    {
      ScriptedDraws draws(ScriptedDraws::Mode::Lenient);
      PlainCallNames(draws);
      draws.Int(20, 20).Int(3, 3).Int(2, 2).Int(2, 2).Uniform(0.5f).Int(2, 1);
      ColorPrePitchComments();
    }
    // Comparing the two truths asks for the line in the ninth and for its absence in the tenth,
    // where the draws are the same.
    EXPECT_EQ(Line(1) == "one out to go for the no-hitter!", inning == 9) << inning;
  }
}

class MoundVisitTest : public PrePitchCommentsTest {
 protected:
  void SetUp() override {
    PrePitchCommentsTest::SetUp();
    Counts().Inning = 5;
    Counts().Outs = 1;
    PutRunner(1, 4);
    PutRunner(2, 5);
    // Set to agree with the two runners just put on base.
    Counts().BaseSituation = game::BaseState::FirstSecond;
    PitchesThrown() = 90;
    store::League().LeagueRules.MoundTrips = 3;
  }
  // A visit every draw asks for, up to the mound-trip check.
  static void VisitDue(ScriptedDraws& draws) {
    PlainCallNames(draws);
    draws.Int(20, 1).Int(3, 1).Int(3, 1).Int(15, 15).Int(2, 1).Int(2, 2).Uniform(0).Int(2, 1);
  }
};

TEST_F(MoundVisitTest, TheAnnouncerNeverSpendsTheLastTripsAndASpokenVisitCountsOne) {
  for (int left = 0; left <= 5; ++left) {
    for (int draw = 1; draw <= 3; ++draw) {
      game::Game().Play.PlayLineCount = 0;
      // A pitcher already visited is not visited again, so a spoken visit would silence the passes
      // after it.
      game::Game().Commentary.MoundVisitMade(2, kPitcher) = false;
      game::Game().Rules.MoundTripsLeft[2] = left;
      // The visit needs more trips left than the draw shows. With 3 left, a draw of 2 sends the
      // catcher out and leaves 2, while a draw of 3 keeps him back. With 1 left even the lowest
      // draw refuses, so the last trip stays unspent.
      const bool spoken = left > draw;
      {
        ScriptedDraws draws(ScriptedDraws::Mode::Lenient);
        VisitDue(draws);
        draws.Int(3, draw);
        if (spoken) draws.Int(10, 3).Int(10, 5);
        ColorPrePitchComments();
      }
      EXPECT_EQ(VisitTold(), spoken) << left << " " << draw;
      EXPECT_EQ(game::Game().Rules.MoundTripsLeft[2], spoken ? left - 1 : left) << left << " " << draw;
    }
  }
  // These lines come from the last pass, 5 trips left and a draw of 3, which is a spoken one.
  EXPECT_EQ(Line(1), "Backstop to the mound");
  EXPECT_EQ(Line(2), "now they're set");
  EXPECT_EQ(game::Game().Play.Cues.PlayMarkerCode[1], 222);
}

TEST_F(MoundVisitTest, ACatcherVisitsAPitcherOnceUnlessLaterTroubleClearsIt) {
  // With no trips in the rules, the scripts here hold no draw against the trips left.
  store::League().LeagueRules.MoundTrips = 0;
  store::Setup().LimitVideoExtras = 1;
  game::Game().Commentary.MoundVisitMade(2, kPitcher) = true;
  {
    ScriptedDraws draws(ScriptedDraws::Mode::Lenient);
    VisitDue(draws);
    ColorPrePitchComments();
  }
  EXPECT_FALSE(VisitTold());
  // The walk is the later trouble. The second script has three more draws after the 15, and the
  // visit then goes ahead although the flag was still set.
  game::Game().Play.PreviousResult = ResultCode::Walk;
  game::Game().Play.PlayLineCount = 0;
  {
    ScriptedDraws draws(ScriptedDraws::Mode::Lenient);
    PlainCallNames(draws);
    draws.Int(20, 1).Int(3, 1).Int(3, 1).Int(15, 15).Uniform(0).Int(3, 2).Int(3, 1);
    draws.Int(2, 1).Int(2, 2).Uniform(0).Int(2, 1).Int(5, 1).Int(10, 1).Int(10, 1);
    ColorPrePitchComments();
  }
  ASSERT_GE(LineCount(), 2);
  EXPECT_EQ(Line(1), "Backstop out to visit Hurler");
  EXPECT_EQ(Line(2), "now they're ready");
  EXPECT_EQ(game::Game().Play.Cues.PlayMarkerCode[1], 0);
  // The flag is set after the new visit, so the pitcher counts as visited once more.
  EXPECT_TRUE(game::Game().Commentary.MoundVisitMade(2, kPitcher));
}

}  // namespace
}  // namespace zephra::narration
