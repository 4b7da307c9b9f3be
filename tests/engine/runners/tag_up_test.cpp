/*
 * Follows the runners after a caught fly, from ContinueFlyOut as a whole down to the separate
 * steps for a direct throw and for a throw to the cut-off man. The fixture first books the
 * batter's out, because the tag-up may later rewrite that at bat as a sacrifice. Tests that enter
 * at a step must set the lead base, the trailing base and the chances that the earlier steps would
 * have settled. The results are read from the bases, runs, outs and errors, and from the cell,
 * where the order of the notes matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/credits/at_bat_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/runners/runner_advance.h"
#include "engine/runners/tag_up_steps.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "narration/phrases/phrase_draw.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "support/draws/pinned_draws.h"
#include "support/recording/recording_coach.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

// A fly out caught by the right fielder, the visitors batting, a person
// managing both sides; the runners stood on their bases when the pitch began.
class TagUpTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().Play.Result = game::ResultCode::FlyOut;
    game::Game().Play.FielderPosition = 9;
    game::Game().Play.HitLocation = 9;
    game::Game().Play.HitDepthDetail = game::BallDepth::Medium;
    Player(2, 9).LastName = "Rightie";
    game::Game().PlayWithoutScreen = true;
  }

  // Order matters: the runners are placed first and copied as the men who began the play, then the
  // at bat is credited from the finished result. The cell starts as "F9 " even in tests that move
  // the catch to another fielder.
  void Runners(game::BaseState bases) {
    PutRunners(bases);
    for (int base = 1; base <= 3; ++base) game::Game().Scoring.RunnerPlayerSlots[base] = Counts().RunnerOnBase[base];
    *game::CurrentBatterCell() = std::string_view("F9 ");
    CreditAtBat();
    // The catch is counted by hand. An out made on a runner later comes on top of it.
    ++Counts().Outs;
  }

  static int RunnersOn() {
    int count = 0;
    for (int base = 1; base <= 3; ++base) count += Counts().RunnerOnBase[base] != 0 ? 1 : 0;
    return count;
  }
};

TEST_F(TagUpTest, ADeepFlyToRightSendsTheRunnerOnSecondWithoutAQuestion) {
  for (const game::BallDepth depth : {game::BallDepth::LongPlus, game::BallDepth::LongPlusPlus}) {
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
      SetUp();
      game::Game().Play.HitDepthDetail = depth;
      Runners(game::BaseState::Second);
      // This coach would hold the runner, so his reaching third shows that he was sent without
      // being asked about.
      test::RecordingCoach coach(false);
      store::SeedRandom(seed);
      ContinueFlyOut();
      EXPECT_TRUE(coach.questions.empty()) << seed;
      EXPECT_EQ(Counts().RunnerOnBase[3], 5) << seed;
      EXPECT_EQ(Cell(), "F9,23 ") << seed;
      EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
    }
  }
}

TEST_F(TagUpTest, LateAndTiedAtHomeTheDefenceAlwaysThrowsHomeAndNeverThrowsItAway) {
  int sent = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SetUp();
    HomeBats();
    // Odd seeds play the tenth inning and even seeds the ninth, so the rule is tried in extra
    // innings too.
    Counts().Inning = 9 + static_cast<int>(seed % 2);
    Runners(game::BaseState::FirstThird);
    // Every throw would go wild if the outfielder's throw were tested.
    game::Game().ForcedResult.Visible = true;
    game::Game().ForcedResult.ForcedErrorChecked = true;
    game::Game().PlayWithoutScreen = false;
    test::RecordingCoach coach(true);
    store::SeedRandom(seed);
    ContinueFlyOut();
    // Slot 6 is the man who began on third. If he is still there nobody ran, and there is no throw
    // to judge.
    if (Counts().RunnerOnBase[3] == 6) continue;  // held
    ++sent;
    for (const std::string& q : coach.questions) EXPECT_NE(q, "Throw home?") << "the throw needs no question";
    EXPECT_TRUE(game::Game().Play.Advance.ThrowDecision) << seed;
    // The home side bats, so the visitors are in the field and an error would be charged to side
    // 1.
    EXPECT_EQ(Counts().TeamErrors[1], 0) << seed;
    EXPECT_EQ(Cell().find(",E"), std::string_view::npos) << Cell();
  }
  // Held runners are skipped, so this makes sure that enough seeds really had a throw home.
  EXPECT_GT(sent, 10);
}

TEST_F(TagUpTest, TheTrailingRunnerCutDownStillLeavesTheRunAndTheSacrificeFly) {
  game::Game().Play.FielderPosition = 8;
  game::Game().Play.HitLocation = 8;
  Runners(game::BaseState::FirstThird);
  game::Game().Play.DecisionBase = 3;
  game::Game().Play.Advance.TrailingBase = 1;
  game::Game().Play.Advance.SafeChance = {1, 50, 95};
  // The lead runner scores before the cut-off step. His run has to stand although the trailing
  // runner is then put out.
  ScoreRunnerFrom(3);
  // The cut-off man throws, the pitcher does not cut it off, the runner is out.
  test::PinnedDraws draws({{3, 2}, {100, 50}});
  ResolveTagUpCutoff();
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  // One out is the catch and the second is the runner from first.
  EXPECT_EQ(Counts().Outs, 2);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  // 864 is the path of the ball: centre fielder, shortstop, second baseman. The sacrifice mark
  // follows because the run counted.
  EXPECT_EQ(Cell(), "F9/864/SF ");
  for (int set = 2; set <= 3; ++set) {
    // The at bat charged for the fly out is taken back, and the sacrifice fly stands in its place.
    EXPECT_EQ(Player(1, kBatter).Batting(set, 2).AB, 0);
    EXPECT_EQ(Player(1, kBatter).Batting(set, 2).SF, 1);
  }
  // All three men on the path share the double play, while the assists go to 8 and 6 and the
  // putout to 4, who ended it.
  for (const int position : {8, 6, 4}) EXPECT_EQ(Player(2, position).Fielding(position, 2).DP, 1) << position;
  EXPECT_EQ(Player(2, 4).Fielding(4, 2).PO, 1);
  EXPECT_EQ(Player(2, 8).Fielding(8, 2).A, 1);
  EXPECT_EQ(Player(2, 6).Fielding(6, 2).A, 1);
  EXPECT_EQ(Counts().TeamDoublePlays[2], 1);
}

TEST_F(TagUpTest, TheSacrificeOfATagUpFollowsTheBattingTeamsEra) {
  struct Case {
    int season;
    int lead;  // the runner who tags up
    std::string_view cell;
    bool pending;
  };
  // 1928 marks a sacrifice even for a move from second to third and leaves it pending. 1960 needs
  // a run, and 1945 gives none even when the runner scores.
  const Case cases[] = {
      {1928, 2, "F9,23/SH ", true},  // the runner from second takes third, nobody scores
      {1960, 2, "F9,23 ", false},
      {1960, 3, "F9,3H/SF ", false},
      {1945, 3, "F9,3H ", false},
  };
  for (const Case& k : cases) {
    SetUp();
    store::Teams(kVisitors).Season = static_cast<std::int16_t>(k.season);
    Runners(k.lead == 2 ? game::BaseState::Second : game::BaseState::Third);
    game::Game().Play.DecisionBase = k.lead;
    // All three bases get the same certain chance, so the table can change the lead runner without
    // changing the outcome.
    game::Game().Play.Advance.SafeChance = {100, 100, 100};
    // Safe, no wild throw, no appeal, the assist pace left alone.
    test::PinnedDraws draws({{100, 1}, {1000, 1000}, {500, 2}, {3, 2}});
    ResolveTagUpThrow();
    EXPECT_EQ(Counts().RunnerOnBase[k.lead], 0) << k.season;
    EXPECT_EQ(Cell(), k.cell) << k.season;
    EXPECT_EQ(game::Game().Scoring.SacrificePending, k.pending) << k.season;
  }
}

TEST_F(TagUpTest, ARunScoredOnTheThrowHomeIsNotedOnceWhateverTheCall) {
  bool easy = false;
  bool other = false;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    SetUp();
    store::Teams(kVisitors).Season = 1960;
    Runners(game::BaseState::Third);
    game::Game().Play.DecisionBase = 3;
    // Even seeds use 60 and odd seeds 95, to get both close plays at the plate and easy runs among
    // the 30 seeds.
    const int chance = seed % 2 == 0 ? 60 : 95;
    game::Game().Play.Advance.SafeChance = {chance, chance, chance};
    store::SeedRandom(seed);
    ResolveTagUpThrow();
    // A runner thrown out leaves no run to note, so that seed says nothing here.
    if (Counts().TeamRuns[1] == 0) continue;
    (game::Game().Play.BaseCall == game::PlayAtBaseCall::Easy ? easy : other) = true;
    EXPECT_EQ(Cell(), "F9,3H/SF ") << seed;
  }
  EXPECT_TRUE(easy && other) << "both an easy run and a play at the plate";
}

TEST_F(TagUpTest, ARunScoredOnAWildThrowHomeIsNotedBeforeTheTrailersMoveAndTheError) {
  store::Teams(kVisitors).Season = 1960;
  Runners(game::BaseState::FirstThird);
  game::Game().Play.DecisionBase = 3;
  game::Game().Play.Advance.TrailingBase = 1;
  game::Game().Play.Advance.SafeChance = {50, 50, 50};
  store::SeedRandom(4);
  // Only draws from 1000 are pinned; the seed above supplies the others.
  test::PinnedDraws draws(std::map<int, int>{{1000, 1}});  // the throw goes wild
  ResolveTagUpThrow();
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(Counts().TeamErrors[2], 1);
  // The notes keep the order of the play: the run with its sacrifice, the trailing runner's move
  // to second, then the right fielder's error.
  EXPECT_EQ(Cell(), "F9,3H/SF,12,E9 ");
}

TEST_F(TagUpTest, AfterAWalkOffTheHeldUpRunnerIsToldByHisOwnNameAndMove) {
  game::Game().Play.HitDepthDetail = game::BallDepth::LongPlus;
  Runners(game::BaseState::Second);
  game::Game().Scoring.WalkOffFlag = true;
  test::RecordingCoach coach(false);
  store::SeedRandom(3);
  // With a line already present, the runner's line has to be added after it, and the check reads
  // the last line.
  game::AddPlayLine({"a line built before"});
  ContinueFlyOut();
  const std::string told = "Twoman " + std::string(narration::Phrase(399));
  // The phrase may carry blanks at its ends, so the expected text is trimmed before comparing.
  EXPECT_EQ(game::PlayLineText(game::Game().Play.PlayLineCount), game::TrimmedText(told));
}

TEST_F(TagUpTest, EveryRunnerEndsOnABaseScoredOrOutWhateverTheAnswers) {
  const game::BaseState situations[] = {game::BaseState::First,      game::BaseState::Second,      game::BaseState::Third, game::BaseState::FirstSecond,
                                  game::BaseState::FirstThird, game::BaseState::SecondThird, game::BaseState::Loaded};
  const game::BallDepth depths[] = {game::BallDepth::Short, game::BallDepth::Medium, game::BallDepth::Long, game::BallDepth::LongPlus};
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    SetUp();
    // The seed picks everything. Seed 100 gives a short fly (100 % 4 = 0) to centre (25 % 3 = 1),
    // a man on second (8 % 7 = 1), one out (100 % 3) and a coach who says yes.
    game::Game().Play.HitDepthDetail = depths[seed % 4];
    game::Game().Play.FielderPosition = 7 + static_cast<int>(seed / 4 % 3);
    game::Game().Play.HitLocation = game::Game().Play.FielderPosition;
    const game::BaseState bases = situations[seed / 12 % 7];
    Runners(bases);
    // This replaces the out counted in Runners, so the phase starts with 0, 1 or 2 outs.
    Counts().Outs = static_cast<int>(seed % 3);
    for (int position = 1; position <= 9; ++position) Player(1, position).BaseRun = static_cast<std::uint8_t>(seed % 11);
    // The batter is already out and not among these; only the men on base have to be accounted for
    // afterwards.
    const int before = RunnersOn();
    const int outsBefore = Counts().Outs;
    test::RecordingCoach coach(seed % 2 == 0);
    store::SeedRandom(seed);
    ContinueFlyOut();
    EXPECT_EQ(RunnersOn() + Counts().TeamRuns[1] + Counts().Outs - outsBefore, before) << seed;
    for (int base = 1; base <= 3; ++base) {
      for (int other = base + 1; other <= 3; ++other) {
        if (Counts().RunnerOnBase[base] != 0) {
          EXPECT_NE(Counts().RunnerOnBase[base], Counts().RunnerOnBase[other]);
        }
      }
    }
    // A trailing runner announced going was moved or played on.
    const int trailing = game::Game().Play.Advance.TrailingBase;
    for (const std::string& q : coach.questions) {
      if (q.starts_with("Cut throw")) {
        // The man who began on base b has slot b + 3, so trailing + 3 still standing there would
        // mean he was announced as going and then forgotten.
        EXPECT_NE(Counts().RunnerOnBase[trailing], trailing + 3) << seed;
      }
    }
    EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
    EXPECT_EQ(game::Game().Play.ActiveContinuation, game::ContinuationCode::FlyOutContinue);
  }
}

}  // namespace
}  // namespace zephra::engine
