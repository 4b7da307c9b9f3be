/*
 * Plays singles from the draw for the kind of hit through to the runners' final bases, and checks
 * the cell, the bases, the box lines and the narration against each other. PlaySingle sets the
 * outs, opens a fresh play and resolves it; runs, hits and the end of the game carry over, so a
 * sweep that depends on them clears them itself. Scripted draws pin down one branch, while sweeps
 * over seeds either search for one or hold a rule over many plays. The last tests enter the play
 * by hand, with the final bases given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/hits/hit_resolvers.h"
#include "engine/hits/runner_caught_off.h"
#include "engine/hits/single_steps.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "narration/phrase_builders.h"
#include "narration/state.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

class SingleTest : public test::BallInPlayTest {
 protected:
  // Tests that call a single step without PlaySingle still need the play to be marked as a single.
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().Play.Result = game::ResultCode::Single;
  }

  // A single in a fresh play from the given situation, its draws seeded.
  void PlaySingle(std::uint64_t seed, game::BaseState bases, int outs = 0) {
    // Both out counts get the same start, so the outs a play makes can be read as the difference
    // from it.
    Counts().Outs = outs;
    Counts().OutsAfterPlay = outs;
    FreshPlay(game::ResultCode::Single, bases, seed);
    ResolveSingle();
  }
};

TEST_F(SingleTest, TheKindOfHitComesFromADrawOf1000) {
  struct Case {
    int draw;
    game::BattedBall kind;
  };
  // The cases sit on the edges: 310 is the last grounder and 311 the first bloop, 550 the last
  // bloop and 551 the first liner. Draw 4 is missing because it gives the high hop, which the next
  // test covers.
  const Case cases[] = {{1, game::BattedBall::Pop},       {3, game::BattedBall::Pop},       {5, game::BattedBall::Grounder},
                        {310, game::BattedBall::Grounder}, {311, game::BattedBall::Bloop},   {550, game::BattedBall::Bloop},
                        {551, game::BattedBall::Liner},    {1000, game::BattedBall::Liner}};
  Counts().Outs = 2;
  Counts().BaseSituation = game::BaseState::First;
  for (const Case& c : cases) {
    test::ScriptedDraws draws;
    draws.Int(1000, c.draw).Int(500, 2);
    EXPECT_EQ(DrawSingleKind(), c.kind) << c.draw;
  }
}

TEST_F(SingleTest, TheHighHopBecomesALinerForASlowBatterNineTimesInTen) {
  Counts().Outs = 2;
  Counts().BaseSituation = game::BaseState::First;
  Player(1, kBatter).BaseRun = 5;
  struct Case {
    int tenth;
    int four;
    game::BattedBall kind;
  };
  // A 9 followed by a 3 turns the hop into a liner, while a 9 followed by a 2 keeps it. A 10 keeps
  // it at once.
  const Case cases[] = {{9, 3, game::BattedBall::Liner}, {10, 0, game::BattedBall::HighHop}, {9, 2, game::BattedBall::HighHop}};
  for (const Case& c : cases) {
    test::ScriptedDraws draws;
    draws.Int(1000, 4).Int(10, c.tenth);
    // A 0 in the table means that the draw of 4 is not taken in that case, so none is scripted.
    if (c.four != 0) draws.Int(4, c.four);
    draws.Int(500, 2);
    EXPECT_EQ(DrawSingleKind(), c.kind) << c.tenth << " " << c.four;
  }
}

TEST_F(SingleTest, TheOutfieldErrorChanceNeverFallsBelowFiveIn10000) {
  game::Game().Play.FielderPosition = 8;
  store::FieldingTables().FieldingPctByPosition(2, 8)[8] = 1;
  // A perfect fielding percentage would leave no errors at all; the floor of 5 remains.
  EXPECT_DOUBLE_EQ(OutfieldErrorChance(), 5);
  // The forced-result panel with "+E" unchecked leaves the least chance.
  game::Game().ForcedResult.Visible = true;
  store::FieldingTables().FieldingPctByPosition(2, 8)[8] = 0.9;
  // The percentage is now 0.9, yet the panel overrides it and the floor is what is left.
  EXPECT_DOUBLE_EQ(OutfieldErrorChance(), 5);
  game::Game().ForcedResult.ForcedErrorChecked = true;
  // On a scale of 10000 this makes the error certain.
  EXPECT_DOUBLE_EQ(OutfieldErrorChance(), 10000);
  // Without the screen the panel counts for nothing: capped at 1000 x 0.8.
  game::Game().PlayWithoutScreen = true;
  EXPECT_DOUBLE_EQ(OutfieldErrorChance(), 800);
}

TEST_F(SingleTest, AnEraWithoutErrorsLeavesTheChanceAsItIs) {
  game::Game().Play.FielderPosition = 9;
  store::FieldingTables().FieldingPctByPosition(2, 9)[9] = 0.99;
  // The chance is taken with the era table as it stands, then with a blank record, then with
  // GameEra at 1. All three must match, so a blank record may not scale the chance down to
  // nothing.
  const double modern = OutfieldErrorChance();
  store::EraTable(1, kSeason) = store::EraRecord{};
  EXPECT_DOUBLE_EQ(OutfieldErrorChance(), modern);
  game::Game().GameEra = 1;
  EXPECT_DOUBLE_EQ(OutfieldErrorChance(), modern);
}

TEST_F(SingleTest, WithTwoOutsAndARunnerOnSecondALineDriveSingleHasNoOutfieldError) {
  game::Game().ForcedResult.Visible = true;
  // With the error forced, a line drive without one shows the rule at work and not a lucky draw.
  game::Game().ForcedResult.ForcedErrorChecked = true;
  int errors = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    PlaySingle(seed, game::BaseState::Second, 2);
    if (game::Game().Play.BattedBallType == game::BattedBall::Liner) {
      EXPECT_FALSE(game::Game().Play.OutfieldErrorFlag) << seed;
    }
    if (game::Game().Play.OutfieldErrorFlag) ++errors;
    // PlaySingle does not clear runs, so they would pile up over the seeds.
    Counts().TeamRuns = {};
  }
  EXPECT_GT(errors, 0);  // other kinds still err with the box checked
}

TEST_F(SingleTest, AForcedOutfieldErrorIsWrittenAfterTheHitSymbol) {
  game::Game().ForcedResult.Visible = true;
  game::Game().ForcedResult.ForcedErrorChecked = true;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    PlaySingle(seed, game::BaseState::Empty);
    if (!game::Game().Play.OutfieldErrorFlag) continue;
    // For the center fielder this is "S+e8,B2 ": the hit, the error with his position, the batter
    // on second and the closing blank.
    const std::string expected = "S+e" + std::to_string(game::Game().Play.FielderPosition) + ",B2 ";
    EXPECT_EQ(Cell(), expected) << seed;
    EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
    EXPECT_EQ(Counts().TeamErrors[2], 1);
    return;
  }
  // Reached only when no seed gave an error, since the first one found returns from the test.
  FAIL() << "no outfield error in 200 singles with the box checked";
}

TEST_F(SingleTest, ARunnerOnSecondTakesThirdOnAPlainSingle) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    PlaySingle(seed, game::BaseState::Second);
    // Extra bases and errors change where the runner stops, so only a single without either is
    // checked.
    if (game::Game().Play.Single.RunnersExtraBase || game::Game().Play.OutfieldErrorFlag) continue;
    // "23" says that the runner on second went to third. Only the first five characters are
    // compared, so more may follow.
    EXPECT_EQ(Cell().substr(0, 5), "S,23 ") << seed;
    EXPECT_EQ(Counts().RunnerOnBase[3], 5);
    EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
    return;
  }
  FAIL() << "no plain single in 200";
}

TEST_F(SingleTest, AGameEndingRunStopsTheSingle) {
  HomeBats();
  Counts().Inning = 9;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    // The previous seed ended the game with its run; both must be undone for the next single to
    // end it afresh.
    game::Game().GameOver = false;
    Counts().TeamRuns = {};
    PutRunners(game::BaseState::FirstThird);
    PlaySingle(seed, game::BaseState::FirstThird);
    ASSERT_TRUE(game::Game().GameOver);
    // The run is told last; the runner from first and the batter stay put.
    EXPECT_EQ(Cell(), "S,3H ") << seed;
    // Runner 4 is the one who started on first. Had the single gone on after the run, the batter
    // would stand there instead.
    EXPECT_EQ(Counts().RunnerOnBase[1], 4) << seed;
    EXPECT_EQ(Counts().RunnerOnBase[2], 0) << seed;
    EXPECT_EQ(game::Game().Play.Cues.PlayRunScoredFlags[game::Game().Play.PlayLineCount], 1) << seed;
    EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
  }
}

TEST_F(SingleTest, TheHomeSidesBatterNeverStretchesASingleInTheNinthOrLater) {
  HomeBats();
  Counts().Inning = 9;
  Counts().TeamRuns[1] = 5;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    PlaySingle(seed, game::BaseState::Empty);
    // Only the stretch is ruled out; another continuation would not fail here.
    EXPECT_NE(game::Game().Play.Continuation, game::ContinuationCode::StretchSingle) << seed;
  }
}

TEST_F(SingleTest, ASingleWithTheBasesEmptyLeavesNoContinuationUnlessAStretch) {
  int stretches = 0;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    PlaySingle(seed, game::BaseState::Empty);
    const game::ContinuationCode code = game::Game().Play.Continuation;
    EXPECT_TRUE(code == game::ContinuationCode::None || code == game::ContinuationCode::StretchSingle) << seed;
    if (code == game::ContinuationCode::StretchSingle) {
      ++stretches;
      // With the screen in play the stretch is left waiting, not run inside the single.
      EXPECT_TRUE(game::Game().Play.ContinuationPending);
      // The batter takes a look at second before he goes.
      int looks = 0;
      for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
        const std::string_view text = game::PlayLineText(line);
        // The look has four wordings, and each matching line adds 1. The total must be exactly 1,
        // so a look told twice fails as well.
        looks += text.ends_with("look at second") || text.ends_with("look at 2nd") || text.ends_with("look at two") ||
                 text.ends_with("looks at two");
      }
      EXPECT_EQ(looks, 1) << seed;
    }
  }
  // Without a single stretch the checks on it would never have run.
  EXPECT_GT(stretches, 0);
}

TEST_F(SingleTest, WithoutTheScreenTheContinuationRunsInsideTheSingle) {
  game::Game().PlayWithoutScreen = true;
  int ran = 0;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    PlaySingle(seed, game::BaseState::Second);
    // After it has run inside the single, the pending flag is still set, the code has moved to
    // ActiveContinuation and Continuation is back at None.
    if (game::Game().Play.ContinuationPending) {
      ++ran;
      EXPECT_NE(game::Game().Play.ActiveContinuation, game::ContinuationCode::None) << seed;
      EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None) << seed;
    }
  }
  EXPECT_GT(ran, 0);
}

// Every single, from every base situation and out count, keeps each runner:
// the runners before it and the batter are on base, scored or out after it.
TEST_F(SingleTest, SinglesLoseNoRunnerAndKeepTheirLinesInTheField) {
  for (int state = 0; state < 8; ++state) {
    for (int outs = 0; outs <= 2; ++outs) {
      for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Any of these left over from the play before would spoil the count of runners below or
        // stop the next single early.
        game::Game().GameOver = false;
        Counts().TeamRuns = {};
        Counts().InningRuns = {};
        const game::BaseState bases = static_cast<game::BaseState>(state);
        // The state is at most 7 and the step is 31, so no two pairs of seed and state give the
        // same number: seed 2 with state 3 gives 65.
        PlaySingle(seed * 31 + static_cast<std::uint64_t>(state), bases, outs);
        int onBase = 0;
        for (int base = 1; base <= 3; ++base) onBase += Counts().RunnerOnBase[base] != 0 ? 1 : 0;
        // With runners on first and third there are 3 men to account for. If one scores and two
        // are on base with no new out, that is 2 + 1 + 0 = 3.
        const int accounted = onBase + Counts().TeamRuns[1] + (Counts().Outs - outs);
        EXPECT_EQ(accounted, game::RunnerCount(bases) + 1) << "bases " << state << " outs " << outs << " seed " << seed;
        const std::string_view cell = Cell();
        // A batter who is caught off first and takes second has his single rewritten as a double,
        // so D is allowed too.
        EXPECT_TRUE(cell.starts_with("S") || cell.starts_with("D")) << cell;
        EXPECT_LE(game::Game().Play.PlayLineCount, game::kPlayLineCapacity);
      }
    }
  }
}

// Compares the whole line, so a text that is only part of a line does not match. Lines are
// numbered from 1.
bool HasLine(std::string_view text) {
  for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
    if (game::PlayLineText(line) == text) return true;
  }
  return false;
}

TEST_F(SingleTest, AThirdHitMakesTheTickerTheFirstOneLateBreaksTheNoHitterAndTheCycleIsCalled) {
  // All ten variants get the same text, so the check holds whichever one is drawn.
  for (int variant = 1; variant <= 10; ++variant) {
    narration::Phrases().Table.Set(361, variant, "there goes the no-hitter");
  }
  Counts().Inning = 9;
  store::BattingStatLine& line = Player(1, kBatter).Batting(3, 2);
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    // Set again at each seed, because the single before has already been added. 3 for 3 becomes
    // the "4/4" of the ticker, and with a double, a triple and a home run on the line, only the
    // single is missing for the cycle.
    line.AB = 3;
    line.H = 3;
    line.Doubles = line.Triples = line.HR = 1;
    // No hits so far, so this single in the ninth is the one that breaks the no-hitter.
    Counts().TeamHits = {};
    game::Game().Records.HighlightWorthy = false;
    PlaySingle(seed, game::BaseState::Empty);
    EXPECT_EQ(game::Game().Runs.TickerBatterText, "Slugger 4/4");
    EXPECT_TRUE(HasLine("there goes the no-hitter")) << seed;
    EXPECT_TRUE(game::Game().Records.HighlightWorthy);
    // The cycle is looked for only after a single that leaves nothing to continue; other seeds are
    // passed over.
    if (game::Game().Play.Continuation != game::ContinuationCode::None) continue;
    EXPECT_TRUE(HasLine("Slugger has just hit for the cycle!")) << seed;
    return;
  }
  FAIL() << "every single left a continuation";
}

TEST_F(SingleTest, ARunnerCaughtOffThirdWhoScoresIsNotedWithALowerCaseH) {
  PutRunners(game::BaseState::FirstThird);
  // The bases are set as they stand after the single: the batter takes the place of the runner on
  // first, and third is still occupied.
  Counts().RunnerOnBase[1] = kBatter;
  game::Game().Scoring.RunnerPlayerSlots[1] = 0;
  game::Game().Play.FielderPosition = 8;
  game::Game().Play.Single.RelayThrowPosition = 6;
  *game::CurrentBatterCell() = std::string_view("S ");
  game::AddPlayLine({"Average fires it back in"});
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    draws.Int(2, 2).Int(4, 2);  // early in the game; no draw of 1 in 4
    draws.Int(10, 1);           // the runner on third
    draws.Int(8, 1);            // the mishap
    draws.Int(20, 5);           // caught off
    draws.Int(4, 2).Int(3, 1).Int(4, 1);  // back safe, then on to the plate
    ResolveRunnerCaughtOff();
  }
  EXPECT_TRUE(game::Game().Play.Single.RunnerMishapEnded);
  // The small h marks a run scored after being caught off; a run on the hit itself is written
  // "3H".
  EXPECT_EQ(Cell(), "S,3h ");
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(Counts().RunnerOnBase[3], 0);
  EXPECT_EQ(game::PlayLineText(game::Game().Play.PlayLineCount), "Threeman is safe!");
}

TEST_F(SingleTest, ABatterCaughtOffFirstWhoTakesSecondHasDoubled) {
  ClearRunners();
  PutRunner(1, kBatter);
  Counts().BaseSituation = game::BaseState::First;
  game::Game().Play.FielderPosition = 9;
  game::Game().Play.BattedBallType = game::BattedBall::Liner;
  game::Game().Play.Single.RelayThrowPosition = 4;
  game::Game().Play.Single.HitLocationText = "to right";
  *game::CurrentBatterCell() = std::string_view("S ");
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    // The first two and the last three draws are answered as in the test above. Third base is
    // empty, so no draw of 10 for a runner there is scripted.
    draws.Int(2, 2).Int(4, 2).Int(350, 1).Int(20, 1).Int(4, 2).Int(3, 1).Int(4, 1);
    ResolveRunnerCaughtOff();
  }
  // The S is replaced, not added to, so the cell shows one hit.
  EXPECT_EQ(Cell(), "D ");
  EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
  // The sentence is written anew as a double, still with the kind of hit and the HitLocationText
  // of the single.
  EXPECT_EQ(game::Game().Scoring.PlayDescription, "Slugger lined a double to right");
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).Doubles, 1);
  EXPECT_EQ(Player(2, kPitcher).Against(2, 2).Doubles, 1);
}

TEST_F(SingleTest, WithTheThirdBasemanAsRelayManNobodyIsCaughtOffThird) {
  PutRunners(game::BaseState::FirstThird);
  Counts().RunnerOnBase[1] = kBatter;
  game::Game().Play.FielderPosition = 7;
  // The relay man is the third baseman himself. The draw of 10 gets the same 1 as in the earlier
  // test with a runner on third, and still no mishap follows.
  game::Game().Play.Single.RelayThrowPosition = 5;
  test::ScriptedDraws draws;
  draws.Int(2, 2).Int(4, 2).Int(10, 1);
  ResolveRunnerCaughtOff();
  EXPECT_FALSE(game::Game().Play.Single.RunnerMishapEnded);
}

TEST_F(SingleTest, AnEnteredSingleMovesEachRunnerToHisFinalBase) {
  game::Game().Manual.ManualEntryOn = true;
  game::Game().Play.BatterNameText = "Slugger";
  PutRunners(game::BaseState::FirstThird);
  // Entry 0 is the batter and the others go by the base a runner started from. A 4 means he
  // scored, and a negative base means he was out there, so -3 is out at third.
  game::Game().Manual.ManualRunnerFinalBase[0] = 1;
  game::Game().Manual.ManualRunnerFinalBase[1] = -3;
  game::Game().Manual.ManualRunnerFinalBase[3] = 4;
  // Right fielder to third baseman: 9 gets the assist and 5 the putout, as checked below.
  game::Game().Manual.MePutoutList[1] = std::string_view("95");
  narration::Names().OrdinalTexts[3] = "3rd";
  game::Game().Credits.LastCreditedBatter = 0;
  ResolveSingle();
  // The run's own note follows the entered outs.
  EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().starts_with("Slugger singled, Oneman out at 3rd"))
      << game::Game().Scoring.PlayDescription.View();
  EXPECT_EQ(Cell(), "S,3H,95 ");
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Counts().RunnerOnBase[3], 0);
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(Player(2, 5).Fielding(5, 3).PO, 1);
  EXPECT_EQ(Player(2, 9).Fielding(9, 3).A, 1);
  // The batter is told first, then the run, then the out, although the out was the runner from
  // first.
  EXPECT_EQ(game::PlayLineText(1), "Slugger singled");
  EXPECT_EQ(game::PlayLineText(2), "Threeman scored");
  EXPECT_EQ(game::PlayLineText(3), "Oneman out at 3rd");
}

TEST_F(SingleTest, AnEnteredRunWithAnErrorMovesBeyondHomeWithoutOverwriting) {
  game::Game().Manual.ManualEntryOn = true;
  game::Game().Manual.ManualErrorTotal = 1;
  game::Game().Manual.ManualFielderCredits[8] = 1;
  PutRunners(game::BaseState::SecondThird);
  // Position 5 lies beyond home. A runner who scores now has to go to a free position past it, or
  // this one would be lost.
  PutRunner(5, 9, 1);  // a runner kept from earlier in the inning
  Counts().RunnerMisplayBases[3] = 1;
  Counts().RunnerMisplayBases[2] = 1;
  game::Game().Manual.ManualRunnerFinalBase[0] = 1;
  game::Game().Manual.ManualRunnerFinalBase[2] = 4;
  game::Game().Manual.ManualRunnerFinalBase[3] = 4;
  ResolveSingle();
  // Position 4 is only a stop on the way and must be empty when the play is over.
  EXPECT_EQ(Counts().RunnerOnBase[4], 0);
  std::vector<int> kept;
  for (int position = 5; position <= game::kLastRunnerPosition; ++position) {
    if (Counts().RunnerOnBase[position] != 0) kept.push_back(Counts().RunnerOnBase[position]);
  }
  // Sorted because only who was kept matters, not at which position: the two who scored now, 5 and
  // 6, and the earlier 9.
  std::ranges::sort(kept);
  EXPECT_EQ(kept, (std::vector<int>{5, 6, 9}));
  // The runner from third is written before the one from second, and the error of position 8 is
  // attached at the end.
  EXPECT_EQ(Cell(), "S,3H,2H+e8 ");
}

}  // namespace
}  // namespace zephra::engine
