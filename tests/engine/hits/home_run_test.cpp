#include <gtest/gtest.h>

#include <string>

#include "engine/game/play_lines.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/hits/home_run/home_run_distance.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_teams.h"
#include "store/setup/setup_state.h"
#include "support/scripted_draws.h"
#include "support/single_test.h"

namespace zephra::engine {
namespace {

class HomeRunTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    store::ParkRecord& park = store::Parks(store::Ballparks().CurrentPark);
    const int walls[] = {330, 375, 400, 375, 330};
    for (int wall = 1; wall <= 5; ++wall) park.WallDistances[wall] = static_cast<std::int16_t>(walls[wall - 1]);
    store::Setup().HomeRunDistance = 1;
    Game().Play.Result = ResultCode::HomeRun;
  }

  static void RealHomeRuns(int homeRuns) {
    for (int side = 1; side <= 2; ++side) {
      Player(side, kBatter).Batting(1, 1).HR = static_cast<std::uint8_t>(homeRuns);
      Player(side, kBatter).Batting(1, 1).AB = 500;
    }
  }

  void PlayHomeRun(std::uint64_t seed, BaseState bases) {
    PutRunners(bases);
    static_cast<PlayValues&>(Game().Play) = PlayValues{};
    Game().Play.PlayLineCount = 0;
    Game().Play.Result = ResultCode::HomeRun;
    Game().Scoring = PlayScoring{};
    Game().Credits.LastCreditedBatter = 0;
    Game().Runs.ScoredThisPitch = {};
    *CurrentBatterCell() = std::string_view();
    store::SeedRandom(seed);
    ResolveHomeRun();
  }

  static bool AnyLine(std::string_view text) {
    for (int line = 1; line <= Game().Play.PlayLineCount; ++line) {
      if (PlayLineText(line).find(text) != std::string_view::npos) return true;
    }
    return false;
  }
};

TEST_F(HomeRunTest, ALeftCentreHomeRunClearsTheWallByTheDrawnFeet) {
  RealHomeRuns(5);
  Game().Play.HitLocation = 78;
  Game().Play.HitDepthDetail = BallDepth::LongPlus;
  struct Case {
    int shortDraw, feet, hundred, extra, expected;
  };
  // 97 in 100 the wall + 1..5 + 1..15; otherwise the short mark, wall + 5 + 1..5.
  const Case cases[] = {{3, 1, 1, 1, 377}, {3, 5, 97, 15, 395}, {1, 5, 98, 0, 381}, {5, 1, 100, 0, 385}};
  for (const Case& c : cases) {
    test::ScriptedDraws draws;
    draws.Int(5, c.shortDraw).Int(5, c.feet).Int(100, c.hundred);
    if (c.extra != 0) draws.Int(15, c.extra);
    // A batter with 5 home runs never passes the power gate of 5 + RandomInt(10).
    draws.Uniform(0.99F).Int(10, 1);
    ComputeHomeRunDistance();
    EXPECT_EQ(Game().Scoring.HitDistance, c.expected) << c.hundred;
  }
}

TEST_F(HomeRunTest, ABatterWithoutPowerJustClearsTheLeftFieldWall) {
  RealHomeRuns(0);
  Game().Play.HitLocation = 70;
  Game().Play.HitDepthDetail = BallDepth::LongPlus;
  struct Case {
    int feet, tenth, beyond, expected;
  };
  const Case cases[] = {{1, 2, 5, 331}, {5, 10, 1, 335}, {2, 1, 4, 336}, {5, 1, 5, 340}};
  for (const Case& c : cases) {
    test::ScriptedDraws draws;
    draws.Int(5, 3).Int(5, 3).Int(100, 50).Int(15, 7).Uniform(0.5F).Int(5, c.feet).Int(10, c.tenth).Int(5, c.beyond);
    draws.Int(10, 1);
    ComputeHomeRunDistance();
    EXPECT_EQ(Game().Scoring.HitDistance, c.expected) << c.feet << " " << c.tenth;
  }
}

TEST_F(HomeRunTest, TheBlastLevelStopsAtThreeAndLongBallsAreHighlightsOnlyWithTheDistanceOption) {
  RealHomeRuns(60);
  Game().Outcome.Chances.HomeRunChance = 400;
  bool reachedThree = false;
  bool longOne = false;
  for (int option = 0; option <= 1; ++option) {
    store::Setup().HomeRunDistance = static_cast<std::uint8_t>(option);
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
      store::SeedRandom(seed);
      Game().Play.HitLocation = 8;
      Game().Play.HitDepthDetail = BallDepth::LongPlusPlus;
      Game().HomeRuns.BlastLevel = 0;
      Game().Records.HighlightWorthy = false;
      ComputeHomeRunDistance();
      const int distance = Game().Scoring.HitDistance;
      ASSERT_LE(Game().HomeRuns.BlastLevel, kMaxBlastLevel);
      reachedThree = reachedThree || Game().HomeRuns.BlastLevel == 3;
      longOne = longOne || distance > 450;
      EXPECT_EQ(Game().Records.HighlightWorthy, option == 1 && distance > 450) << seed;
    }
  }
  EXPECT_TRUE(reachedThree);
  EXPECT_TRUE(longOne);
}

TEST_F(HomeRunTest, CareerMilestonesAreEveryFiftyAndEveryQuarterPastThreeHundred) {
  const int milestones[] = {100, 150, 300, 325, 350, 375, 400};
  const int others[] = {50, 75, 125, 225, 275, 351};
  for (int total : milestones) EXPECT_TRUE(CareerHomeRunMilestone(total)) << total;
  for (int total : others) EXPECT_FALSE(CareerHomeRunMilestone(total)) << total;
}

TEST_F(HomeRunTest, PlaceTextsByRunnersOnBase) {
  const std::pair<BaseState, std::string_view> cases[] = {{BaseState::Empty, "with bases empty"},
                                                          {BaseState::First, "with 1 on base"},
                                                          {BaseState::FirstThird, "with 2 on base"},
                                                          {BaseState::Loaded, "with bases full"}};
  for (const auto& [bases, text] : cases) {
    PutRunners(bases);
    EXPECT_EQ(HomeRunPlaceText(), text);
  }
}

TEST_F(HomeRunTest, TheTickerAndBoxNoteNameTheSeasonCount) {
  RealHomeRuns(20);
  store::Teams(store::Sides().SideTeam[1]).Abbreviation = "ABC";
  Player(1, kBatter).ShortName = "S. Slugger";
  Player(1, kBatter).Batting(2, 1).HR = 6;
  PlayHomeRun(7, BaseState::FirstSecond);
  // The credit counts this home run: his seventh.
  EXPECT_EQ(Game().Runs.TickerBatterText.View(), "HR Slugger-ABC (7)");
  ASSERT_EQ(Game().HomeRuns.BoxNoteCount[1], 1);
  const std::string note(Game().HomeRuns.BoxNotes(1, 1).View());
  EXPECT_EQ(note.rfind("S. Slugger(7) off Hurler(", 0), 0u) << note;
  EXPECT_NE(note.find(") in the 1st with 2 on base"), std::string::npos) << note;
  EXPECT_EQ(Counts().TeamRuns[1], 3);
  EXPECT_EQ(Counts().RunnerOnBase[0] + Counts().RunnerOnBase[1] + Counts().RunnerOnBase[2], 0);
}

TEST_F(HomeRunTest, AShortDistanceShowsInNeitherTheCellNorTheText) {
  // No power and no deep drive: the ball carries a few feet past a short wall.
  RealHomeRuns(4);
  Game().Outcome.Chances.HomeRunChance = 1000;
  store::ParkRecord& park = store::Parks(store::Ballparks().CurrentPark);
  for (int wall = 1; wall <= 5; ++wall) park.WallDistances[wall] = 60;
  store::Setup().HomeRunScoreSheet = 1;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    PlayHomeRun(seed, BaseState::Empty);
    ASSERT_LE(Game().Scoring.HitDistance, 100);
    EXPECT_EQ(TrimmedText(Cell()), "HR");
    EXPECT_EQ(Game().Scoring.PlayDescription.View().find("feet"), std::string_view::npos);
    EXPECT_FALSE(AnyLine(" feet"));
  }
}

TEST_F(HomeRunTest, AGrandSlamIsToldAndCounted) {
  RealHomeRuns(20);
  PlayHomeRun(3, BaseState::Loaded);
  EXPECT_NE(Game().Scoring.PlayDescription.View().find("grand slam homer"), std::string_view::npos);
  EXPECT_TRUE(AnyLine("Grand Slam!"));
  EXPECT_EQ(Player(1, kBatter).BattingExtra[2].GrandSlams, 1);
  EXPECT_EQ(Player(1, kBatter).BattingExtra[3].GrandSlams, 1);
  EXPECT_EQ(Counts().TeamRuns[1], 4);
}

TEST_F(HomeRunTest, ASoloHomeRunInATiedNinthWinsItOnTheBattersRun) {
  RealHomeRuns(20);
  HomeBats();
  Counts().Inning = 9;
  Counts().TeamRuns[1] = Counts().TeamRuns[2] = 2;
  PlayHomeRun(5, BaseState::Empty);
  EXPECT_TRUE(Game().Play.ExtraBase.WalkOffHomeRun);
  EXPECT_TRUE(Game().GameOver);
  EXPECT_EQ(Counts().TeamRuns[2], 3);
  EXPECT_FALSE(AnyLine("HR number"));
  EXPECT_FALSE(AnyLine("foot"));
}

}  // namespace
}  // namespace zephra::engine
