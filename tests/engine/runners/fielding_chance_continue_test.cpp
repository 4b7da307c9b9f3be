/*
 * Settles balls that may or may not be fielded: a liner the centre fielder can dive for and a
 * grounder the shortstop can risk a throw on. Liner and Grounder start a fresh play and credit the
 * at-bat; the continue step then works out an out chance, asks the manager and turns the play into
 * an out, a hit or an error. The catch and hit steps are also called directly, with the result set
 * by hand. Overrides of the play's location, calls or outs have to follow Liner or Grounder, which
 * write those fields themselves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/credits/at_bat_credits.h"
#include "engine/runners/outfield_chance_steps.h"
#include "engine/runners/runner_advance.h"
#include "game/helpers/marker_spots.h"
#include "game/parts/lines/play_lines.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "support/draws/pinned_draws.h"
#include "support/recording/recording_coach.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

// A liner to centre or a weak grounder to short, the visitors batting, a
// person managing both sides.
class FieldingChanceContinueTest : public test::BallInPlayTest {
 protected:
  // The two names appear in the questions and play lines that the tests compare, so they must be
  // set before a play starts.
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().PlayWithoutScreen = true;
    Player(2, 8).LastName = "Centerman";
    Player(2, 6).LastName = "Shortstop";
  }

  // The result begins as a line out, and the chance result marks it as undecided; a ball that
  // drops changes the result later. The at-bat is credited last, once the play is filled in.
  void Liner(game::BaseState bases, int location) {
    FreshPlay(game::ResultCode::LineOut, bases, 1);
    Counts().Outs = 0;
    game::Game().Play.ChanceResult = game::ResultCode::OutfieldChance;
    game::Game().Play.FielderPosition = 8;
    game::Game().Play.HitLocation = location;
    CreditAtBat();
  }

  // Leaves the fielder and the location both at short. A test that wants the ball elsewhere
  // changes the location afterwards, and the shortstop remains the fielder.
  void Grounder(game::BaseState bases) {
    FreshPlay(game::ResultCode::GroundBall, bases, 1);
    Counts().Outs = 0;
    game::Game().Play.ChanceResult = game::ResultCode::InfieldChance;
    game::Game().Play.FielderPosition = 6;
    game::Game().Play.HitLocation = 6;
    CreditAtBat();
  }
};

TEST_F(FieldingChanceContinueTest, TheOutChancesStayWithinTheirBounds) {
  for (const int range : {0, 1, 5, 9, 10}) {
    Player(2, 8).Range[8] = static_cast<std::uint8_t>(range);
    Player(2, 6).Range[6] = static_cast<std::uint8_t>(range);
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
      // Grounder leaves the fielder at 6, so he has to be set back to the centre fielder before
      // each dive chance.
      game::Game().Play.FielderPosition = 8;
      store::SeedRandom(seed);
      const int dive = OutfieldDiveChance();
      EXPECT_GE(dive, 5);
      EXPECT_LE(dive, 95);
      Grounder(game::BaseState::Empty);
      test::RecordingCoach coach(true);
      // Seeding again gives the infield chance the same stream of draws that the dive chance had,
      // whatever Grounder used up in between.
      store::SeedRandom(seed);
      ContinueInfieldChance();
      EXPECT_GE(game::Game().Play.Advance.OutChance, 1);
      // A risky infield play is held to 39 at most, far below the 95 that a dive may reach.
      EXPECT_LE(game::Game().Play.Advance.OutChance, 39);
    }
  }
}

// The risky play's label tells where the ball went with its own words, each
// of which leads with its preposition: no "grounded to to the catcher".
TEST_F(FieldingChanceContinueTest, TheRiskyPlaysLabelSaysWhereTheGrounderWentOnce) {
  const struct {
    int location;
    const char* words;
  } places[] = {{2, " grounded to the catcher"},
                {6, " grounded to short"},
                {30, " grounded down the first base line"},
                {64, " grounded behind second"}};
  for (const auto& p : places) {
    Grounder(game::BaseState::Empty);
    game::Game().Play.HitLocation = p.location;
    test::RecordingCoach coach(true);
    ContinueInfieldChance();
    const std::string label(game::Game().Records.HitLabelText.View());
    // Only the ending is compared, so the start of the label is free to vary.
    EXPECT_TRUE(label.ends_with(p.words)) << label;
    EXPECT_EQ(label.find(" to to "), std::string::npos) << label;
  }
}

TEST_F(FieldingChanceContinueTest, AHumanIsAskedWithTheOutChance) {
  // This league rule is what the test sets to have the percentage included in the question.
  store::League().LeagueRules.ShowRunnerSuccess = 1;
  Liner(game::BaseState::Empty, 8);
  test::RecordingCoach coach(false);
  ContinueOutfieldChance();
  ASSERT_EQ(coach.questions.size(), 1u);
  // The expected text is built from the stored chance, so the test holds for whatever chance the
  // draws produce.
  const std::string expected = "Centerman dive? Out chance " + std::to_string(game::Game().Play.Advance.OutChance) + "%.";
  EXPECT_EQ(coach.questions[0], expected);
}

TEST_F(FieldingChanceContinueTest, ABallRightAtTheFielderWhoDoesNotDiveIsASingle) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    SetUp();
    Liner(game::BaseState::Empty, 8);
    // The coach answers no, so the dive is refused; over all the seeds that must lead to a single
    // and never to a catch or extra bases.
    test::RecordingCoach coach(false);
    store::SeedRandom(seed);
    ContinueOutfieldChance();
    EXPECT_EQ(game::Game().Play.Result, game::ResultCode::Single) << seed;
    EXPECT_EQ(Cell(), "S ");
    EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
    EXPECT_EQ(Counts().TeamHits[1], 1);
    // The at-bat credited at the start of the play must not be counted again when the liner turns
    // into a hit.
    EXPECT_EQ(Player(1, kBatter).Batting(2, 2).AB, 1);
  }
}

TEST_F(FieldingChanceContinueTest, TheThrowThatDoublesARunnerOffEndsBesideTheBaseLikeEveryThrow) {
  // Caught down the right-field line with a runner on first: the throw
  // goes to the first baseman, whose glove waits just left of the bag.
  Liner(game::BaseState::First, 90);
  // The bag gets a spot of known coordinates so that the end of the throw can be compared exactly.
  game::MarkerSpots().MarkerSpotLeft[1] = 5000;
  game::MarkerSpots().MarkerSpotTop[1] = 3000;
  test::PinnedDraws draws(std::map<int, int>{{2, 1}});
  PlayOutfieldChanceCatch();
  int throwLine = 0;
  for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
    // The search keeps the last line that ends at first; since lines start at one, zero means that
    // none was found.
    if (game::PlayLineText(line).ends_with("1st")) throwLine = line;
  }
  ASSERT_NE(throwLine, 0);
  // The throw stops 100 to the left of the spot, at 4900, and at the same height of 3000.
  EXPECT_EQ(game::Game().Play.Cues.PlayThrowLeft(throwLine, 3), 5000 - 100);
  EXPECT_EQ(game::Game().Play.Cues.PlayThrowTop(throwLine, 3), 3000);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
}

TEST_F(FieldingChanceContinueTest, AThirdHitOnTheInfieldIsTheTickersBattingHighlight) {
  struct Case {
    int hitsBefore;
    bool playoff;
    bool highlighted;
  };
  // Two earlier hits plus this one make three and earn the highlight; one earlier hit makes only
  // two, and a playoff game gets none even at three.
  const Case cases[] = {{2, false, true}, {1, false, false}, {2, true, false}};
  for (const Case& k : cases) {
    SetUp();
    game::Game().PlayoffGame = k.playoff;
    Grounder(game::BaseState::Empty);
    Player(1, kBatter).Batting(3, 1).H = static_cast<std::int16_t>(k.hitsBefore);
    Player(1, kBatter).Batting(3, 1).AB = 3;
    game::Game().Runs.TickerBatterText.Clear();
    // No risky play: the batter always reaches on the infield.
    test::RecordingCoach coach(false);
    ContinueInfieldChance();
    ASSERT_EQ(game::Game().Play.Result, game::ResultCode::Single);
    const store::PlayerRecord& batter = Player(1, kBatter);
    // The at-bats are summed over both records, so the expected figure includes the 3 set above as
    // well as a credit made to the other record.
    const int atBats = batter.Batting(3, 1).AB + batter.Batting(3, 2).AB;
    const std::string expected = k.highlighted ? "Slugger 3/" + std::to_string(atBats) : "";
    EXPECT_EQ(std::string(game::Game().Runs.TickerBatterText.View()), expected) << k.hitsBefore << k.playoff;
  }
}

TEST_F(FieldingChanceContinueTest, AnInsideTheParkGrandSlamScoresFourAndLogsTheBasesFull) {
  Liner(game::BaseState::Loaded, 89);
  // The step is entered directly, so the result that the decision would have left must be set
  // here.
  game::Game().Play.Result = game::ResultCode::HomeRun;
  store::SeedRandom(4);
  PlayOutfieldChanceHit(true);
  // The three runners and the batter all score, but the team is credited with one hit.
  EXPECT_EQ(Counts().TeamRuns[1], 4);
  EXPECT_EQ(Counts().TeamHits[1], 1);
  EXPECT_EQ(Counts().InningHits(1, 1), 1);
  EXPECT_TRUE(game::Game().Scoring.InsideParkHomeRun);
  EXPECT_EQ(Player(1, kBatter).Batting(2, 2).HR, 1);
  const int entry = game::Game().Lists.HomeRunNoteCounts[1];
  // The count doubles as the index of the newest note, so it has to be right before the note is
  // read.
  ASSERT_EQ(entry, 1);
  EXPECT_TRUE(game::Game().Lists.HomeRunNoteLines(1, entry).View().ends_with("with bases full, inside park"))
      << game::Game().Lists.HomeRunNoteLines(1, entry).View();
  EXPECT_EQ(game::Game().Scoring.PlayDescription, "Slugger hit a grand slam inside the park homer to right center");
  EXPECT_TRUE(AnyLine("inside the park home run!"));
  for (int base = 1; base <= 3; ++base) EXPECT_EQ(Counts().RunnerOnBase[base], 0);
}

TEST_F(FieldingChanceContinueTest, ASingleWithARunnerOnFirstHandsTheRunnerOnSecondToTheSingle) {
  Liner(game::BaseState::First, 8);
  game::Game().Play.Result = game::ResultCode::Single;
  store::SeedRandom(2);
  PlayOutfieldChanceHit(false);
  // The runner from first is noted at second, and the text after that is left open. The single's
  // phase then takes over his further advance.
  EXPECT_TRUE(Cell().starts_with("S,12 ")) << Cell();
  EXPECT_EQ(game::Game().Play.ActiveContinuation, game::ContinuationCode::SingleContinue);
}

TEST_F(FieldingChanceContinueTest, ARefusedRiskyPlayIsAnInfieldSingleWithoutAThrow) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SetUp();
    Grounder(game::BaseState::Empty);
    test::RecordingCoach coach(false);
    store::SeedRandom(seed);
    ContinueInfieldChance();
    ASSERT_EQ(coach.questions.size(), 1u);
    EXPECT_EQ(coach.questions[0], "Attempt a Risky play?");
    EXPECT_EQ(game::Game().Play.Result, game::ResultCode::Single);
    // The refusal has two wordings, and the seed decides which one appears.
    EXPECT_TRUE(AnyLine("Shortstop won't make a play") || AnyLine("Shortstop won't make a throw"));
    // A throw would name the base, so the absence of the word in every line shows that none was
    // told.
    EXPECT_FALSE(AnyLine("first")) << "no throw";
    EXPECT_FALSE(AnyLine("safe!"));
    EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
    EXPECT_EQ(Cell(), "S ");
    EXPECT_EQ(game::Game().Scoring.PlayDescription, "Slugger singled on the infield");
  }
}

TEST_F(FieldingChanceContinueTest, AWildThrowScoresTheRunnerFromSecondAndPutsTheBatterOnSecond) {
  Grounder(game::BaseState::FirstSecond);
  test::RecordingCoach coach(true);
  // The risky play fails and the throw goes wild.
  test::PinnedDraws draws({{100, 100}, {10, 1}});
  ContinueInfieldChance();
  // The cell reads as a single, the runner from second home, the runner from first to third, and
  // an error by the shortstop.
  EXPECT_EQ(Cell(), "S,2H,13+e6 ");
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(Counts().RunnerOnBase[3], 4);
  EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  EXPECT_EQ(Counts().TeamErrors[2], 1);
  EXPECT_EQ(Player(2, 6).Fielding(6, 3).E, 1);
  EXPECT_TRUE(AnyLine("the throw is wide of first!"));
  EXPECT_TRUE(AnyLine("Slugger ends up at 2nd on the error"));
}

// The bad throw's bases count as misplays for the earned-run review: the
// batter's and the runner's on first or second unless it was a bunt, the
// runner's on third only with the infield neither back nor halfway, and a
// runner kept beyond home only when he already owed a base to a misplay.
TEST_F(FieldingChanceContinueTest, AWildThrowCountsTheBasesItGaveForTheEarnedRunReview) {
  struct Case {
    bool bunt;
    game::InfieldAlignment infield;
    int secondRunnerMisplays;
    int batterOnSecond, runnerOnThird, keptBeyondHome;
  };
  for (const Case k : {Case{false, game::InfieldAlignment::Normal, 0, 1, 0, 0}, Case{false, game::InfieldAlignment::In, 1, 1, 1, 2},
                       Case{true, game::InfieldAlignment::Halfway, 1, 0, 0, 2}}) {
    SetUp();
    Grounder(game::BaseState::FirstSecond);
    // This must follow Grounder, which sets up the bases, and it gives the runner on second a base
    // already owed to a misplay.
    Counts().RunnerMisplayBases[2] = k.secondRunnerMisplays;
    game::Game().Play.Calls.BuntOn = k.bunt;
    game::Game().Play.Calls.Infield = k.infield;
    test::RecordingCoach coach(true);
    test::PinnedDraws draws({{100, 100}, {10, 1}});
    ContinueInfieldChance();
    // The batter has to be on second, or the count read for that base would belong to somebody
    // else.
    ASSERT_EQ(Counts().RunnerOnBase[2], kBatter);
    EXPECT_EQ(Counts().RunnerMisplayBases[2], k.batterOnSecond) << k.bunt;
    EXPECT_EQ(Counts().RunnerMisplayBases[3], k.runnerOnThird) << game::Text(k.infield);
    // Index 4 stands for home. A runner who came with 1 gets another for the error, making 2,
    // while one who came with 0 is left at 0.
    EXPECT_EQ(Counts().RunnerMisplayBases[4], k.keptBeyondHome) << k.secondRunnerMisplays;
  }
}

// The out chance is 15 - Rnd x 3 x (R - 6) rounded as a whole, a half going
// to the even neighbour: with Rnd 0.5 a range of 7 gives 13.5, so 14.
TEST_F(FieldingChanceContinueTest, TheOutChanceRoundsTheWholeExpressionAtAnExactHalf) {
  struct Case {
    int range;
    int outChance;
  };
  // A range of 5 gives 16.5 and 9 gives 10.5, which go to the even 16 and 10; rounding halves up
  // would give 17 and 11. Rounding the product alone would turn 1.5 into 2 and yield 13 for a
  // range of 7.
  for (const Case k : {Case{7, 14}, Case{5, 16}, Case{6, 15}, Case{9, 10}}) {
    SetUp();
    Grounder(game::BaseState::Empty);
    Player(2, 6).Range[6] = static_cast<std::uint8_t>(k.range);
    test::RecordingCoach coach(true);
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    // No spread: n = 5 and equal draws; the last two cancel too.
    draws.Uniform(0.5F).Int(10, 10).Int(5, 3).Int(5, 3).Int(5, 2).Int(5, 2);
    ContinueInfieldChance();
    EXPECT_EQ(game::Game().Play.Advance.OutChance, k.outChance) << k.range;
  }
}

TEST_F(FieldingChanceContinueTest, AnOutWithARunnerOnThirdGoesOnToTheGrounderPhaseOnlyWithLessThanTwoOut) {
  struct Case {
    int outs;
    game::ContinuationCode phase;
  };
  // With one out, the out at first makes two and the runner on third still has a decision to face.
  // With two out it is the third, so the play ends within the infield phase.
  for (const Case c : {Case{1, game::ContinuationCode::GroundBallContinue}, Case{2, game::ContinuationCode::InfieldChanceContinue}}) {
    SetUp();
    Grounder(game::BaseState::Third);
    Counts().Outs = c.outs;
    game::Game().PlayWithoutScreen = false;
    test::RecordingCoach coach(true);
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    // An out chance of about one in four, and the play gets the batter.
    draws.Uniform(0.5F).Int(10, 10).Int(5, 3).Int(5, 3).Int(5, 3).Int(5, 3).Int(100, 1);
    ContinueInfieldChance();
    EXPECT_EQ(game::Game().Play.Result, game::ResultCode::GroundBall);
    EXPECT_EQ(game::Game().Play.ActiveContinuation, c.phase) << c.outs;
    // Whichever phase was the last to run, nothing may be left waiting.
    EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
  }
}

}  // namespace
}  // namespace zephra::engine
