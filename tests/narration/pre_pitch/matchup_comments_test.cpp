#include <gtest/gtest.h>

#include "game/state.h"
#include "narration/play_commentary.h"
#include "pre_pitch_test.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"

namespace zephra::narration {
namespace {

using game::ResultCode;
using test::ScriptedDraws;

class MatchupCommentsTest : public test::PrePitchTest {
 protected:
  // The draws before the count line when nothing is said: a 95 mph base
  // speed, no jam, no runner held and no set-up line.
  static void QuietLead(ScriptedDraws& draws) {
    draws.Int(3, 2).Int(3, 2).Int(20, 2).Int(5, 2);
    draws.Int(5, 2).Int(3, 1).Int(2, 1).Int(4, 1).Int(2, 1);
    draws.Int(3, 3).Int(5, 2);
  }
  // The draws after it when nothing more is said: no delivery line and an
  // untold fastball.
  static void QuietTail(ScriptedDraws& draws) {
    draws.Int(7, 2).Int(10, 2).Int(2, 2);
    draws.Int(100, 50).Int(10, 2).Int(100, 100);
  }
};

TEST_F(MatchupCommentsTest, TheCountLineAtOneTwoFollowsTheRulesInForce) {
  SetPhrase(211, "1-2 count");
  struct Case {
    int strikesForStrikeout, naming;
    const char* line;
  };
  // Four strikes for a strikeout spell the count out; the usual rules use
  // the count's phrase, which a draw of two may replace by naming the pitcher.
  const Case cases[] = {{4, 0, "the 1- 2 pitch"}, {3, 2, "1-2 count"}, {3, 1, "Hurler with the 1-2"}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    game::Game().Play.PitcherNamedFlag = false;
    Counts().Balls = 1;
    Counts().Strikes = 2;
    Counts().StrikesForStrikeout = k.strikesForStrikeout;
    ScriptedDraws draws;
    QuietLead(draws);
    if (k.strikesForStrikeout == 3) draws.Phrase(1).Int(2, k.naming);
    if (k.naming == 1) draws.Int(10, 5);
    QuietTail(draws);
    ColorMatchupComments();
    draws.ExpectAllUsed();
    EXPECT_EQ(LineCount(), 1);
    EXPECT_EQ(Line(1), k.line);
    EXPECT_EQ(game::Game().Play.PitchLineIndex, 1);
    EXPECT_EQ(game::Game().Play.Cues.PlayMarkerCode[1], 1);
  }
}

// A count past the phrase table (shown between a pitch and its reset) is
// spelled out; looking it up threw out of the narration.
TEST_F(MatchupCommentsTest, ACountWithoutAPhraseIsSpelledOut) {
  Counts().Balls = 3;
  Counts().Strikes = 3;
  Counts().StrikesForStrikeout = 3;
  ScriptedDraws draws;
  QuietLead(draws);
  draws.Int(2, 2);
  QuietTail(draws);
  ColorMatchupComments();
  draws.ExpectAllUsed();
  EXPECT_EQ(Line(1), "the 3- 3 pitch");
}

TEST_F(MatchupCommentsTest, AWalkOrStrikeoutDecidedInOneDrawBringsTheCountToItsLastPitch) {
  struct Case {
    ResultCode result;
    int balls, strikes, ballsAfter, strikesAfter;
  };
  const Case cases[] = {{ResultCode::Walk, 1, 1, 3, 1},      {ResultCode::Strikeout, 0, 0, 0, 2},
                        {ResultCode::StrikeoutError, 3, 1, 3, 2}, {ResultCode::Single, 1, 1, 1, 1}};
  game::Game().PlayWithoutScreen = true;
  for (const Case& k : cases) {
    game::Game().Play.Result = k.result;
    Counts().Balls = k.balls;
    Counts().Strikes = k.strikes;
    ScriptedDraws draws(ScriptedDraws::Mode::Lenient);
    ColorMatchupComments();
    EXPECT_EQ(Counts().Balls, k.ballsAfter);
    EXPECT_EQ(Counts().Strikes, k.strikesAfter);
  }
}

TEST_F(MatchupCommentsTest, AnOrderedWalkOnAnotherResultCountsTheSwingAndSaysNothingMore) {
  game::Game().Play.Calls.IntentionalWalkOn = true;
  game::Game().Play.Result = ResultCode::Ball;
  PitchesThrown() = 10;
  {
    ScriptedDraws draws;
    draws.Int(3, 2).Int(3, 2).Int(20, 2).Int(5, 2).Int(10, 5);
    ColorMatchupComments();
  }
  EXPECT_EQ(LineCount(), 2);
  EXPECT_EQ(Line(1), "they'll give Slugger a free pass");
  EXPECT_EQ(Line(2), "Slugger took a swing at one!");
  EXPECT_EQ(PitchesThrown(), 11);
}

TEST_F(MatchupCommentsTest, NothingIsSaidOnAClockViolationALimitBalkOrForAPitcherWithoutAPitchCode) {
  struct Case {
    bool clock, limitBalk;
    int pitchCode;
  };
  const Case cases[] = {{true, false, 100}, {false, true, 100}, {false, false, 0}};
  for (const Case& k : cases) {
    game::Game().Play.BatterClockViolation = k.clock;
    game::Game().PlateAppearance.PickoffLimitBalk = k.limitBalk;
    Player(2, kPitcher).SpecialtyPitch = k.pitchCode;
    game::Game().Play.Result = ResultCode::Walk;
    ScriptedDraws draws;
    ColorMatchupComments();
    EXPECT_EQ(LineCount(), 0);
    EXPECT_EQ(Counts().Balls, 0);
  }
}

TEST_F(MatchupCommentsTest, TheLastPossibleGameOfASeriesIsUnderWayOnEveryPitchToItsFirstBatter) {
  game::GameState& g = game::Game();
  g.PlayoffGame = true;
  g.PlayoffSeriesIndex = 3;
  g.PlayoffRound = 1;
  store::PlayoffsRecord& playoffs = store::League().Playoffs[1];
  playoffs.RoundWins[1] = 4;
  playoffs.SeriesWinsB[3] = 3;
  struct Case {
    int winsA, draw;
    const char* line;
  };
  // Game 7 of a best-of-seven is the last; game 6 is not.
  const Case cases[] = {{3, 2, "we're under way with game 7"}, {3, 3, "game 7 is under way.."}, {2, 0, ""}};
  for (const Case& k : cases) {
    g.Play.PlayLineCount = 0;
    playoffs.SeriesWinsA[3] = static_cast<std::uint8_t>(k.winsA);
    Counts().BattingSide = 1;
    Counts().FieldingSide = 2;
    Counts().Strikes = 1;
    ScriptedDraws draws;
    QuietLead(draws);
    draws.Phrase(1).Int(2, 2);
    QuietTail(draws);
    if (k.draw != 0) draws.Int(10, k.draw);
    ColorMatchupComments();
    draws.ExpectAllUsed();
    EXPECT_EQ(LineCount(), k.draw != 0 ? 2 : 1);
    if (k.draw != 0) {
      EXPECT_EQ(Line(2), k.line);
    }
  }
}

TEST_F(MatchupCommentsTest, PhraseEightyThreeBecomesWithThePitch) {
  SetPhrase(83, "kicks and throws");
  ScriptedDraws draws(ScriptedDraws::Mode::Lenient);
  ColorMatchupComments();
  EXPECT_EQ(Phrases().Table.Text(83, 2), "with the pitch");
  EXPECT_EQ(Phrases().Table.Text(83, 1), "kicks and throws");
}

// With the bases empty and the narrator on, the delivery reads "the pitch
// to" and no wording is drawn for a wind-up. The draw follows the setup,
// which a game shown on screen and one played without it share.
TEST_F(MatchupCommentsTest, TheNarratorHearsThePitchToTheBatterInPlaceOfTheWindUp) {
  SetPhrase(211, "1-2 count");
  struct Case {
    int narrator;
    bool wordingDrawn;
    int lines;
    const char* line2;
  };
  const Case cases[] = {{0, true, 3, "here's the wind-up"}, {1, false, 2, "the pitch to Slugger"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.narrator);
    game::Game().Play.PlayLineCount = 0;
    game::Game().Play.PitcherNamedFlag = false;
    store::Setup().NarratorOn = static_cast<std::int16_t>(k.narrator);
    Counts().Balls = 1;
    Counts().Strikes = 2;
    Counts().StrikesForStrikeout = 3;
    ScriptedDraws draws;
    QuietLead(draws);
    draws.Phrase(1).Int(2, 2);
    // A delivery line of the fourth kind, worded 3 when the wording is drawn.
    draws.Int(7, 2).Int(10, 2).Int(2, 1).Int(6, 4);
    if (k.wordingDrawn) draws.Int(10, 3);
    draws.Int(100, 50).Int(10, 2).Int(100, 100);
    ColorMatchupComments();
    draws.ExpectAllUsed();
    ASSERT_EQ(LineCount(), k.lines);
    EXPECT_EQ(Line(2), k.line2);
    if (k.lines == 3) {
      EXPECT_EQ(Line(3), "and the pitch");
    }
  }
}

}  // namespace
}  // namespace zephra::narration
