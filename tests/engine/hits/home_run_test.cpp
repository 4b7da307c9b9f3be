/*
 * Exercises home runs: the drawn distance and blast level, the told lines, the box score note and
 * ticker, walk-offs, and home runs entered by hand. Some tests call one step, such as
 * ComputeHomeRunDistance or DescribeHomeRunMilestones, often with scripted draws; others run
 * ResolveHomeRun whole. The walls and the batter's real home-run total, set through RealHomeRuns,
 * steer the distance. Results are read back from the global game state, so tests that loop over
 * cases reset the lines, flags or pitcher lines they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/hits/hit_resolvers.h"
#include "engine/hits/home_run/home_run_distance.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "game/parts/lines/play_lines.h"
#include "narration/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

class HomeRunTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    SetWalls({330, 375, 400, 375, 330});
    // The distance option is on by default here; the blast-level test also switches it off to show
    // that highlights depend on it.
    store::Setup().HomeRunDistance = 1;
    game::Game().Play.Result = game::ResultCode::HomeRun;
  }

  // The real season's home runs and at-bats, all against one hand.
  static void RealHomeRuns(int homeRuns) {
    // Both sides' batters get the same numbers, so tests that call HomeBats need no set-up of
    // their own. The count is stored in eight bits and must stay below 256.
    for (int side = 1; side <= 2; ++side) {
      Player(side, kBatter).Batting(1, 1).HR = static_cast<std::uint8_t>(homeRuns);
      Player(side, kBatter).Batting(1, 1).AB = 500;
      Player(side, kBatter).Batting(1, 2).HR = 0;
      Player(side, kBatter).Batting(1, 2).AB = 0;
    }
  }

  void PlayHomeRun(std::uint64_t seed, game::BaseState bases) {
    FreshPlay(game::ResultCode::HomeRun, bases, seed);
    ResolveHomeRun();
  }
};

TEST_F(HomeRunTest, ALeftCentreHomeRunClearsTheWallByTheDrawnFeet) {
  RealHomeRuns(5);
  game::Game().Play.HitLocation = 78;
  game::Game().Play.HitDepthDetail = game::BallDepth::LongPlus;
  struct Case {
    int shortDraw, feet, hundred, extra, expected;
  };
  // 97 in 100 the wall + 1..5 + 1..15; otherwise the short mark, wall + 5 + 1..5.
  const Case cases[] = {{3, 1, 1, 1, 377}, {3, 5, 97, 15, 395}, {1, 5, 98, 0, 381}, {5, 1, 100, 0, 385}};
  // Location 78 is measured against the 375-foot wall. Feet 5 and extra 15 give 375 + 5 + 15 =
  // 395, while a hundred of 98 falls to the short mark, 375 + 5 + 1 = 381.
  for (const Case& c : cases) {
    test::ScriptedDraws draws;
    draws.Int(5, c.shortDraw).Int(5, c.feet).Int(100, c.hundred);
    // The short mark takes no such draw, so an extra of 0 means that none is scripted.
    if (c.extra != 0) draws.Int(15, c.extra);
    // A batter with 5 home runs never passes the power gate of 5 + RandomInt(10).
    draws.Uniform(0.99F).Int(10, 1);
    ComputeHomeRunDistance();
    EXPECT_EQ(game::Game().Scoring.HitDistance, c.expected) << c.hundred;
  }
}

TEST_F(HomeRunTest, ABatterWithoutPowerJustClearsTheLeftFieldWall) {
  RealHomeRuns(0);
  game::Game().Play.HitLocation = 70;
  game::Game().Play.HitDepthDetail = game::BallDepth::LongPlus;
  struct Case {
    int feet, tenth, beyond, expected;
  };
  // The left field wall is at 330. A tenth of 1 adds the last draw to the feet, 330 + 2 + 4 = 336;
  // with any other tenth shown here it is left out, 330 + 5 = 335.
  const Case cases[] = {{1, 2, 5, 331}, {5, 10, 1, 335}, {2, 1, 4, 336}, {5, 1, 5, 340}};
  for (const Case& c : cases) {
    test::ScriptedDraws draws;
    // The first answers serve the ordinary distance. A batter without home runs then gets a
    // distance drawn anew from the last three of this line, so the earlier ones do not enter the
    // expected figures.
    draws.Int(5, 3).Int(5, 3).Int(100, 50).Int(15, 7).Uniform(0.5F).Int(5, c.feet).Int(10, c.tenth).Int(5, c.beyond);
    draws.Int(10, 1);
    ComputeHomeRunDistance();
    EXPECT_EQ(game::Game().Scoring.HitDistance, c.expected) << c.feet << " " << c.tenth;
  }
}

TEST_F(HomeRunTest, TheBlastLevelStopsAtThreeAndLongBallsAreHighlightsOnlyWithTheDistanceOption) {
  RealHomeRuns(60);
  game::Game().Outcome.Chances.HomeRunChance = 400;
  bool reachedThree = false;
  bool longOne = false;
  for (int option = 0; option <= 1; ++option) {
    store::Setup().HomeRunDistance = static_cast<std::uint8_t>(option);
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
      store::SeedRandom(seed);
      game::Game().Play.HitLocation = 8;
      game::Game().Play.HitDepthDetail = game::BallDepth::LongPlusPlus;
      // The level and the flag are cleared for each seed, so what is checked belongs to this ball
      // alone.
      game::Game().HomeRuns.BlastLevel = 0;
      game::Game().Records.HighlightWorthy = false;
      ComputeHomeRunDistance();
      const int distance = game::Game().Scoring.HitDistance;
      ASSERT_LE(game::Game().HomeRuns.BlastLevel, kMaxBlastLevel);
      // These two notes prove that the seeds really reached the top level and a ball over 450
      // feet; without them the cap and the highlight check could pass on short balls.
      reachedThree = reachedThree || game::Game().HomeRuns.BlastLevel == 3;
      longOne = longOne || distance > 450;
      // Exactly 450 feet is not yet a highlight, and with the option off no distance is.
      EXPECT_EQ(game::Game().Records.HighlightWorthy, option == 1 && distance > 450) << seed;
    }
  }
  EXPECT_TRUE(reachedThree);
  EXPECT_TRUE(longOne);
}

TEST_F(HomeRunTest, CareerMilestonesAreEveryFiftyAndEveryQuarterPastThreeHundred) {
  // Multiples of fifty count from 100 on, so 50 itself does not. The steps of 25 start after 300:
  // 325 is a milestone, but 225 and 275 are not.
  const int milestones[] = {100, 150, 300, 325, 350, 375, 400};
  const int others[] = {50, 75, 125, 225, 275, 351};
  for (int total : milestones) EXPECT_TRUE(CareerHomeRunMilestone(total)) << total;
  for (int total : others) EXPECT_FALSE(CareerHomeRunMilestone(total)) << total;
}

TEST_F(HomeRunTest, PlaceTextsByRunnersOnBase) {
  // One or two runners are told by number, while empty and full bases have words of their own.
  const std::pair<game::BaseState, std::string_view> cases[] = {{game::BaseState::Empty, "with bases empty"},
                                                          {game::BaseState::First, "with 1 on base"},
                                                          {game::BaseState::FirstThird, "with 2 on base"},
                                                          {game::BaseState::Loaded, "with bases full"}};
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
  PlayHomeRun(7, game::BaseState::FirstSecond);
  // The credit counts this home run: his seventh.
  EXPECT_EQ(game::Game().Runs.TickerBatterText.View(), "HR Slugger-ABC (7)");
  ASSERT_EQ(game::Game().Lists.HomeRunNoteCounts[1], 1);
  const std::string note(game::Game().Lists.HomeRunNoteLines(1, 1).View());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // number after the pitcher's name is left unchecked.
  EXPECT_EQ(note.rfind("S. Slugger(7) off Hurler(", 0), 0u) << note;
  EXPECT_NE(note.find(") in the 1st with 2 on base"), std::string::npos) << note;
  // The two runners and the batter make three runs, and the first three base entries must be empty
  // afterwards.
  EXPECT_EQ(Counts().TeamRuns[1], 3);
  EXPECT_EQ(Counts().RunnerOnBase[0] + Counts().RunnerOnBase[1] + Counts().RunnerOnBase[2], 0);
}

TEST_F(HomeRunTest, AShortDistanceShowsInNeitherTheCellNorTheText) {
  // No power and no deep drive: the ball carries a few feet past a short wall.
  RealHomeRuns(4);
  game::Game().Outcome.Chances.HomeRunChance = 1000;
  store::ParkRecord& park = store::Parks(store::Ballparks().CurrentPark);
  for (int wall = 1; wall <= 5; ++wall) park.WallDistances[wall] = 60;
  // The score sheet option is on, so a bare HR in the cell comes from the short distance and not
  // from the setting.
  store::Setup().HomeRunScoreSheet = 1;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    PlayHomeRun(seed, game::BaseState::Empty);
    // The rest of the loop relies on a distance of 100 feet or less. If the 60-foot walls ever
    // stopped giving one, the test fails here first.
    ASSERT_LE(game::Game().Scoring.HitDistance, 100);
    EXPECT_EQ(game::TrimmedText(Cell()), "HR");
    EXPECT_EQ(game::Game().Scoring.PlayDescription.View().find("feet"), std::string_view::npos);
    EXPECT_FALSE(AnyLine(" feet"));
  }
}

TEST_F(HomeRunTest, AGrandSlamIsToldAndCounted) {
  // Every variant of the group gets the same text, so the line is found whichever variant is
  // drawn.
  for (int variant = 1; variant <= narration::kPhraseVariants; ++variant) {
    narration::Phrases().Table.Set(216, variant, "Grand Slam!");
  }
  RealHomeRuns(20);
  PlayHomeRun(3, game::BaseState::Loaded);
  EXPECT_NE(game::Game().Scoring.PlayDescription.View().find("grand slam homer"), std::string_view::npos);
  EXPECT_TRUE(AnyLine("Grand Slam!"));
  EXPECT_EQ(Player(1, kBatter).BattingExtra[2].GrandSlams, 1);
  EXPECT_EQ(Player(1, kBatter).BattingExtra[3].GrandSlams, 1);
  EXPECT_EQ(Counts().TeamRuns[1], 4);
}

TEST_F(HomeRunTest, ASoloHomeRunInATiedNinthWinsItOnTheBattersRun) {
  RealHomeRuns(20);
  HomeBats();
  Counts().Inning = 9;
  // With the score level and nobody on, the batter's own run has to be the one that ends the game.
  Counts().TeamRuns[1] = Counts().TeamRuns[2] = 2;
  PlayHomeRun(5, game::BaseState::Empty);
  EXPECT_TRUE(game::Game().Play.ExtraBase.WalkOffHomeRun);
  EXPECT_TRUE(game::Game().GameOver);
  EXPECT_EQ(Counts().TeamRuns[2], 3);
  // On a walk-off the lines with the season number and the distance are left out.
  EXPECT_FALSE(AnyLine("HR number"));
  EXPECT_FALSE(AnyLine("foot"));
}

TEST_F(HomeRunTest, ThePitchHeHitOutGetsItsLine) {
  RealHomeRuns(20);
  Player(1, kBatter).Batting(2, 1).HR = 10;
  struct Case {
    game::PitchKind kind;
    int speed;
    int humanSide;
    bool walkOff;
    std::vector<std::pair<int, int>> draws;  // RandomInt(n) answers, in order
    std::string_view line;                   // empty: no line of the pitch
  };
  // A fastball needs a 1 from RandomInt(3), then a RandomInt(10) that passes at 6 and fails at 7,
  // and RandomInt(100) picks between the wordings. With the human on side 2, the fielding side,
  // neither the fastball nor the curve is told. A walk-off silences the fastball and the knuckler
  // but not the curve, and the knuckler is told with the human on side 1 but not with 0.
  const Case cases[] = {
      {game::PitchKind::Fastball, 100, 0, false, {{3, 1}, {10, 6}, {100, 3}}, "he turned that 100 mph fastball around!"},
      {game::PitchKind::Fastball, 97, 1, false, {{3, 1}, {10, 3}, {100, 4}}, "he rode that 97 mph fastball out of here!"},
      {game::PitchKind::Fastball, 100, 0, false, {{3, 1}, {10, 7}}, ""},
      {game::PitchKind::Fastball, 100, 2, false, {}, ""},
      {game::PitchKind::Fastball, 100, 0, true, {{3, 1}, {10, 1}}, ""},
      {game::PitchKind::Curve, 80, 0, true, {{20, 1}, {10, 1}}, "he got a hanger and ripped it!"},
      {game::PitchKind::Curve, 80, 1, false, {{20, 1}, {10, 2}}, "he got a hanging curve!"},
      {game::PitchKind::Curve, 80, 2, false, {}, ""},
      {game::PitchKind::Knuckle, 70, 1, false, {{20, 1}}, "that knuckler floated right out of here!"},
      {game::PitchKind::Knuckle, 70, 0, false, {}, ""},
      {game::PitchKind::Knuckle, 70, 1, true, {{20, 1}}, ""},
  };
  for (const Case& c : cases) {
    game::Game().Step.PitchType = c.kind;
    game::Game().Step.PitchSpeed = c.speed;
    game::Game().Records.HumanSide = c.humanSide;
    game::Game().Play.ExtraBase.WalkOffHomeRun = c.walkOff;
    game::Game().Play.PlayLineCount = 0;
    {
      // The milestone step draws for other lines as well, so the script is lenient about draws it
      // has no answer for.
      test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
      for (const auto& [n, value] : c.draws) draws.Int(n, value);
      DescribeHomeRunMilestones();
    }
    // Each pitch line in the table holds one of these words, so a pitch line told where none is
    // expected is caught too.
    const bool told = AnyLine("fastball") || AnyLine("curve") || AnyLine("hanger") || AnyLine("knuckler");
    EXPECT_EQ(told, !c.line.empty()) << c.speed << " " << c.humanSide;
    if (!c.line.empty()) {
      EXPECT_EQ(game::PlayLineText(1), c.line);
    }
  }
}

TEST_F(HomeRunTest, ARunAfterADroppedFoulIsChargedToNoPitcher) {
  RealHomeRuns(20);
  // The dropped foul was charged as an error of the inning.
  Counts().InningErrors(2, game::LineScoreColumn(Counts().Inning)) = 1;
  // The first pass is the control: the same home run without the dropped foul is earned.
  for (const bool dropped : {false, true}) {
    PitcherLine(3) = {};
    game::Game().PlateAppearance.DroppedFoulThisAtBat = dropped;
    PlayHomeRun(11, game::BaseState::Empty);
    EXPECT_EQ(PitcherLine(3).R, 1) << dropped;
    // The run itself is still counted against the pitcher. After a dropped foul it is unearned,
    // since the batter should already have been out.
    EXPECT_EQ(PitcherLine(3).ER, dropped ? 0 : 1) << dropped;
  }
}

TEST_F(HomeRunTest, TheCareerLineMarksMilestonesOnly) {
  // 225 is a multiple of 25 but lies below 300, where the steps are fifty, so it gets neither a
  // line nor a highlight.
  const std::pair<int, bool> cases[] = {{350, true}, {325, true}, {225, false}};
  for (const auto& [total, told] : cases) {
    game::Game().Play.PlayLineCount = 0;
    game::Game().Records.HighlightWorthy = false;
    DescribeCareerHomeRun(total);
    EXPECT_EQ(game::Game().Play.PlayLineCount, told ? 1 : 0) << total;
    EXPECT_EQ(game::Game().Records.HighlightWorthy, told) << total;
    if (told) {
      EXPECT_EQ(game::PlayLineText(1), "Career HR #" + std::to_string(total) + " for Slugger!");
    }
  }
}

TEST_F(HomeRunTest, HomeRunsAgainstOneTeamAreCountedWithTheirOrdinal) {
  auto& ordinals = narration::Names().OrdinalTexts;
  // The test fills just the two ordinals it reads; the third case names no number.
  ordinals[12] = "12th";
  ordinals[111] = "111th";
  store::Teams(store::Sides().SideTeam[2]).City = "Harbor";
  struct Case {
    int season, against;
    std::string_view line;
  };
  // When the season total equals the total against this team, as with 3 and 3, the line says that
  // all came against it instead of giving an ordinal.
  const Case cases[] = {{20, 12, "his 12th against Harbor!"},
                        {150, 111, "his 111th against Harbor!"},
                        {3, 3, "all coming against Harbor!"}};
  for (const Case& c : cases) {
    Player(1, kBatter).Batting(2, 1).HR = static_cast<std::uint8_t>(c.season);
    Player(1, kBatter).Batting(3, 1).HR = 1;
    Player3(1, kBatter).OppHR[store::Sides().SideTeam[2]] = static_cast<std::uint8_t>(c.against);
    game::Game().Play.PlayLineCount = 0;
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    // The season line, then the opponent line's two draws and its wording.
    draws.Int(10, 6).Int(3, 1).Int(5, 1).Int(10, 5);
    DescribeHomeRunMilestones();
    // A lenient script does not complain about a missing draw by itself, so this proves that the
    // opponent line really asked for its answers.
    draws.ExpectAllUsed();
    EXPECT_TRUE(AnyLine(c.line)) << c.line << " / " << game::PlayLineText(2);
  }
}

TEST_F(HomeRunTest, AnEnteredHomeRunScoresTheEnteredRunnersAndPutsOutTheOthers) {
  game::Game().Manual.ManualEntryOn = true;
  store::League().LeagueRules.ManualEntryResultsOnly = 0;
  store::Setup().HomeRunBoxScore = 1;
  narration::Names().OrdinalTexts[2] = "2nd";
  PutRunners(game::BaseState::FirstThird);
  game::Game().Scoring = game::PlayScoring{};
  // The index is the starting base, with 0 for the batter. He and the runner from third come home,
  // while the minus sign puts the runner from first out at second.
  game::Game().Manual.ManualRunnerFinalBase[0] = 4;
  game::Game().Manual.ManualRunnerFinalBase[1] = -2;
  game::Game().Manual.ManualRunnerFinalBase[3] = 4;
  game::Game().Play.PlayLineCount = 0;
  game::Game().Credits.LastCreditedBatter = 0;
  store::SeedRandom(5);
  ResolveHomeRun();
  const std::string first(game::PlayLineText(1));
  // The text counts the runners on base when the ball was hit, so it says 2 even though one of
  // them is then put out.
  EXPECT_EQ(first.rfind("Slugger hit a home run with 2 on base, ", 0), 0u) << first;
  EXPECT_NE(first.find(" feet"), std::string::npos) << first;
  // The entered out is added to the description, while the runs are told in play lines of their
  // own.
  EXPECT_EQ(game::Game().Scoring.PlayDescription.View(), first + ", Oneman out at 2nd");
  EXPECT_EQ(game::PlayLineText(2), "Threeman scored");
  EXPECT_EQ(game::PlayLineText(3), "Slugger scored");
  // Of the three men entered, Threeman and the batter score, and Oneman makes the out.
  EXPECT_EQ(Counts().TeamRuns[1], 2);
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  // The entered home run's box entry carries no distance.
  const std::string note(game::Game().Lists.HomeRunNoteLines(1, 1).View());
  EXPECT_EQ(note.find("feet"), std::string::npos) << note;
}

TEST_F(HomeRunTest, AnEnteredWalkOffNotesTheOutsWhenTheWinningRunScored) {
  game::Game().Manual.ManualEntryOn = true;
  store::League().LeagueRules.ManualEntryResultsOnly = 0;
  HomeBats();
  Counts().Inning = 9;
  // The two outs set here are the number the walk-off note must give at the end.
  Counts().Outs = 2;
  Counts().TeamRuns[1] = Counts().TeamRuns[2] = 4;
  // The bases are empty, so the batter's own entry is the one that matters; his run breaks the 4-4
  // tie.
  game::Game().Manual.ManualRunnerFinalBase[0] = 4;
  PlayHomeRun(9, game::BaseState::Empty);
  EXPECT_EQ(Counts().TeamRuns[2], 5);
  EXPECT_TRUE(game::Game().GameOver);
  EXPECT_EQ(game::Game().Runs.WalkOffOutsNote.View(), "2 out when winning run scored");
}

}  // namespace
}  // namespace zephra::engine
