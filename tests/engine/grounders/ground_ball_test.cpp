#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include <string>

#include "engine/outs/out_resolvers.h"
#include "game/helpers/matchup_players.h"
#include "grounder_test.h"
#include "store/league/league_tables.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class GroundBallTest : public test::GrounderTest {
 protected:
  void SetUp() override {
    GrounderTest::SetUp();
    Player(2, 2).LastName = "Backstop";
  }

  // A ball not yet told: the cell and lines empty, the fielder's place
  // left to the resolver.
  static void Fresh(game::BaseState bases, int outs, int position, int location, game::ResultCode result = game::ResultCode::GroundBall) {
    Grounder(bases, outs, position, location);
    game::GameState& g = game::Game();
    *game::CurrentBatterCell() = std::string_view();
    g.Play.PlayLines = {};
    g.Play.PlayLineCount = 0;
    g.Play.GroundBall.FielderPlaceText.Clear();
    g.Play.Continuation = g.Play.ActiveContinuation = game::ContinuationCode::None;
    g.Play.Result = result;
    g.Play.Calls.BuntOn = result == game::ResultCode::GoodBunt || result == game::ResultCode::BadBunt;
  }

  static int TotalPutouts() {
    int putouts = 0;
    for (int position = 1; position <= 9; ++position) putouts += Player(2, position).Fielding(position, 3).PO;
    return putouts;
  }
};

// Grounders from every base state, with none and with two out, over many
// seeds: the batter's cell opens with the grounder to the fielder, he is
// charged one at-bat, every out is the pitcher's and some fielder's putout,
// no runner stands on two bases, and everyone who was on base or at bat is
// still on base, has scored or is out (at the third out the inning ends and
// some may just be left).
TEST_F(GroundBallTest, EveryGroundBallAccountsForItsOutsAndRunners) {
  constexpr game::BaseState kBases[] = {game::BaseState::Empty,       game::BaseState::First,      game::BaseState::Second,
                                  game::BaseState::Third,       game::BaseState::FirstSecond, game::BaseState::FirstThird,
                                  game::BaseState::SecondThird, game::BaseState::Loaded};
  for (const game::BaseState bases : kBases) {
    for (const int outs : {0, 2}) {
      for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const std::string what =
            std::string(game::Text(bases)) + " " + std::to_string(outs) + " seed " + std::to_string(seed);
        Fresh(bases, outs, 6, 6);
        Counts().TeamRuns[1] = 0;
        const int pitcherOuts = PitcherLine(3).Outs;
        const int putouts = TotalPutouts();
        store::SeedRandom(seed);
        ResolveGroundBall();
        const game::GameCounts& c = Counts();
        const int outsMade = c.Outs - outs;
        EXPECT_TRUE(Cell().starts_with("G")) << what << " " << Cell();
        EXPECT_GE(outsMade, 0) << what;
        EXPECT_LE(c.Outs, 3) << what;
        EXPECT_EQ(PitcherLine(3).Outs - pitcherOuts, outsMade) << what;
        EXPECT_EQ(TotalPutouts() - putouts, outsMade) << what;
        EXPECT_EQ(Player(1, kBatter).Batting(3, 1).AB + Player(1, kBatter).Batting(3, 2).AB, 1) << what;
        Player(1, kBatter).Batting(3, 1).AB = Player(1, kBatter).Batting(3, 2).AB = 0;
        EXPECT_EQ(c.BaseSituation, game::BasesFromRunners(c)) << what;
        int onBase = 0;
        for (int base = 1; base <= 3; ++base) {
          if (c.RunnerOnBase[base] == 0) continue;
          ++onBase;
          for (int other = base + 1; other <= 3; ++other) {
            EXPECT_NE(c.RunnerOnBase[base], c.RunnerOnBase[other]) << what;
          }
        }
        const int before = RunnerCount(bases) + 1;
        const int accounted = onBase + c.TeamRuns[1] + outsMade;
        if (c.Outs < 3) {
          EXPECT_EQ(accounted, before) << what << " " << Cell();
        } else {
          EXPECT_LE(c.TeamRuns[1] + outsMade, before) << what << " " << Cell();
        }
      }
    }
  }
}

// Runners on first and second, nobody out, a slow batter: the draw of 1
// in 500 sends the ball to the third baseman, who turns three at once.
TEST_F(GroundBallTest, TheAroundTheHornTriplePlayAddsThreeOutsAtOnce) {
  Fresh(game::BaseState::FirstSecond, 0, 6, 6);
  Player(1, kBatter).BaseRun = 4;
  const store::FieldingStatLine third = Player(2, 5).Fielding(5, 2);
  const store::FieldingStatLine second = Player(2, 4).Fielding(4, 2);
  const store::FieldingStatLine first = Player(2, 3).Fielding(3, 2);
  const int pitcherOuts = PitcherLine(2).Outs;
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  draws.Int(6, 3).Int(500, 1).Int(9, 4);
  ResolveGroundBall();
  EXPECT_EQ(Cell(), "G543/tp ");
  EXPECT_EQ(Counts().Outs, 3);
  EXPECT_EQ(Counts().OutsAfterPlay, 3);
  EXPECT_EQ(PitcherLine(2).Outs, pitcherOuts + 3);
  EXPECT_EQ(Player(2, 5).Fielding(5, 2).PO, third.PO + 1);
  EXPECT_EQ(Player(2, 5).Fielding(5, 2).A, third.A + 1);
  EXPECT_EQ(Player(2, 5).Fielding(5, 2).TP, third.TP + 1);
  EXPECT_EQ(Player(2, 4).Fielding(4, 2).PO, second.PO + 1);
  EXPECT_EQ(Player(2, 4).Fielding(4, 2).A, second.A + 1);
  EXPECT_EQ(Player(2, 4).Fielding(4, 2).TP, second.TP + 1);
  EXPECT_EQ(Player(2, 3).Fielding(3, 2).PO, first.PO + 1);
  EXPECT_EQ(Player(2, 3).Fielding(3, 2).A, first.A);
  EXPECT_EQ(Player(2, 3).Fielding(3, 2).TP, first.TP + 1);
  EXPECT_EQ(Description(), "Slugger ground into a triple play");
  EXPECT_TRUE(game::Game().Records.HighlightWorthy);
  // The third baseman's fielding of the ball comes first, then the three outs.
  const std::string told = std::string(game::PlayLineText(1)) + "\n" + Lines();
  EXPECT_TRUE(told.ends_with("\nsteps on 3rd\nto second\nto first\ntriple play!\n")) << told;
}

// Bases "1", nobody out, a right-handed batter who seldom strikes out: the
// ball is pulled behind the runner to the first baseman, whom the summary
// names, and no double play can come of it.
TEST_F(GroundBallTest, ABallHitBehindTheRunnerIsPlayedAndToldByTheFirstBaseman) {
  Fresh(game::BaseState::First, 0, 6, 6);
  game::Game().Outcome.BatterHand = 2;
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  draws.Int(6, 1).Uniform(0.5f).Int(3, 1).Int(10, 1).Int(10, 9);
  ResolveGroundBall();
  EXPECT_TRUE(game::Game().Play.GroundBall.HitBehindRunnerFlag);
  EXPECT_EQ(game::Game().Play.HitLocation, 3);
  EXPECT_EQ(game::Game().Play.GroundBall.DoublePlayChance, 0);
  EXPECT_EQ(game::Game().Play.GroundBall.FielderPlaceText, "first");
  EXPECT_TRUE(Cell().starts_with("G3")) << Cell();
  EXPECT_TRUE(Description().starts_with("Slugger grounded to first")) << Description();
}

// Fewer than two out with a runner on third: the play is left to the
// runner-advance phase, which runs inside the call without a screen.
TEST_F(GroundBallTest, ARunnerOnThirdWithFewerThanTwoOutLeavesTheGroundBallToTheRunnerPhase) {
  struct Case {
    bool withoutScreen;
    game::ContinuationCode left;
    bool played;
  };
  for (const Case k : {Case{true, game::ContinuationCode::None, true}, Case{false, game::ContinuationCode::GroundBallContinue, false}}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      Fresh(game::BaseState::Third, 1, 6, 6);
      game::Game().PlayWithoutScreen = k.withoutScreen;
      store::SeedRandom(seed);
      ResolveGroundBall();
      EXPECT_EQ(game::Game().Play.Continuation, k.left) << seed;
      EXPECT_EQ(game::Game().Play.ActiveContinuation == game::ContinuationCode::GroundBallContinue, k.played) << seed;
      const bool settled = Counts().Outs == 2 || Counts().RunnerOnBase[1] == kBatter;
      EXPECT_EQ(settled, k.played) << seed;
      if (!k.played) {
        EXPECT_EQ(Counts().RunnerOnBase[3], 6) << seed;
      }
    }
  }
}

// A bad bunt with runners on and fewer than two out is popped up one time
// in 12; with the squeeze on one time in 5 of the rest too.
TEST_F(GroundBallTest, ABadBuntIsPoppedUpOneTimeInTwelveAndMoreOftenOnASqueeze) {
  struct Case {
    bool squeeze;
    int low, high;  // pop-ups in 1200
  };
  for (const Case k : {Case{false, 65, 135}, Case{true, 270, 370}}) {
    int popped = 0;
    for (std::uint64_t seed = 1; seed <= 1200; ++seed) {
      Fresh(game::BaseState::First, static_cast<int>(seed % 2), 5, 5, game::ResultCode::BadBunt);
      game::Game().Play.Calls.SqueezeOn = k.squeeze;
      store::SeedRandom(seed);
      ResolveGroundBall();
      if (game::Game().Play.Result != game::ResultCode::PopOut) continue;
      ++popped;
      EXPECT_TRUE(game::Game().Play.GroundBall.BuntPopUpFlag);
      EXPECT_EQ(Cell().front(), 'P') << Cell();
    }
    EXPECT_GE(popped, k.low) << k.squeeze;
    EXPECT_LE(popped, k.high) << k.squeeze;
  }
}

// A grounder fielded away from the spot it was hit to counts for the
// fielder's range, outside playoff games.
TEST_F(GroundBallTest, ABallFieldedAwayFromTheFieldersSpotCountsForHisRange) {
  struct Case {
    int location;
    bool playoff;
    int gained;
  };
  for (const Case k : {Case{6, false, 0}, Case{56, false, 1}, Case{56, true, 0}}) {
    Fresh(game::BaseState::Empty, 0, 6, k.location);
    game::Game().PlayoffGame = k.playoff;
    const int range = Player2(2, 6).FieldingCounter(6, 3);
    store::SeedRandom(5);
    ResolveGroundBall();
    EXPECT_EQ(Player2(2, 6).FieldingCounter(6, 3), range + k.gained) << k.location << k.playoff;
  }
}

// A ground ball entered by hand: the summary, the outs and the fielding
// boxes as entered, no draws of the ball's own.
TEST_F(GroundBallTest, AGroundBallEnteredByHandTakesTheEntries) {
  struct Case {
    const char* result;
    game::BaseState bases;
    int outs;
    int batterFinal, runnerFinal;  // the batter and the runner on first
    int outsEntered;
    const char* batterBox;
    const char* runnerBox;
    const char* description;
    int outsAfter;
  };
  const Case cases[] = {
      {"GB", game::BaseState::Empty, 0, -1, 0, 1, "63", "", "Slugger grounded out to short", 1},
      {"FC", game::BaseState::First, 2, 1, -2, 1, "", "64", "Slugger into a fielder's choice, Oneman out at 2nd", 3},
      {"GB-DP", game::BaseState::First, 0, -1, -2, 2, "43", "64", "Slugger grounded into a double play, Oneman out at 2nd", 2},
  };
  store::League().LeagueRules.ManualEntryResultsOnly = 0;
  narration::Names().OrdinalTexts[1] = "1st";
  narration::Names().OrdinalTexts[2] = "2nd";
  for (const Case& k : cases) {
    Fresh(k.bases, k.outs, 6, 6);
    game::ManualEntryState& m = game::Game().Manual;
    m = game::ManualEntryState{};
    m.ManualEntryOn = true;
    m.ManualEntryResult = std::string_view(k.result);
    m.ManualRunnerFinalBase[0] = k.batterFinal;
    m.ManualRunnerFinalBase[1] = k.runnerFinal;
    m.ManualOutCount = k.outsEntered;
    m.MePutoutList[0] = std::string_view(k.batterBox);
    m.MePutoutList[1] = std::string_view(k.runnerBox);
    const int doublePlays = Counts().TeamDoublePlays[2];
    store::SeedRandom(2);
    ResolveGroundBall();
    EXPECT_EQ(Description(), k.description) << k.result;
    EXPECT_EQ(Counts().Outs, k.outsAfter) << k.result;
    EXPECT_EQ(Counts().TeamDoublePlays[2], doublePlays + (k.outsEntered == 2 ? 1 : 0)) << k.result;
  }
  game::Game().Manual = game::ManualEntryState{};
}

// A ground ball entered by hand: the cell gives the entered outs first and
// then only the one-base moves of runners from the base below; an out
// entered behind the winning run still counts, with its fielding credits.
TEST_F(GroundBallTest, AGroundBallEnteredByHandNotesItsOutsBeforeTheMovesAndKeepsThemAfterTheWinningRun) {
  struct Case {
    const char* name;
    game::BaseState bases;
    int outs;
    std::array<int, 4> finals;  // the batter, then the runners on first, second and third
    bool homeWinsInTheNinth;
    const char* cell;
    int outsAfter;
  };
  const Case cases[] = {
      {"the runner on first to second", game::BaseState::First, 0, {-1, 2, 0, 0}, false, "G63,12 ", 1},
      {"the runner on second scores", game::BaseState::FirstSecond, 0, {-1, 2, 4, 0}, false, "G63,12 ", 1},
      {"the runner on first to third", game::BaseState::First, 0, {-1, 3, 0, 0}, false, "G63 ", 1},
      {"the winning run from third", game::BaseState::Third, 1, {-1, 0, 0, 4}, true, "G63 ", 2},
  };
  store::League().LeagueRules.ManualEntryResultsOnly = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    if (k.homeWinsInTheNinth) {
      HomeBats();
      Counts().Inning = Counts().ScheduledInnings = 9;
      Counts().TeamRuns[1] = Counts().TeamRuns[2] = 3;
    }
    Fresh(k.bases, k.outs, 6, 6);
    game::ManualEntryState& m = game::Game().Manual;
    m = game::ManualEntryState{};
    m.ManualEntryOn = true;
    m.ManualEntryResult = std::string_view("GB");
    for (int base = 0; base <= 3; ++base) m.ManualRunnerFinalBase[base] = k.finals[static_cast<std::size_t>(base)];
    m.ManualOutCount = 1;
    m.MePutoutList[0] = std::string_view("63");
    const int fielding = Counts().FieldingSide;
    const int assists = Player(fielding, 6).Fielding(6, 2).A;
    const int putouts = Player(fielding, 3).Fielding(3, 2).PO;
    store::SeedRandom(2);
    ResolveGroundBall();
    EXPECT_EQ(Cell(), std::string_view(k.cell));
    EXPECT_EQ(Counts().Outs, k.outsAfter);
    EXPECT_EQ(Player(fielding, 6).Fielding(6, 2).A, assists + 1);
    EXPECT_EQ(Player(fielding, 3).Fielding(3, 2).PO, putouts + 1);
    EXPECT_EQ(game::Game().GameOver, k.homeWinsInTheNinth);
  }
  game::Game().Manual = game::ManualEntryState{};
}

}  // namespace
}  // namespace zephra::engine
