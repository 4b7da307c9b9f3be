/*
 * Checks how ShowRunnersForBaseCoach turns the runners on base into labels, shapes and pictures on
 * the game screen. A test writes players, rules and colours into the global store and game state,
 * calls the function, then reads the controls back by name and base number. That state is shared,
 * so SetUp clears the screen and puts the rules and colours in place before each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "gamescreen/screen_table.h"
#include "manager/dialogs/base_coach_runners.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/lineup_test.h"

namespace zephra::manager::dialogs {
namespace {

using gamescreen::GameScreen;
using gamescreen::Item;

class BaseCoachRunnersTest : public test::LineupTest {
 protected:
  void SetUp() override {
    LineupTest::SetUp();
    GameScreen().Clear();
    game::Game().Counts.BattingSide = kSide;
    store::Setup().DisplayVideoChalkboard = 0;
    // Four different colours, so that a check on Fore or Back tells which of the team's two pairs
    // was used.
    store::TeamRecord& team = store::Teams(kTeam);
    team.HomeForeColor = 0x111111;
    team.HomeBackColor = 0x222222;
    team.RoadForeColor = 0x333333;
    team.RoadBackColor = 0x444444;
    store::League().LeagueRules.HideRealStats = 0;
    store::League().LeagueRules.ShowRunnerSuccess2 = 1;
  }

  // RunnerOnBase holds a lineup slot, with 0 for an empty base. The default baseRun of 7 is the
  // number in front of the name in captions such as "7 Smith".
  void PutOn(int base, int slot, const char* lastName, int baseRun = 7) {
    store::PlayerRecord& p = Player(slot);
    p.LastName = lastName;
    p.BaseRun = static_cast<std::uint8_t>(baseRun);
    game::Game().Counts.RunnerOnBase[base] = slot;
  }

  static const gamescreen::ControlEntry& Entry(const char* name, int base) { return GameScreen().Get(Item(name, base)); }
};

TEST_F(BaseCoachRunnersTest, EachOccupiedBaseShowsItsRunnerInTheBattingTeamsColoursAndEmptyBasesAreHidden) {
  PutOn(1, 3, "Smith");
  PutOn(3, 4, "Ortiz", 5);
  // Base 2 has no runner but its label starts out visible, so the check below proves that the call
  // hides it.
  GameScreen().SetVisible(Item("RunnerLabel2", 2), true);
  ShowRunnersForBaseCoach();
  EXPECT_EQ(Entry("RunnerLabel2", 1).Caption, "7 Smith");
  EXPECT_EQ(Entry("RunnerLabel", 1).Caption, "7 Smith");
  EXPECT_EQ(Entry("RunnerLabel2", 3).Caption, "5 Ortiz");
  EXPECT_TRUE(Entry("RunnerLabel2", 1).Visible);
  EXPECT_TRUE(Entry("RunnerLabelShape", 3).Visible);
  EXPECT_TRUE(GameScreen().Get("HoldLabel").Visible);
  for (const char* hidden : {"RunnerLabel2", "RunnerLabelShape", "RunnerLabelPicture"}) {
    EXPECT_FALSE(Entry(hidden, 2).Visible) << hidden;
  }
  // The visitors bat: their second colour pair.
  EXPECT_EQ(Entry("RunnerLabel", 1).Fore, 0x333333);
  EXPECT_EQ(Entry("RunnerLabelPicture", 3).Back, 0x444444);
  EXPECT_EQ(Entry("RunnerLabelShape", 1).Rect.Width, Entry("RunnerLabel2", 1).Rect.Width + 200);

  game::Game().Counts.BattingSide = 2;
  store::Sides().SideTeam[2] = kTeam;
  // Base 1 still holds slot 3, so the same player is copied to that slot of side 2, which now
  // bats.
  store::Sides().SidePlayers(2, 3) = store::Sides().SidePlayers(kSide, 3);
  game::Game().Counts.RunnerOnBase[3] = 0;
  ShowRunnersForBaseCoach();
  EXPECT_EQ(Entry("RunnerLabel", 1).Fore, 0x111111);
  EXPECT_FALSE(Entry("RunnerLabel2", 3).Visible);
}

TEST_F(BaseCoachRunnersTest, TheRatingShowsOnlyWithRealStatsAndTheSuccessRule) {
  struct Case {
    int hideReal, success;
    const char* caption;
  };
  // The first case shows the rating. Each of the other two changes one rule, and either change
  // alone leaves just the name.
  for (const Case& k : {Case{0, 1, "7 Smith"}, Case{1, 1, "Smith"}, Case{0, 0, "Smith"}}) {
    store::League().LeagueRules.HideRealStats = static_cast<std::uint8_t>(k.hideReal);
    store::League().LeagueRules.ShowRunnerSuccess2 = static_cast<std::uint8_t>(k.success);
    PutOn(2, 3, "Smith");
    ShowRunnersForBaseCoach();
    EXPECT_EQ(Entry("RunnerLabel2", 2).Caption, k.caption) << k.hideReal << k.success;
  }
}

TEST_F(BaseCoachRunnersTest, ALongNameIsCutTo1600TwipsAndOneManIsNotShownOnTwoBases) {
  PutOn(2, 3, "Worthingtonshir");
  // Slot 3 stands on bases 2 and 3 at once: base 3 keeps its label and shape, base 2 loses both.
  // The shape is 200 wider than the label, hence 1600 and 1800.
  PutOn(3, 3, "Worthingtonshir");
  GameScreen().SetFontSize(Item("RunnerLabel2", 3), 12);
  ShowRunnersForBaseCoach();
  EXPECT_EQ(Entry("RunnerLabel2", 3).Rect.Width, 1600);
  EXPECT_EQ(Entry("RunnerLabelShape", 3).Rect.Width, 1800);
  EXPECT_TRUE(Entry("RunnerLabel2", 3).Visible);
  EXPECT_FALSE(Entry("RunnerLabel2", 2).Visible);
  EXPECT_FALSE(Entry("RunnerLabelShape", 2).Visible);

  // A short name on both bases stays on both.
  PutOn(2, 4, "Ott", 7);
  // Slots 4 and 5 give the same caption, "7 Ott", yet base 2 stays visible.
  PutOn(3, 5, "Ott", 7);
  ShowRunnersForBaseCoach();
  EXPECT_TRUE(Entry("RunnerLabel2", 2).Visible);
}

TEST_F(BaseCoachRunnersTest, TheVideoChalkboardKeepsItsOwnRunners) {
  store::Setup().DisplayVideoChalkboard = 1;
  PutOn(1, 3, "Smith");
  ShowRunnersForBaseCoach();
  EXPECT_EQ(Entry("RunnerLabel2", 1).Caption, "");
  // Counted from the Clear in SetUp: with the chalkboard on, the call changes no control.
  EXPECT_EQ(GameScreen().ChangedCount(), 0);
}

}  // namespace
}  // namespace zephra::manager::dialogs
