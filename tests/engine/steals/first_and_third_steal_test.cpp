#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runners/runner_advance.h"
#include "engine/steals/first_and_third.h"
#include "game/decision_provider.h"
#include "game/parts/lines/play_lines.h"
#include "narration/state.h"
#include "steal_test.h"
#include "store/league/league_tables.h"

namespace zephra::engine {
namespace {

// A person manages the defence and answers its questions in turn.
class ScriptedDefence : public game::DecisionProvider {
 public:
  explicit ScriptedDefence(std::vector<bool> answers) : answers_(std::move(answers)) { game::InstallDecisionProvider(this); }
  ~ScriptedDefence() override { game::InstallDecisionProvider(nullptr); }
  ScriptedDefence(const ScriptedDefence&) = delete;
  ScriptedDefence& operator=(const ScriptedDefence&) = delete;

  bool ChallengeCall() override { return false; }
  bool AnswerBaseCoach() override {
    questions.emplace_back(game::Game().Play.Advance.BaseCoachQuestion.View());
    const bool answer = questions.size() <= answers_.size() && answers_[questions.size() - 1];
    return answer;
  }

  std::vector<std::string> questions;

 private:
  std::vector<bool> answers_;
};

// Runners on first (slot 4) and third (slot 6); the home side fields with a
// person deciding its throws.
class FirstAndThirdStealTest : public test::StealTest {
 protected:
  void SetUp() override {
    StealTest::SetUp();
    game::Game().Records.FieldingManagerType = game::ManagerType::Human;
    Player(1, 4).LastName = "Fourman";
    Player(1, 6).LastName = "Sixman";
    Player(2, 4).LastName = "Keystone";
    FreshPlay();
  }

  // `second` and `home`: who goes; `delayed` the runner on third breaks on the throw.
  static void Steal(bool second, bool home, bool delayed, int firstPercent, int thirdPercent) {
    Runners({1, 3});
    game::PitchCalls& calls = game::Game().Play.Calls;
    calls.RunnerGoing[1] = second;
    calls.RunnerGoing[3] = home;
    calls.RunnersGoing = true;
    calls.DelayedSteal = delayed;
    game::Game().Records.BasePercent[1] = firstPercent;
    game::Game().Records.BasePercent[3] = thirdPercent;
  }

  static bool Told(std::string_view text) {
    for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
      if (game::PlayLineText(line) == text) return true;
    }
    return false;
  }
  static int Assists() {
    int assists = 0;
    for (int position = 1; position <= 9; ++position) assists += HomeFielding(position).A;
    return assists;
  }
};

TEST_F(FirstAndThirdStealTest, TheRunnerFromFirstCaughtAtSecondIsPutOutByTheInfielderCoveringForTheBatter) {
  struct Case {
    int hand;  // 1 left-handed, 2 right-handed batter
    bool strikeThree;
    const char* cell;
    int cover;
  };
  for (const Case& k : {Case{1, false, "CS2(26) ", 6}, Case{2, false, "CS2(24) ", 4}, Case{1, true, "CS2(26) ", 6}}) {
    SCOPED_TRACE(std::string(k.cell) + (k.strikeThree ? " on strike three" : ""));
    FreshPlay();
    game::Game().Outcome.BatterHand = k.hand;
    game::Game().Play.Steal.StrikeThreeOnSteal = k.strikeThree;
    Counts().Outs = k.strikeThree ? 1 : 0;  // the strikeout's out
    Steal(true, false, false, 0, 0);
    const int caught = Player(1, 4).BattingExtra[3].CS;
    ScriptedDefence defence({true});
    test::RiggedDraws draws;  // the draw of 100 is its highest: out
    ContinueFirstAndThirdSteal();
    EXPECT_EQ(Cell(), k.cell);
    EXPECT_EQ(Counts().Outs, k.strikeThree ? 2 : 1);
    EXPECT_EQ(Counts().RunnerOnBase[1], 0);
    EXPECT_EQ(Counts().RunnerOnBase[2], 0);
    EXPECT_EQ(Counts().RunnerOnBase[3], 6);
    EXPECT_EQ(HomeFielding(k.cover).PO, 1);
    EXPECT_EQ(HomeFielding(2).A, 1);
    EXPECT_EQ(Assists(), 1);
    EXPECT_EQ(Player(1, 4).BattingExtra[3].CS, caught + 1);
    EXPECT_EQ(Player(2, 2).CaughtStealingVsCatcher[3], caught + 1);
    EXPECT_EQ(Player(2, kPitcher).CaughtStealingVsPitcher[3], caught + 1);
    EXPECT_EQ(game::Game().BoxTables.GameCaughtStealingSecond(1, 4), caught + 1);
    EXPECT_EQ(Description(), "Fourman caught stealing 2nd");
    EXPECT_TRUE(Told("out!"));
    EXPECT_EQ(Told("double play!"), k.strikeThree);
    EXPECT_EQ(HomeFielding(k.cover).DP, k.strikeThree ? 1 : 0);
    EXPECT_EQ(HomeFielding(2).DP, k.strikeThree ? 1 : 0);
    ASSERT_EQ(defence.questions.size(), 1u);
    EXPECT_EQ(defence.questions[0], "Throw to 2nd?");
  }
}

TEST_F(FirstAndThirdStealTest, TheFieldersAnswerToABadThrowAtSecondFollowsOnTheThrowsOwnLine) {
  struct Case {
    int kind;      // the draw of 10 that picks a low (1..3) or a high (4..10) throw
    int lines;     // lines from the throw line on: the answer stays on it
  };
  for (const Case& k : {Case{1, 1}, Case{4, 2}}) {
    SetUp();
    const std::pair<int, const char*> phrases[] = {
        {172, "low throw"}, {168, "digs it out!"}, {171, "high throw"}, {64, "leaps"}, {170, "and comes down with it!"}};
    for (const auto& [id, text] : phrases) {
      for (int variant = 1; variant <= 10; ++variant) narration::Phrases().Table.Set(id, variant, text);
    }
    // A slow runner: a close play, with a bad throw that the fielder saves.
    Steal(true, false, false, 10, 50);
    ScriptedDefence defence({true});
    test::RiggedDraws draws;
    draws.Always(30, 1).Always(5, 1).Always(10, k.kind);
    ContinueFirstAndThirdSteal();
    int badThrow = 0;
    for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
      const std::string_view text = game::PlayLineText(line);
      EXPECT_FALSE(text.starts_with(" ")) << line << ": " << text;
      if (badThrow == 0 && (text.ends_with(" digs it out!") || text.ends_with(" leaps.."))) badThrow = line;
    }
    ASSERT_NE(badThrow, 0) << k.kind;
    EXPECT_FALSE(game::PlayLineText(badThrow).starts_with(" "));
    if (k.lines == 2) EXPECT_EQ(std::string(game::PlayLineText(badThrow + 1)), "and comes down with it!");
  }
}

TEST_F(FirstAndThirdStealTest, SecondOnlyWithTheCatcherHoldingIsAnUncontestedStealAndNoCutQuestion) {
  Steal(true, false, false, 50, 50);
  ScriptedDefence defence({false, true});
  test::RiggedDraws draws;
  ContinueFirstAndThirdSteal();
  ASSERT_EQ(defence.questions.size(), 1u);
  EXPECT_EQ(defence.questions[0], "Throw to 2nd?");
  EXPECT_TRUE(Told("Fourman steals 2nd"));
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(Counts().RunnerOnBase[3], 6);
  EXPECT_EQ(Counts().BaseSituation, game::BaseState::SecondThird);
  EXPECT_EQ(Cell(), "SB2 ");
  EXPECT_EQ(Counts().Outs, 0);
  EXPECT_EQ(Counts().TeamRuns[1], 0);
  EXPECT_EQ(Player(1, 4).BattingExtra[3].SB, 1);
  EXPECT_EQ(Player(1, 4).StealsOf2nd, 1);
  EXPECT_EQ(Description(), "Fourman stole 2nd");
  EXPECT_EQ(game::Game().Lists.StolenBaseNoteCounts[1], 1);
}

// The delayed double steal with a throw to second that is not cut: the
// runner from third scores on it unless the out at second was the third.
TEST_F(FirstAndThirdStealTest, TheDelayedStealScoresTheRunnerFromThirdUnlessTheThrowMadeTheThirdOut) {
  for (int outs : {0, 2}) {
    SCOPED_TRACE(outs);
    FreshPlay();
    Counts().TeamRuns = {};
    game::Game().Notes.GameNoteCount = 0;
    Counts().Outs = outs;
    game::Game().Outcome.BatterHand = 1;
    Steal(true, true, true, 0, 90);
    ScriptedDefence defence({true, false});
    test::RiggedDraws draws;
    ContinueFirstAndThirdSteal();
    ASSERT_EQ(defence.questions.size(), 2u);
    EXPECT_EQ(defence.questions[1], "Cut throw?");
    EXPECT_EQ(Counts().Outs, outs + 1);
    EXPECT_EQ(Counts().RunnerOnBase[1], 0);
    if (outs == 0) {
      EXPECT_EQ(Cell(), "CS2(26) SBh ");
      EXPECT_EQ(Counts().TeamRuns[1], 1);
      EXPECT_EQ(Counts().RunnerOnBase[3], 0);
      EXPECT_TRUE(Told("Sixman stole home"));
      EXPECT_EQ(game::Game().Notes.GameNoteTexts[1], std::string_view("stole home"));
      EXPECT_EQ(Player(1, 6).StealsOfHome, 1);
      EXPECT_EQ(Player(1, kBatter).Batting(3, 2).RBI, 0);
    } else {
      EXPECT_EQ(Cell(), "CS2(26) ");
      EXPECT_EQ(Counts().TeamRuns[1], 0);
      EXPECT_EQ(Counts().RunnerOnBase[3], 6);
    }
  }
}

// A cut throw: the play is at the plate, and the runner from first takes
// second without a throw. Caught at the plate, the infielder who cut the
// throw and the catcher who threw to him share the out.
TEST_F(FirstAndThirdStealTest, ACutThrowPlaysAtThePlateAndTheRunnerFromFirstTakesSecond) {
  game::Game().Outcome.BatterHand = 2;
  Steal(true, true, true, 50, 0);
  ScriptedDefence defence({true, true});
  test::RiggedDraws draws;
  ContinueFirstAndThirdSteal();
  EXPECT_EQ(Cell(), "CSh(2u) SB2 ");
  EXPECT_TRUE(Told("Keystone cuts the throw"));
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(Counts().RunnerOnBase[3], 0);
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(HomeFielding(2).PO, 1);
  EXPECT_EQ(HomeFielding(2).A, 1);
  EXPECT_EQ(HomeFielding(4).A, 1);
  EXPECT_EQ(Assists(), 2);
  EXPECT_EQ(game::Game().Notes.GameNoteTexts[1], std::string_view("out stealing home"));
  EXPECT_EQ(game::Game().Lists.CaughtStealingNoteCounts[1], 1);
  EXPECT_EQ(Description(), "Sixman caught stealing home, Fourman stole 2nd");
}

// " Home only": no throw to second, the play at the plate decides. The
// catcher's tag is his one credit, whatever infielder covered second on an
// earlier play.
TEST_F(FirstAndThirdStealTest, HomeOnlyIsDecidedAtThePlateWithoutAThrowQuestion) {
  struct Case {
    int percent;
    int runs;
    const char* cell;
  };
  for (const Case& k : {Case{0, 0, "CSh(2u) "}, Case{100, 1, "SBh "}}) {
    SCOPED_TRACE(k.cell);
    FreshPlay();
    Counts().TeamRuns = {};
    game::Game().Play.Steal.CoveringPosition = 6;
    Steal(false, true, false, 50, k.percent);
    ScriptedDefence defence({true, true});
    test::RiggedDraws draws;
    ContinueFirstAndThirdSteal();
    EXPECT_TRUE(defence.questions.empty());
    EXPECT_EQ(Cell(), k.cell);
    EXPECT_EQ(Counts().TeamRuns[1], k.runs);
    EXPECT_EQ(Counts().RunnerOnBase[3], 0);
    EXPECT_EQ(Counts().RunnerOnBase[1], 4);
    EXPECT_EQ(Counts().Outs, 1 - k.runs);
    EXPECT_EQ(HomeFielding(2).PO, 1 - k.runs);
    EXPECT_EQ(Assists(), 0);
  }
}

// The season's steals-allowed counts are bytes: held at 250 before the
// pitcher's is raised, the catcher's left at 255, on a steal of home as of second.
TEST_F(FirstAndThirdStealTest, StealsAllowedStayWithinTheirBytesOnStealsOfSecondAndHome) {
  for (bool home : {false, true}) {
    SCOPED_TRACE(home ? "home" : "second");
    FreshPlay();
    Player(2, kPitcher).StolenVsPitcher[2] = 255;
    Player(2, 2).StolenVsCatcher[2] = 255;
    Steal(!home, home, false, 100, 100);
    ScriptedDefence defence({false});
    test::RiggedDraws draws;
    draws.Always(100, 1);
    ContinueFirstAndThirdSteal();
    EXPECT_EQ(Cell(), home ? "SBh " : "SB2 ");
    EXPECT_EQ(Player(2, kPitcher).StolenVsPitcher[2], 251);
    EXPECT_EQ(Player(2, 2).StolenVsCatcher[2], 255);
  }
}

// The chance of the runner from third if the throw is cut, as the cut
// question shows it: redrawn in 1..5 when low, 91..100 when high.
TEST_F(FirstAndThirdStealTest, TheCutQuestionShowsTheHomeStealChanceWithinItsBounds) {
  store::League().LeagueRules.ShowStealSuccess = 1;
  struct Case {
    int percent;
    int plusThree;   // the draw of 3 added to the percent
    int firstFive;   // the draw of 5 it must reach
    int secondFive;  // the redraw
    int ten;         // the draw of 10 above 90
    const char* question;
  };
  const Case cases[] = {
      {0, 1, 5, 2, 1, "Cut throw? Safe chance 2% if cut and runner stealing home."},
      {40, 2, 1, 1, 1, "Cut throw? Safe chance 46% if cut and runner stealing home."},
      {100, 3, 1, 1, 7, "Cut throw? Safe chance 97% if cut and runner stealing home."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.question);
    FreshPlay();
    Steal(true, true, true, 10, k.percent);
    ScriptedDefence defence({true, false});
    test::RiggedDraws draws;
    draws.Next(3, k.plusThree).Next(5, k.firstFive).Next(5, k.secondFive).Next(10, k.ten);
    ContinueFirstAndThirdSteal();
    ASSERT_EQ(defence.questions.size(), 2u);
    EXPECT_EQ(defence.questions[0], "Throw to 2nd? Safe chance 10%.");
    EXPECT_EQ(defence.questions[1], k.question);
  }
}

// A computer-managed defence throws unless the runner from first is sure
// to make it and the runner on third is a threat; it cuts the throw for a
// runner on third likely to score.
TEST_F(FirstAndThirdStealTest, TheComputerDefenceDecidesByTheRunnersChances) {
  struct Case {
    int first;
    int third;
    int coin;  // the draws of 2 of the cut rule
    const char* cell;
  };
  const Case cases[] = {
      {100, 100, 1, "SB2 "},        // no throw: the runner from first is sure to make it
      {50, 100, 1, "SBh SB2 "},     // thrown and cut: the runner from third is safe at home
      {0, 100, 2, "CS2(26) SBh "},  // thrown, not cut: out at second, the run scores on the throw
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.cell);
    FreshPlay();
    game::Game().Records.FieldingManagerType = game::ManagerType::Computer;
    game::Game().Outcome.BatterHand = 1;
    Steal(true, true, true, k.first, k.third);
    test::RiggedDraws draws;
    draws.Always(2, k.coin).Always(10, 1).Always(5, 1);
    draws.Next(100, k.first == 0 ? 100 : 1);
    ContinueFirstAndThirdSteal();
    EXPECT_EQ(Cell(), k.cell);
  }
}

}  // namespace
}  // namespace zephra::engine
