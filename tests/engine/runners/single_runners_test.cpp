/*
 * Plays what happens to the runners after a single, both as a whole through ContinueSingle and
 * step by step through the lead runner, the throw, the cut-off and the chance calculations. A step
 * called on its own relies on the lead base, the trailing base and the chances in Play.Advance,
 * which BatterOnFirstBehind fills in. Broad rules are swept over seeds, while single branches are
 * forced with PinnedDraws, which ties a draw's range to one result. Runs, errors, outs and lines
 * pile up in the shared game, so tests that replay a whole play call SetUp again first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runners/advance_frame.h"
#include "engine/runners/runner_advance.h"
#include "engine/runners/single_steps.h"
#include "game/helpers/marker_spots.h"
#include "game/parts/lines/play_lines.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "support/draws/pinned_draws.h"
#include "support/recording/recording_coach.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

// The runners' phase of a single to left field, the batter on first.
class SingleRunnersTest : public test::BallInPlayTest {
 protected:
  // Position and location both say left field, and the left fielder gets a name so that error
  // lines can be matched to him.
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().Play.Result = game::ResultCode::Single;
    game::Game().Play.ChanceResult = game::ResultCode::Single;
    game::Game().Play.FielderPosition = 7;
    game::Game().Play.HitLocation = 7;
    Player(2, 7).LastName = "Leftie";
  }

  // The batter on first behind runners on `lead` (and third when `third`).
  void BatterOnFirstBehind(int lead, int chance) {
    // The cell below already holds the lead runner's first move: ",12" when he now stands on
    // second, ",23" when he stands on third.
    PutRunners(lead == 2 ? game::BaseState::FirstSecond : game::BaseState::FirstThird);
    // The batter replaces the man PutRunners set on first. The lead runner keeps his slot, 5 from
    // second or 6 from third.
    PutRunner(1, kBatter);
    game::Game().Play.DecisionBase = lead;
    game::Game().Play.Advance.TrailingBase = 1;
    game::Game().Play.Advance.SafeChance = {50, 50, 50};
    // Only the lead runner's chance varies; the others stay at an even 50. The copy in
    // PlayAtBaseChance serves steps that start after the decision.
    game::Game().Play.Advance.SafeChance[lead] = chance;
    game::Game().Play.Advance.PlayAtBaseChance = chance;
    *game::CurrentBatterCell() = std::string_view(lead == 2 ? "S ,12 " : "S ,23 ");
  }
};

TEST_F(SingleRunnersTest, EveryRunnerEndsOnABaseScoredOrOut) {
  const game::BaseState situations[] = {game::BaseState::FirstSecond, game::BaseState::FirstThird, game::BaseState::Loaded};
  const game::BallDepth depths[] = {game::BallDepth::Short, game::BallDepth::Medium, game::BallDepth::Long};
  for (std::uint64_t seed = 1; seed <= 150; ++seed) {
    SetUp();
    // Managers of average daring on both sides.
    store::Managers(kVisitors).Tendencies[1] = 3;
    store::Managers(kHome).Tendencies[11] = 3;
    // The seed picks the whole situation. Seed 5 gives loaded bases and two outs (5 % 3 = 2),
    // centre field (5 / 3 % 3 = 1), a short hit (5 / 9 = 0) and a person managing the field.
    const game::BaseState bases = situations[seed % 3];
    PutRunners(bases);
    PutRunner(1, kBatter);
    Counts().Outs = static_cast<int>(seed % 3);
    game::Game().Play.FielderPosition = 7 + static_cast<int>(seed / 3 % 3);
    game::Game().Play.HitDepth = depths[seed / 9 % 3];
    game::Game().Play.BattedBallType = game::BattedBall::Grounder;
    game::Game().Records.FieldingManagerType = seed % 2 == 0 ? game::ManagerType::Computer : game::ManagerType::Human;
    *game::CurrentBatterCell() = std::string_view("S ");
    game::Game().Play.Continuation = game::ContinuationCode::SingleContinue;
    // The count includes the batter, who is already on first.
    const int before = bases == game::BaseState::Loaded ? 3 : 2;
    const int outsBefore = Counts().Outs;
    store::SeedRandom(seed);
    ContinueSingle();
    int onBase = 0;
    for (int base = 1; base <= 3; ++base) {
      // Slot 0 is an empty base, and two empty bases must not count as one runner standing on
      // both.
      if (Counts().RunnerOnBase[base] == 0) continue;
      ++onBase;
      for (int other = base + 1; other <= 3; ++other) EXPECT_NE(Counts().RunnerOnBase[base], Counts().RunnerOnBase[other]);
    }
    // No runner may vanish or be doubled. From loaded bases with one out, two runs and one more
    // out give 0 + 2 + 2 - 1 = 3, the number at the start.
    EXPECT_EQ(onBase + Counts().TeamRuns[1] + Counts().Outs - outsBefore, before) << seed;
    EXPECT_LE(Counts().Outs, 3);
    EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
    EXPECT_EQ(game::Game().Play.ActiveContinuation, game::ContinuationCode::SingleContinue);
  }
}

TEST_F(SingleRunnersTest, ALeadRunnerOnThirdWithASureChanceScoresWithoutAThrow) {
  BatterOnFirstBehind(3, 126);
  // The coach would say yes if asked, so it is the empty question list that shows the send was
  // automatic.
  test::RecordingCoach coach(true);
  store::SeedRandom(5);
  PlaySingleLeadRunner();
  EXPECT_TRUE(coach.questions.empty());
  EXPECT_FALSE(game::Game().Play.Advance.ThrowDecision);
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(Counts().RunnerOnBase[3], 0);
  // The new move is merged with the old one of the same runner: ",23" becomes ",2H", second to
  // home in one play.
  EXPECT_EQ(Cell(), "S ,2H ");
}

TEST_F(SingleRunnersTest, LateAndTiedAtHomeTheTrailingRunnerIsNeverSent) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    SetUp();
    HomeBats();
    Counts().Inning = 9;
    // In a tied ninth with the home side batting, the run from third ends the game, so the man on
    // first has nothing to gain by running.
    Counts().TeamRuns = {0, 0};
    BatterOnFirstBehind(3, 60);
    test::RecordingCoach coach(true);  // sends the lead runner, throws on him
    store::SeedRandom(seed);
    PlaySingleLeadRunner();
    EXPECT_FALSE(game::Game().Play.Advance.TrailingRunnerGoes) << seed;
    // One question sends the lead runner and one throws on him; a third would mean the trailing
    // runner had been considered.
    ASSERT_EQ(coach.questions.size(), 2u);
    EXPECT_EQ(coach.questions[1], "Throw home?");
  }
}

TEST_F(SingleRunnersTest, AThrowThatGetsAwayLetsTheBatterTakeSecondAndChargesTheOutfielderLast) {
  BatterOnFirstBehind(2, 60);
  // The throw gets away; the lead runner stops at third, the batter at second.
  test::PinnedDraws draws({{1000, 1}, {10, 10}, {2, 2}});
  ResolveSingleThrow();
  EXPECT_TRUE(game::Game().Scoring.PlayFinished);
  // Slot 5 is the lead runner, who began on second. Each man moves up one base, so the two cannot
  // meet.
  EXPECT_EQ(Counts().RunnerOnBase[3], 5);
  EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
  EXPECT_EQ(Counts().TeamErrors[2], 1);
  EXPECT_EQ(Player(2, 7).Fielding(7, 3).E, 1);
  // The error note comes after the batter's move to second, and the description and the last line
  // end with the error in the same way.
  EXPECT_TRUE(Cell().ends_with(",B2,E7 ")) << Cell();
  EXPECT_TRUE(game::PlayLineText(game::Game().Play.PlayLineCount).find("Leftie") != std::string_view::npos);
  EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().ends_with(", outfield error"));
}

TEST_F(SingleRunnersTest, AWildThrowBehindTheBatterIsAnErrorOfTheThrowerTheTeamAndTheInning) {
  struct Case {
    int lead;
    int thrower;
    int runs;
    std::string_view description;
  };
  // From second, the throw goes to third and the third baseman throws behind, so the run comes in
  // on his error. From third, the lead runner has already scored when the catcher throws behind.
  const Case cases[] = {{2, 5, 1, ""}, {3, 2, 1, ", catcher error, Slugger to 3rd on error"}};
  for (const Case& c : cases) {
    SetUp();
    BatterOnFirstBehind(c.lead, 100);
    game::Game().Play.Advance.TrailingRunnerGoes = true;
    // The lead runner is in easily; the throw behind gets away.
    test::PinnedDraws draws({{100, 1}, {1000, 1000}, {20, 20}});
    ResolveSingleThrow();
    EXPECT_EQ(game::Game().Play.Advance.ThrowBehindResult, game::ThrowBehind::SafeOnError);
    // FielderPosition has passed from the left fielder to the man who made the wild throw, so the
    // error goes to him.
    EXPECT_EQ(game::Game().Play.FielderPosition, c.thrower);
    EXPECT_EQ(Player(2, c.thrower).Fielding(c.thrower, 3).E, 1);
    EXPECT_EQ(Counts().TeamErrors[2], 1);
    EXPECT_EQ(Counts().InningErrors(2, 1), 1);
    EXPECT_EQ(Counts().RunnerOnBase[3], kBatter);
    EXPECT_EQ(Counts().TeamRuns[1], c.runs);
    EXPECT_EQ(PitcherLine(3).R, 1);
    // The pitcher is charged with the run in both cases, but it is earned only when the runner was
    // on third and scored without the error's help.
    EXPECT_EQ(PitcherLine(3).ER, c.lead == 3 ? 1 : 0) << "the run scored on the error is unearned";
    EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().ends_with(c.description));
  }
}

TEST_F(SingleRunnersTest, TheBatterTakingThirdOnTheWildThrowBehindIsThrownToBesideTheBag) {
  for (const int lead : {2, 3}) {
    SetUp();
    BatterOnFirstBehind(lead, 100);
    game::Game().Play.Advance.TrailingRunnerGoes = true;
    // A known spot for third base makes the target checkable: the throw must end at 6000 - 100 =
    // 5900 across and at the same height.
    game::MarkerSpots().MarkerSpotLeft[3] = 6000;
    game::MarkerSpots().MarkerSpotTop[3] = 2000;
    test::PinnedDraws draws({{100, 1}, {1000, 1000}, {20, 20}});
    ResolveSingleThrow();
    ASSERT_EQ(game::Game().Play.Advance.ThrowBehindResult, game::ThrowBehind::SafeOnError);
    // Lines start at 1, so 0 means no such marker was found. If several lines carry it, the last
    // one is kept.
    int toThird = 0;
    for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
      if (game::Game().Play.Cues.PlayMarkerCode[line] == 103) toThird = line;
    }
    ASSERT_NE(toThird, 0) << lead;
    EXPECT_EQ(game::Game().Play.Cues.PlayThrowLeft(toThird, 5), 6000 - 100) << lead;
    EXPECT_EQ(game::Game().Play.Cues.PlayThrowTop(toThird, 5), 2000) << lead;
  }
}

TEST_F(SingleRunnersTest, WhenTheCutOffManHoldsTheBallTheTrailingRunnerTakesTheBaseTold) {
  // Only the batter is left on the bases because the lead runner has already scored, as the ",2H"
  // in the cell says.
  PutRunners(game::BaseState::Empty);
  PutRunner(1, kBatter);
  game::Game().Play.Advance.TrailingBase = 1;
  game::Game().Play.Advance.SafeChance[1] = 100;
  *game::CurrentBatterCell() = std::string_view("S ,2H ");
  test::PinnedDraws draws({{5, 1}, {30, 1}, {10, 5}});  // no throw
  ResolveSingleCutoff();
  EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  // The line, the cell and the base slot must all name second base; the teller and the mover have
  // to agree.
  EXPECT_TRUE(AnyLine("Slugger goes to 2nd"));
  EXPECT_TRUE(Cell().ends_with(",B2 ")) << Cell();
}

TEST_F(SingleRunnersTest, AVeryLongSingleStartsFromTheLongValue) {
  PutRunners(game::BaseState::Second);
  game::Game().Play.BattedBallType = game::BattedBall::Grounder;
  store::Array1<int, 1, 3> chances[2];
  const game::BallDepth depths[] = {game::BallDepth::Long, game::BallDepth::LongPlus};
  for (int i = 0; i < 2; ++i) {
    game::Game().Play.HitDepth = depths[i];
    // The 999s are leftovers to be overwritten. The check below 300 fails if a depth sets no
    // starting value and merely adjusts what it finds.
    game::Game().Play.Advance.SafeChance = {999, 999, 999};
    // Both depths start from the same seed, so a difference between the two results could come
    // only from the depth.
    store::SeedRandom(11);
    ComputeSingleSafeChances();
    chances[i] = game::Game().Play.Advance.SafeChance;
  }
  for (int base = 1; base <= 3; ++base) {
    EXPECT_EQ(chances[1][base], chances[0][base]);
    EXPECT_LT(chances[1][base], 300);
  }
}

TEST_F(SingleRunnersTest, EraRowsThatCannotDivideLeaveTheWildThrowChanceNeutral) {
  PutRunners(game::BaseState::First);
  game::Game().GameEra = 0;
  // A sure-handed fielder whose chance stays below its caps.
  store::FieldingTables().FieldingPctByPosition(2, 7)[7] = 1;
  game::Game().Balance.FielderFactors[7] = 0.01;
  // Seeding inside the lambda gives each call the same draws, so two results differ only by the
  // season or league changed between them.
  const auto chance = [] {
    store::SeedRandom(3);
    return OutfieldThrowErrorChance();
  };
  const double neutral = chance();
  ASSERT_LT(neutral, 100);
  // The fielder's own season without errors.
  Player(2, 7).Season = 1950;
  // The row is a copy of the usual season's, so the error rate is the only difference. At 0 it
  // cannot serve as a divisor, and the chance must stay neutral.
  store::EraTable(1, 1950) = store::EraTable(1, kSeason);
  store::EraTable(1, 1950).ErrorRate = 0;
  EXPECT_DOUBLE_EQ(chance(), neutral);
  // A batter of a season and league outside the table counts as one of 2007.
  Player(2, 7).Season = kSeason;
  Player(1, kBatter).Season = 2007;
  // This is the yardstick for the fallback: season 3000 in league 9 has no row and must give
  // exactly this value.
  const double of2007 = chance();
  Player(1, kBatter).Season = 3000;
  Player(1, kBatter).League = 9;
  // A division by zero would show up here as infinity or not a number.
  EXPECT_TRUE(std::isfinite(chance()));
  EXPECT_DOUBLE_EQ(chance(), of2007);
}

}  // namespace
}  // namespace zephra::engine
