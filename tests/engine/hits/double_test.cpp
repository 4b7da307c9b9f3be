/*
 * Exercises a double from the draw of its kind to the runners' bases, the scoresheet cell and the
 * told lines. Some tests call one step, such as AdjustDoubleKindForAlignments or CloseDouble, with
 * scripted random answers; others run ResolveDouble whole over many seeds and count how often a
 * branch turned up, so that a loop cannot pass by never reaching it. All of them work on the
 * global game state, so a test that calls a step directly first sets the fields that step depends
 * on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hits/double/double_steps.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/hit_resolvers.h"
#include "game/parts/lines/animation_marks.h"
#include "game/parts/lines/play_lines.h"
#include "narration/state.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

class DoubleTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    SetWalls({330, 375, 400, 375, 330});
    game::Game().Play.Result = game::ResultCode::Double;
    // The draw of the kind depends on the batter's own doubles: with these zeroed, a later test
    // accepts nothing but line drives and interference doubles.
    Player(1, kBatter).Batting(1, 1) = {.AB = 500, .HR = 10, .Triples = 3, .Doubles = 25};
  }

  // Resets the play for the given bases and seed, then resolves it whole. The tests print the seed
  // on failure so that the same double can be played again.
  void PlayDouble(std::uint64_t seed, game::BaseState bases) {
    FreshPlay(game::ResultCode::Double, bases, seed);
    ResolveDouble();
  }
};

// A line-drive double called fair just inside the line or told in the gap
// is marked for the animation, which runs the ball on to the fence; no
// other double is. (The phrase table is empty here: the texts below are the
// resolver's own.)
TEST_F(DoubleTest, ABallCalledDownTheLineOrInTheGapIsMarkedForTheAnimation) {
  const auto told = [] {
    for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
      for (std::string_view text : {"just inside the chalk!", "in the gap"}) {
        if (game::PlayLineText(line).starts_with(text)) return true;
      }
    }
    return false;
  };
  int marked = 0;
  int calls = 0;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    PlayDouble(seed, game::BaseState::Empty);
    const bool mark = game::PlayAnimationMarks().BallDownTheLine;
    // The check runs one way: a line drive told with either text must be marked, while a mark
    // without the text is accepted as long as the kind is a line drive.
    if (told() && game::Game().Play.Double == game::DoubleKind::LineDrive) {
      ++calls;
      EXPECT_TRUE(mark) << seed;
    }
    if (!mark) continue;
    ++marked;
    EXPECT_EQ(game::Game().Play.Double, game::DoubleKind::LineDrive) << seed;
  }
  EXPECT_GT(calls, 0);
  EXPECT_GT(marked, 0);
  EXPECT_LT(marked, 400);
}

TEST_F(DoubleTest, AlignmentsTurnDoublesIntoFlyBalls) {
  struct Case {
    game::InfieldAlignment infield;
    game::OutfieldAlignment outfield;
    game::DoubleKind kind;
    int draw;  // the RandomInt(10) of the no-doubles outfield, 0 none
    game::DoubleKind expected;
  };
  // A no-doubles outfield turns a ground double into a fly at a draw of 9 but not 10, and a line
  // drive at 4 but not 5. Guarding the lines turns a ground double without a draw, so with both
  // alignments on even a 10 ends as a fly. A hustle double passes the guarding infield unchanged.
  const Case cases[] = {
      {game::InfieldAlignment::Normal, game::OutfieldAlignment::NoDoubles, game::DoubleKind::Ground, 9, game::DoubleKind::Fly},
      {game::InfieldAlignment::Normal, game::OutfieldAlignment::NoDoubles, game::DoubleKind::Ground, 10, game::DoubleKind::Ground},
      {game::InfieldAlignment::Normal, game::OutfieldAlignment::NoDoubles, game::DoubleKind::LineDrive, 4, game::DoubleKind::Fly},
      {game::InfieldAlignment::Normal, game::OutfieldAlignment::NoDoubles, game::DoubleKind::LineDrive, 5, game::DoubleKind::LineDrive},
      {game::InfieldAlignment::Guard, game::OutfieldAlignment::Normal, game::DoubleKind::Ground, 0, game::DoubleKind::Fly},
      {game::InfieldAlignment::Guard, game::OutfieldAlignment::NoDoubles, game::DoubleKind::Ground, 10, game::DoubleKind::Fly},
      {game::InfieldAlignment::Guard, game::OutfieldAlignment::Normal, game::DoubleKind::Hustle, 0, game::DoubleKind::Hustle},
  };
  for (const Case& c : cases) {
    game::Game().Play.Calls.Infield = c.infield;
    game::Game().Play.Calls.Outfield = c.outfield;
    test::ScriptedDraws draws;
    if (c.draw != 0) draws.Int(10, c.draw);
    EXPECT_EQ(AdjustDoubleKindForAlignments(c.kind), c.expected) << c.draw;
  }
}

TEST_F(DoubleTest, AnInfieldGuardingTheLinesNeverSeesAGroundDouble) {
  game::Game().Play.Calls.Infield = game::InfieldAlignment::Guard;
  Player(1, kBatter).BaseRun = 10;
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    store::SeedRandom(seed);
    ASSERT_NE(DrawDoubleKind(), game::DoubleKind::Ground) << seed;
  }
}

TEST_F(DoubleTest, ABatterWithoutDoublesHitsLineDrives) {
  // The fixture fills hand 1 alone, but both hands are cleared so that the batter has no doubles
  // whichever one is read.
  for (int hand = 1; hand <= 2; ++hand) Player(1, kBatter).Batting(1, hand).Doubles = 0;
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    store::SeedRandom(seed);
    const game::DoubleKind kind = DrawDoubleKind();
    ASSERT_TRUE(kind == game::DoubleKind::LineDrive || kind == game::DoubleKind::GroundRuleInterference) << seed;
  }
}

TEST_F(DoubleTest, AGroundRuleFlyAtAHighWallStaysInThePark) {
  store::ParkRecord& park = store::Parks(store::Ballparks().CurrentPark);
  for (int wall = 1; wall <= 5; ++wall) park.WallHeights[wall] = 12;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    store::SeedRandom(seed);
    // The kind is set again for each seed because the call below may rewrite it.
    game::Game().Play.Double = game::DoubleKind::GroundRuleFly;
    PlaceGroundRuleDouble();
    const int location = game::Game().Play.HitLocation;
    // These five locations face a wall, here 12 high, so the ball stays in play and the kind
    // becomes a fly. At the others the ground rule double stands.
    const bool walled = location == 7 || location == 78 || location == 8 || location == 89 || location == 9;
    EXPECT_EQ(game::Game().Play.Double, walled ? game::DoubleKind::Fly : game::DoubleKind::GroundRuleFly) << location;
    EXPECT_NE(location, 70);
    EXPECT_NE(location, 90);
  }
}

TEST_F(DoubleTest, HustleGroundAndCollisionDoublesLeaveNoContinuation) {
  int seen = 0;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    PlayDouble(seed, game::BaseState::First);
    const game::DoubleKind kind = game::Game().Play.Double;
    // The kind is drawn, so the other kinds are skipped. The count after the loop proves that more
    // than 20 of the 400 seeds were really checked.
    if (kind != game::DoubleKind::Hustle && kind != game::DoubleKind::Ground && kind != game::DoubleKind::InfieldCollision) continue;
    ++seen;
    EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None) << seed;
    EXPECT_EQ(Counts().RunnerOnBase[2], kBatter) << seed;
  }
  EXPECT_GT(seen, 20);
}

TEST_F(DoubleTest, ARunnerFromSecondScoresAndTheBatterStandsOnSecond) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    Counts().TeamRuns[1] = 0;
    PlayDouble(seed, game::BaseState::Second);
    EXPECT_EQ(Counts().TeamRuns[1], 1) << seed;
    // The cell opens with D for the double and 2H for the runner scoring from second; what follows
    // is left open.
    EXPECT_EQ(game::TrimmedText(Cell()).substr(0, 4), "D,2H") << seed;
  }
}

// The runner from first who reached third on a stand-up double is the one
// who rounds it, with or without a runner ahead of him who scored.
TEST_F(DoubleTest, TheRunnerFromFirstIsTheOneWhoRoundsThird) {
  // Ten variants get the same text, so the line can be recognised whichever of them is drawn.
  for (int variant = 1; variant <= 10; ++variant) narration::Phrases().Table.Set(220, variant, "rounds third");
  for (game::BaseState bases : {game::BaseState::First, game::BaseState::FirstSecond}) {
    int sent = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      PlayDouble(seed, bases);
      // Other seeds end the play without sending the runner, so they have no such line to check.
      // With two runners on, Twoman is the one ahead who scored, and naming him would mean the
      // wrong runner was picked.
      if (game::Game().Play.Continuation != game::ContinuationCode::DoubleContinue) continue;
      ++sent;
      EXPECT_TRUE(AnyLine("Oneman rounds third")) << seed;
      EXPECT_FALSE(AnyLine("Twoman rounds third")) << seed;
    }
    EXPECT_GT(sent, 5);
  }
}

// The umpire calls the batter safe at second on a close double, as on
// every other close play.
TEST_F(DoubleTest, TheSafeCallAtSecondIsTheUmpiresSound) {
  int close = 0;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    PlayDouble(seed, game::BaseState::Empty);
    const int last = game::Game().Play.PlayLineCount;
    // A close double is recognised by its last line being exactly this word; the umpire's call
    // must be the line just before it.
    if (game::PlayLineText(last) != "double") continue;
    ++close;
    ASSERT_EQ(game::PlayLineText(last - 1), "safe!") << seed;
    EXPECT_EQ(game::Game().Play.PlayExtraSounds[last - 1], 40) << seed;
    EXPECT_EQ(game::Game().Play.PlayEffectSounds[last - 1], 0) << seed;
  }
  EXPECT_GT(close, 10);
}

// On the human side the batter reaching second standing up is now and then
// called by his first name; the line of the ball getting past the
// outfielder and the cycle line call him as the arrival did.
TEST_F(DoubleTest, TheErrorAndCycleLinesCallTheBatterAsHisArrivalDid) {
  game::Game().Records.HumanSide = 1;
  Player(1, kBatter).FirstName = "Sammy";
  // The line about ending up at third needs an outfielder's error, so each outfielder gets one in
  // set 1. It stays rare, hence 20000 seeds against 200 for the cycle line.
  for (int position = 7; position <= 9; ++position) Player(2, position).Fielding(position, 1).E = 1;
  struct Case {
    std::string_view ending;
    std::uint64_t seeds;
  };
  const Case cases[] = {{" will end up at third", 20000}, {" has just hit for the cycle!", 200}};
  for (const Case& c : cases) {
    int first = 0;
    int last = 0;
    for (std::uint64_t seed = 1; seed <= c.seeds; ++seed) {
      // A single, a triple and a home run today: this double is the cycle.
      Player(1, kBatter).Batting(3, 1) = {.AB = 3, .HR = 1, .Triples = 1, .H = 3};
      // A credited hit can land in either hand's game line. Clearing this one too keeps the
      // doubles of earlier seeds from piling up.
      Player(1, kBatter).Batting(3, 2) = {};
      PlayDouble(seed, game::BaseState::Empty);
      for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
        const std::string_view text = game::PlayLineText(line);
        if (!text.ends_with(c.ending)) continue;
        // Cutting the ending off leaves the name alone. Both forms must turn up over the seeds,
        // and no third form is accepted.
        const std::string_view name = text.substr(0, text.size() - c.ending.size());
        if (name == "Sammy") ++first;
        if (name == "Slugger") ++last;
        EXPECT_TRUE(name == "Sammy" || name == "Slugger") << text;
      }
    }
    EXPECT_GT(first, 0) << c.ending;
    EXPECT_GT(last, 0) << c.ending;
  }
}

TEST_F(DoubleTest, AGroundRuleDoubleWritesNoCycleLine) {
  // The game line already has a single, a triple and a home run.
  Player(1, kBatter).Batting(3, 1) = {.AB = 3, .HR = 1, .Triples = 1, .H = 3};
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  draws.Int(4, 2).Uniform(0.5F).Int(2, 2).Int(5, 2).Int(7, 7).Int(3, 2).Int(4, 2).Int(15, 15).Int(4, 4).Int(7, 7);
  draws.Int(3, 1).Int(30, 30).Int(2, 2).Int(2, 2).Int(5, 5).Int(50, 2).Int(5000, 2).Int(1500, 1);
  PlayDouble(0, game::BaseState::Empty);
  // The script is meant to lead here. Checking the kind first keeps the test from passing on some
  // other double if the order of draws changes.
  EXPECT_EQ(game::Game().Play.Double, game::DoubleKind::GroundRuleInterference);
  // Three hits less one triple and one home run leave a single, so the game line lacks just the
  // double; a ground rule double must still not announce the cycle.
  EXPECT_FALSE(AnyLine("cycle"));
  EXPECT_TRUE(AnyLine("ground rule double for Slugger"));
  EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
  EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
}

TEST_F(DoubleTest, TheHangTimeReadsTheFielderWhoPlaysTheBall) {
  // The player cursor rests on the catcher, who has no value in left field.
  store::Cursor().PlayerSlot = 2;
  struct Case {
    int value, draw;
    float fraction;
    int expected;
  };
  // The hang time is kept while the draw of 1 to 9 stays below the fielder's value, as 2 does
  // against 3. Once the draw reaches the value, the time is multiplied by a drawn fraction: 3
  // against 3 with 0.25 gives 100 * 0.25 = 25. A value of 10 is out of reach for the draw, and a
  // value of 0 is reached by any.
  const Case cases[] = {{10, 9, 0, 100}, {3, 2, 0, 100}, {3, 3, 0.25F, 25}, {0, 1, 0.5F, 50}};
  for (const Case& c : cases) {
    store::FieldingTables().FieldingValues(2, 7)[7] = c.value;
    game::Game().Play.FielderPosition = 7;
    game::Game().Play.BallHangTime = 100;
    test::ScriptedDraws draws;
    draws.Int(9, c.draw);
    if (c.fraction != 0) draws.Uniform(c.fraction);
    ShortenHangTime();
    EXPECT_EQ(game::Game().Play.BallHangTime, c.expected) << c.value << " " << c.draw;
  }
}

TEST_F(DoubleTest, TheBatterWhoStumblesOffSecondIsTaggedOutUnassisted) {
  Player(2, 4).LastName = "Keystone";
  Player(2, 6).LastName = "Rover";
  struct Case {
    int side, wording, relay, position;
    std::vector<std::string_view> lines;
  };
  // The side draw picks who makes the tag: 1 is position 6, Rover, and 2 is position 4, Keystone.
  // Wording 2 tells the stumble on a line of its own, while 7 and 8 tell just the tag and the out.
  const Case cases[] = {
      {1, 2, 0, 6, {"Slugger stumbled off second", "and Rover just tagged him", "and he's out!"}},
      {2, 7, 0, 4, {"but Keystone just tagged Slugger", "and he's out!"}},
      // The relay man who makes the tag still has the putout.
      {1, 8, 6, 6, {"but Rover just tagged Slugger", "and he's out!"}},
  };
  for (const Case& c : cases) {
    PutRunners(game::BaseState::Empty);
    PutRunner(2, kBatter);
    Counts().Outs = 0;
    game::Game().Play.PlayLineCount = 0;
    game::Game().Play.Double = game::DoubleKind::Fly;
    game::Game().Play.Continuation = game::ContinuationCode::None;
    game::Game().Play.FielderPosition = 8;
    game::Game().Play.RelayPosition = c.relay;
    game::Game().Counts.OutsAfterPlay = 0;
    *game::CurrentBatterCell() = std::string_view("D ");
    for (int pos = 4; pos <= 6; pos += 2) {
      for (int set = 2; set <= 3; ++set) Player(2, pos).Fielding(pos, set) = {};
    }
    PitcherLine(2).Outs = PitcherLine(3).Outs = 0;
    {
      test::ScriptedDraws draws;
      // The 1 out of 1000 lets the stumble happen; the next two answers pick the tagger and the
      // wording.
      draws.Int(1000, 1).Int(2, c.side).Int(10, c.wording);
      CloseDouble({.StoodUp = true});
    }
    ASSERT_EQ(game::Game().Play.PlayLineCount, static_cast<int>(c.lines.size()));
    for (std::size_t k = 0; k < c.lines.size(); ++k) EXPECT_EQ(game::PlayLineText(static_cast<int>(k) + 1), c.lines[k]);
    EXPECT_EQ(Counts().Outs, 1);
    EXPECT_EQ(Counts().OutsAfterPlay, 1);
    EXPECT_EQ(Counts().RunnerOnBase[2], 0);
    // The man who made the tag must not replace the centre fielder as the one who played the ball.
    EXPECT_EQ(game::Game().Play.FielderPosition, 8);
    // For position 6 this expects "D,6u". An unassisted out gives the tagger a putout and no
    // assist, as checked below.
    EXPECT_EQ(game::TrimmedText(Cell()), std::string("D,") + static_cast<char>('0' + c.position) + "u");
    for (int set = 2; set <= 3; ++set) {
      EXPECT_EQ(Player(2, c.position).Fielding(c.position, set).PO, 1) << set;
      EXPECT_EQ(Player(2, c.position).Fielding(c.position, set).A, 0) << set;
      EXPECT_EQ(PitcherLine(set).Outs, 1) << set;
    }
  }
}

TEST_F(DoubleTest, TheRunThatEndsTheGameLeavesTheRunnerFromSecondWhereHeIs) {
  HomeBats();
  // The fixture gave a season line to the visiting batter, so the home batter needs his own here.
  Player(2, kBatter).Batting(1, 1) = {.AB = 500, .HR = 10, .Triples = 3, .Doubles = 25};
  Player(2, 5).LastName = "Trailer";
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    // Each play ends the game, so the inning, outs, score and game-over flag are put back for
    // every seed.
    Counts().Inning = 9;
    Counts().Outs = 1;
    Counts().TeamRuns[1] = Counts().TeamRuns[2] = 3;
    game::Game().GameOver = false;
    PlayDouble(seed, game::BaseState::SecondThird);
    EXPECT_TRUE(game::Game().GameOver) << seed;
    EXPECT_EQ(Counts().TeamRuns[2], 4) << seed;
    // At 3-3 in the ninth the runner from third makes it 4 and the game is over. Player 5
    // therefore stays on second, and no line may name him.
    EXPECT_EQ(Counts().RunnerOnBase[2], 5) << seed;
    EXPECT_FALSE(AnyLine("Trailer")) << seed;
  }
}

TEST_F(DoubleTest, AnEnteredDoubleWritesTheOutBeforeItsFielders) {
  game::Game().Manual.ManualEntryOn = true;
  store::League().LeagueRules.ManualEntryResultsOnly = 0;
  narration::Names().OrdinalTexts[3] = "3rd";
  for (const int errors : {0, 1}) {
    game::Game().Manual.ManualErrorTotal = errors;
    game::Game().Manual.ManualFielderCredits = {};
    game::Game().Manual.ManualFielderCredits[7] = errors;
    // The index is the base a runner started from, with 0 for the batter, and the value is where
    // he ended: 4 is home, and a negative number is an out at that base. So the batter stops at
    // second, Oneman is out at third and Twoman scores.
    game::Game().Manual.ManualRunnerFinalBase[0] = 2;
    game::Game().Manual.ManualRunnerFinalBase[1] = -3;
    game::Game().Manual.ManualRunnerFinalBase[2] = 4;
    // The digits are fielding positions in throwing order: 6 gets the assist and 5 the putout, as
    // checked at the end.
    game::Game().Manual.MePutoutList[1] = std::string_view("65");
    Counts().Outs = 0;
    Counts().OutsAfterPlay = 0;
    Counts().TeamRuns[1] = 0;
    Player(2, 5).Fielding(5, 3) = {};
    Player(2, 6).Fielding(6, 3) = {};
    PlayDouble(1, game::BaseState::FirstSecond);
    // The run's own note follows the entered outs.
    EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().starts_with("Slugger doubled, Oneman out at 3rd"))
        << game::Game().Scoring.PlayDescription.View();
    EXPECT_EQ(game::PlayLineText(1), "Slugger doubled");
    EXPECT_EQ(game::PlayLineText(2), "Twoman scored");
    EXPECT_EQ(game::PlayLineText(3), "Oneman out at 3rd");
    // The out's fielders follow the word Out, and an entered error by position 7 is added behind
    // them as +e7.
    EXPECT_EQ(Cell(), errors == 0 ? "D,2H,Out,65 " : "D,2H,Out,65+e7 ");
    EXPECT_EQ(Counts().Outs, 1);
    // One entered error already stands for the out the defence would have made.
    EXPECT_EQ(Counts().OutsAfterPlay, errors == 1 ? 0 : 1);
    EXPECT_EQ(Counts().TeamRuns[1], 1);
    EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
    EXPECT_EQ(Counts().RunnerOnBase[1] + Counts().RunnerOnBase[3], 0);
    EXPECT_EQ(Player(2, 6).Fielding(6, 3).A, 1);
    EXPECT_EQ(Player(2, 5).Fielding(5, 3).PO, 1);
  }
}

}  // namespace
}  // namespace zephra::engine
