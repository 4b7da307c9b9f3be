#include <gtest/gtest.h>

#include <string>

#include "game/parts/lines/play_lines.h"
#include "game/services.h"
#include "manager/game_decisions.h"
#include "manager/state.h"
#include "narration/state.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/relief_test.h"

namespace zephra::manager {
namespace {

// A reliever on the mound (slot 12) past his "Don't Pitch Past" inning and
// spent; Ray Relief (slot 10), with four games this season, comes in.
class PitchingChangeExecutionTest : public test::ReliefTest {
 protected:
  void SetUp() override {
    ReliefTest::SetUp();
    store::PlayerRecord& ray = Reliever(10, 60);
    ray.FirstName = "Ray";
    ray.LastName = "Relief";
    ray.Pitching[2].G = 4;
    Reliever(12, 40).DontPitchPast = 7;
    Relieving(12, 4);
    game::Game().PitchesThrown(kSide, 12) = 55;
    store::Teams(kTeam).City = "Boston";
    narration::Names().OrdinalTexts[5] = "5th";
    game::Game().PlayWithoutScreen = false;
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
      lines.emplace_back(game::PlayLineText(line));
    }
    return lines;
  }

  test::RecordingDialogs dialogs;
};

TEST_F(PitchingChangeExecutionTest, OnTheScreenTheNewPitcherIsAnnouncedWithHisAppearance) {
  game::GameState& g = game::Game();
  g.Play.PlayLineCount = 1;
  ManagePitchingChange(kSide);
  EXPECT_EQ(OnMound(), 10);
  const std::vector<std::string> expected = {"", "", "Ray Relief is now pitching for Boston",
                                             "making his 5th appearance of the season"};
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(g.Records.PendingEntryCode, 91);
  EXPECT_FALSE(g.Records.SubstitutionPending);
  EXPECT_TRUE(dialogs.shown.empty());  // the box is not asked for
}

TEST_F(PitchingChangeExecutionTest, APersonAtBatIsToldInABoxWhenTheSetupAsksForIt) {
  game::GameState& g = game::Game();
  g.SideManagerType[2] = game::ManagerType::Human;
  store::Setup().LineupChangeMessages = 1;
  store::PlayerRecord& ray = store::Sides().SidePlayers(kSide, 10);
  ray.FirstName = "Maximilianusss";
  ray.LastName = "Featherstonhaug";
  store::Teams(kTeam).City = "San Franciscoxx";
  ManagePitchingChange(kSide);
  const std::string whole = "Maximilianusss Featherstonhaug is now pitching for San Franciscoxx";
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, whole);
  EXPECT_EQ(dialogs.shown[0].title, "Pitching Change!");
  EXPECT_EQ(game::PlayLineText(2), whole.substr(0, 60));
}

TEST_F(PitchingChangeExecutionTest, WithoutTheScreenTheChangeIsMadeButNotAnnounced) {
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = true;
  g.SideManagerType[2] = game::ManagerType::Human;
  store::Setup().LineupChangeMessages = 1;
  ManagePitchingChange(kSide);
  EXPECT_EQ(OnMound(), 10);
  EXPECT_EQ(g.Play.PlayLineCount, 0);
  EXPECT_EQ(g.Records.PendingEntryCode, 0);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PitchingChangeExecutionTest, AnExhibitionHasNoAppearanceLine) {
  game::Game().GameType = game::GameKind::Exhibition;
  ManagePitchingChange(kSide);
  EXPECT_EQ(OnMound(), 10);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"", "Ray Relief is now pitching for Boston"}));
}

// In the playoffs the game's line is read from the playoff statistics.
TEST_F(PitchingChangeExecutionTest, APlayoffGameHasNoAppearanceLine) {
  game::Game().PlayoffGame = true;
  store::Sides().SidePlayoffStats(kSide, 12).PlayoffPitching.BF = 4;
  ManagePitchingChange(kSide);
  EXPECT_EQ(OnMound(), 10);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"", "Ray Relief is now pitching for Boston"}));
}

TEST_F(PitchingChangeExecutionTest, AComputerSideKeptFromSubstitutingOnTheScreenIsNotChanged) {
  store::Setup().HumanSubsOnly = 1;
  ManagePitchingChange(kSide);
  EXPECT_EQ(OnMound(), 12);
  EXPECT_EQ(game::Game().Play.PlayLineCount, 0);
}

// A mode switched from the menu lasts only until the computer brings in a
// reliever; a side kept from changing leaves it standing.
TEST_F(PitchingChangeExecutionTest, TheNewPitcherHasThePlayModeChosenAgain) {
  game::GameState& g = game::Game();
  g.Turns.PlayModeDecided = true;
  store::Setup().HumanSubsOnly = 1;
  ManagePitchingChange(kSide);
  EXPECT_EQ(OnMound(), 12);
  EXPECT_TRUE(g.Turns.PlayModeDecided);
  store::Setup().HumanSubsOnly = 0;
  ManagePitchingChange(kSide);
  EXPECT_EQ(OnMound(), 10);
  EXPECT_FALSE(g.Turns.PlayModeDecided);
}

// The runners' chances after the change are worked out for the new
// battery: the pitcher cursor names the new man, as no window has moved
// it yet.
TEST_F(PitchingChangeExecutionTest, TheRunnersChancesAreOfTheNewPitcher) {
  game::GameState& g = game::Game();
  g.Counts.CurrentPitcher = 12;
  static int pitcherAtChances = 0;
  pitcherAtChances = 0;
  const auto kept = game::Services().CalcStealChances;
  game::Services().CalcStealChances = [] { pitcherAtChances = game::Game().Counts.CurrentPitcher; };
  ManagePitchingChange(kSide);
  game::Services().CalcStealChances = kept;
  EXPECT_EQ(OnMound(), 10);
  EXPECT_EQ(pitcherAtChances, 10);
}

// A steal of home is easier off a left-hander: the chances after the
// change read the hand of the man now on the mound, as a window that drew
// the change would have left it, and as none has.
TEST_F(PitchingChangeExecutionTest, TheRunnersChancesReadTheNewPitchersHand) {
  game::GameState& g = game::Game();
  store::Sides().SidePlayers(kSide, 12).Throws = "R";
  store::Sides().SidePlayers(kSide, 10).Throws = "L";
  g.Counts.CurrentPitcher = 12;
  g.Outcome.PitcherHand = 2;
  static int handAtChances = 0;
  handAtChances = 0;
  const auto kept = game::Services().CalcStealChances;
  game::Services().CalcStealChances = [] { handAtChances = game::Game().Outcome.PitcherHand; };
  ManagePitchingChange(kSide);
  game::Services().CalcStealChances = kept;
  EXPECT_EQ(OnMound(), 10);
  EXPECT_EQ(handAtChances, 1);
}

}  // namespace
}  // namespace zephra::manager
