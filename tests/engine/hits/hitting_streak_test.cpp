/*
 * Checks which lines DescribeHittingStreak adds after a hit and when it marks the play as a
 * highlight. SetBatter writes the batter's game line, season line and earlier streak, Describe
 * clears the lines and the flag before the call, and Told collects the lines for comparison. The
 * last test goes through WriteNotesAfterPlay instead, which should add the line after a finished
 * hit but not after a walk or a play that still has a continuation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hits/hitting_streak.h"
#include "engine/step/play_notes.h"
#include "game/parts/lines/play_lines.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

// The batter after his hit has been credited: his game line, his season
// line and his streak before this game.
class HittingStreakTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().Play.PlayLineCount = 0;
    SetBatter({.gameHits = 1, .seasonHits = 50, .seasonAtBats = 200, .streak = 0});
  }

  struct Batter {
    int gameHits, seasonHits, seasonAtBats, streak;
  };

  // Everything goes into hand 1 and hand 2 is cleared, so a total over both hands equals the
  // numbers given. The streak is stored in eight bits and must stay below 256.
  static void SetBatter(const Batter& b) {
    store::PlayerRecord& p = Player(1, kBatter);
    p.Batting(3, 1) = {.AB = 4, .H = static_cast<std::int16_t>(b.gameHits)};
    p.Batting(3, 2) = {};
    p.Batting(2, 1) = {.AB = static_cast<std::int16_t>(b.seasonAtBats), .H = static_cast<std::int16_t>(b.seasonHits)};
    p.Batting(2, 2) = {};
    p.BattingExtra[2].HitStreak = static_cast<std::uint8_t>(b.streak);
  }

  static std::vector<std::string> Told() {
    std::vector<std::string> lines;
    for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) lines.emplace_back(game::PlayLineText(line));
    return lines;
  }

  // Starts from no lines and a lowered flag, so a highlight from one case cannot pass for the next
  // one's.
  static void Describe() {
    game::Game().Play.PlayLineCount = 0;
    game::Game().Records.HighlightWorthy = false;
    DescribeHittingStreak();
  }
};

using Texts = std::vector<std::string>;

TEST_F(HittingStreakTest, TheStreakTheBigDayAndTheMilestoneAreAnnounced) {
  struct Case {
    Batter batter;
    Texts lines;
    bool highlight;
  };
  // The streak excludes today, so 9 is told as 10 games, and 8 is still too short. A second hit
  // today does not tell it again. A streak of 21 games, a fifth hit or exactly 200 season hits
  // also makes a highlight. The milestone cases use 280 at-bats because the average line, which
  // 200 for 280 would otherwise earn, needs at least 300.
  const Case cases[] = {
      {{1, 50, 200, 9}, {"Slugger has hit safely in 10 straight games"}, false},
      {{1, 50, 200, 8}, {}, false},
      {{2, 50, 200, 9}, {}, false},
      {{1, 50, 200, 20}, {"Slugger has hit safely in 21 straight games"}, true},
      {{4, 50, 200, 0}, {"that's 4 hits today for Slugger"}, false},
      {{5, 50, 200, 0}, {"that's 5 hits today for Slugger"}, true},
      {{3, 200, 280, 0}, {"that's hit number 200!"}, true},
      {{3, 201, 280, 0}, {}, false},
  };
  for (const Case& c : cases) {
    SetBatter(c.batter);
    Describe();
    EXPECT_EQ(Told(), c.lines) << c.batter.gameHits << " " << c.batter.streak;
    EXPECT_EQ(game::Game().Records.HighlightWorthy, c.highlight) << c.batter.gameHits << " " << c.batter.streak;
  }
}

TEST_F(HittingStreakTest, TheFirstLinesTakeAnEmptyCurrentLine) {
  SetBatter({.gameHits = 4, .seasonHits = 50, .seasonAtBats = 200, .streak = 0});
  game::Game().Play.PlayLineCount = 0;
  game::AddPlayLine({"  "});
  DescribeHittingStreak();
  EXPECT_EQ(Told(), Texts{"that's 4 hits today for Slugger"});
  game::AddPlayLine({"base hit"});
  DescribeHittingStreak();
  // The blank line was overwritten by the first call, while a line with text is kept: one told
  // line, "base hit" and one more make 3.
  EXPECT_EQ(game::Game().Play.PlayLineCount, 3);
}

TEST_F(HittingStreakTest, ANicknameTellsTheBigDayUnlessTheAnnouncerFavoursTheFielders) {
  SetBatter({.gameHits = 4, .seasonHits = 50, .seasonAtBats = 200, .streak = 0});
  Player2(1, kBatter).Nickname = "Hammer";
  game::Game().Records.HumanSide = 0;
  Describe();
  EXPECT_EQ(Told(), Texts{"that's 4 hits today for Hammer"});
  // The batter is on side 1, so a human on side 2 is in the field and hears the plain last name.
  game::Game().Records.HumanSide = 2;
  Describe();
  EXPECT_EQ(Told(), Texts{"that's 4 hits today for Slugger"});
}

TEST_F(HittingStreakTest, AHighAverageIsAnnouncedOnlyAbove375) {
  struct Case {
    int hits, atBats, draw;
    Texts lines;
  };
  // The at-bats must reach 300 + the draw.
  const Case cases[] = {
      {225, 600, 100, {}},  // exactly .375
      {240, 600, 100, {"Slugger now at .400 on the year!"}},
      {140, 350, 50, {"Slugger now at .400 on the year"}},
      {140, 350, 51, {}},
  };
  for (const Case& c : cases) {
    SetBatter({.gameHits = 2, .seasonHits = c.hits, .seasonAtBats = c.atBats, .streak = 0});
    test::ScriptedDraws draws;
    // A draw of 50 asks for 350 at-bats, which 140 for 350 just meets; 51 asks for 351 and
    // silences the same batter.
    draws.Int(100, c.draw);
    Describe();
    EXPECT_EQ(Told(), c.lines) << c.hits << "/" << c.atBats;
  }
}

TEST_F(HittingStreakTest, HotHittingAgainstThisOpponentNeedsTenHitsAndTenAtBats) {
  store::Teams(kHome).City = "Harbortown";
  struct Case {
    int hits, atBats, gameHits;
    bool said;
  };
  // 12 for 30 is told. The next three fail on hits, at-bats and a second hit today. 10 for 40
  // meets both tens yet stays silent at .250, so the average matters too.
  const Case cases[] = {{12, 30, 1, true}, {9, 20, 1, false}, {12, 9, 1, false}, {12, 30, 2, false}, {10, 40, 1, false}};
  for (const Case& c : cases) {
    SetBatter({.gameHits = c.gameHits, .seasonHits = 50, .seasonAtBats = 200, .streak = 0});
    Player3(1, kBatter).OppH[kHome] = static_cast<std::uint8_t>(c.hits);
    Player3(1, kBatter).OppAB[kHome] = static_cast<std::int16_t>(c.atBats);
    test::ScriptedDraws draws;
    draws.Int(100, 100);  // the average is not announced
    if (c.said) draws.Int(10, 3);
    Describe();
    EXPECT_EQ(Told(), c.said ? Texts{"Slugger continues to rake Harbortown pitching!"} : Texts{}) << c.hits;
  }
}

TEST_F(HittingStreakTest, NothingIsSaidInPlayoffsAtTheThirdOutOrLateWhenTheVisitorsTrail) {
  // This batter has a fifth hit, a 200th hit and a long streak, so silence can come only from the
  // game situation.
  SetBatter({.gameHits = 5, .seasonHits = 200, .seasonAtBats = 280, .streak = 30});
  // Each pass sets one reason for silence and resets the others: playoffs, the third out, then a
  // ninth inning with the visitors behind 1-2.
  for (int k = 0; k < 3; ++k) {
    game::Game().PlayoffGame = k == 0;
    Counts().Outs = k == 1 ? 3 : 0;
    Counts().Inning = k == 2 ? 9 : 1;
    Counts().TeamRuns[1] = k == 2 ? 1 : 0;
    Counts().TeamRuns[2] = k == 2 ? 2 : 0;
    Describe();
    EXPECT_TRUE(Told().empty()) << k;
  }
}

TEST_F(HittingStreakTest, TheGameStepAddsTheLinesAfterAHitThatLeftNoContinuation) {
  // A streak of 9 before today earns exactly one line, which makes the line count a yes-or-no
  // answer.
  SetBatter({.gameHits = 1, .seasonHits = 50, .seasonAtBats = 200, .streak = 9});
  struct Case {
    game::ResultCode result;
    game::ContinuationCode continuation;
    bool said;
  };
  const Case cases[] = {{game::ResultCode::Triple, game::ContinuationCode::None, true},
                        {game::ResultCode::Single, game::ContinuationCode::None, true},
                        {game::ResultCode::Triple, game::ContinuationCode::StretchTriple, false},
                        {game::ResultCode::Walk, game::ContinuationCode::None, false}};
  for (const Case& c : cases) {
    game::Game().Play.PlayLineCount = 0;
    game::Game().Play.Result = c.result;
    game::Game().Play.Continuation = c.continuation;
    WriteNotesAfterPlay();
    EXPECT_EQ(game::Game().Play.PlayLineCount, c.said ? 1 : 0);
  }
}

}  // namespace
}  // namespace zephra::engine
