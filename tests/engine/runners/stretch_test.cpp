/*
 * Tests the batter's try for one more base through three handlers: single to double, double to
 * triple, triple to home run. Start rebuilds the play with only the batter on base, and the
 * handler then stores his chance under the base he holds, settles whether he goes and decides the
 * play. If he is safe, the shorter hit is turned into the longer one in the result, the cell, the
 * description and the statistics. If he is out, the hit stays and the out is added to it. The
 * tests check both ways, mostly with a coach that says yes and pinned draws.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/runners/runner_advance.h"
#include "game/parts/lines/play_lines.h"
#include "store/basics/random.h"
#include "support/draws/pinned_draws.h"
#include "support/recording/recording_coach.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

// One row per stretch. `base` is where the hit left the batter and also the index of his chance in
// SafeChance; `symbol` is what the cell holds before the try.
struct Member {
  game::ContinuationCode code;
  void (*handler)();
  int base;
  game::ResultCode hit;
  std::string_view symbol;
};

constexpr Member kSingle{game::ContinuationCode::StretchSingle, &StretchSingleToDouble, 1, game::ResultCode::Single, "S "};
constexpr Member kDouble{game::ContinuationCode::StretchDouble, &StretchDoubleToTriple, 2, game::ResultCode::Double, "D "};
constexpr Member kTriple{game::ContinuationCode::StretchTriple, &StretchTripleToHomeRun, 3, game::ResultCode::Triple, "T "};

// The batter tries for one base more than his hit to centre field, the
// bases empty before the play.
class StretchTest : public test::BallInPlayTest {
 protected:
  // The fielders get names and a person manages the batting side, so the try becomes a question
  // for the coach. Tests of the computer's choice change the manager after this.
  void SetUp() override {
    BallInPlayTest::SetUp();
    Player(2, 4).LastName = "Keystone";
    Player(2, 8).LastName = "Centre";
    game::Game().Records.BattingManagerType = game::ManagerType::Human;
  }

  void Start(const Member& m, game::BaseState before = game::BaseState::Empty) {
    FreshPlay(m.hit, before, 1);
    // `before` is only the situation the hit was made in. The bases are emptied here so that the
    // batter alone is left to run.
    ClearRunners();
    PutRunner(m.base, kBatter);
    game::Game().Play.BatterNameText = "Slugger";
    game::Game().Play.PlayBatterName = "Slugger";
    game::Game().Play.FielderPosition = 8;
    game::Game().Play.HitLocation = 8;
    game::Game().Play.ActiveContinuation = m.code;
    *game::CurrentBatterCell() = m.symbol;
  }

  // Doubles of both hands' lines of a stat set: the batter's, the pitcher's against.
  static int BatterDoubles(int set) {
    // Adding both hands' lines means a test need not know which of them the play is booked on.
    return Player(1, kBatter).Batting(set, 1).Doubles + Player(1, kBatter).Batting(set, 2).Doubles;
  }
  static int PitcherDoubles(int set) {
    return Player(2, kPitcher).Against(set, 1).Doubles + Player(2, kPitcher).Against(set, 2).Doubles;
  }
};

TEST_F(StretchTest, TheChanceBeforeTheKindDrawStaysInItsRange) {
  struct Case {
    Member member;
    int low;
    int high;
  };
  const Case cases[] = {{kSingle, 16, 94}, {kDouble, 1, 90}, {kTriple, 1, 90}};
  // The computer decides here, so no coach is needed, and the chance is stored whether or not the
  // batter is sent.
  game::Game().Records.BattingManagerType = game::ManagerType::Computer;
  for (const Case& k : cases) {
    for (std::uint64_t seed = 1; seed <= 120; ++seed) {
      Start(k.member);
      // The arm rating runs through 0 to 9, so the limits are tried with weak and strong arms
      // alike.
      Player(2, 8).OutfieldArm = static_cast<std::uint8_t>(seed % 10);
      store::SeedRandom(seed);
      k.member.handler();
      const int chance = game::Game().Play.Advance.SafeChance[k.member.base];
      EXPECT_GE(chance, k.low) << seed;
      EXPECT_LE(chance, k.high) << seed;
      EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
    }
  }
}

TEST_F(StretchTest, WithTwoOutsTheComputerNeverSendsTheBatterToThird) {
  struct Case {
    Member member;
    bool everSent;
  };
  game::Game().Records.BattingManagerType = game::ManagerType::Computer;
  // The single is the counterpart: under the same two outs some seeds must send the batter, which
  // shows that ThrowDecision does reveal a try and that the double's false means something.
  for (const Case& k : {Case{kDouble, false}, Case{kSingle, true}}) {
    bool sent = false;
    for (std::uint64_t seed = 1; seed <= 80; ++seed) {
      Start(k.member);
      Counts().Outs = 2;
      store::SeedRandom(seed);
      k.member.handler();
      // Once true it stays true, so one sent batter among the 80 seeds is enough.
      sent = sent || game::Game().Play.Advance.ThrowDecision;
    }
    EXPECT_EQ(sent, k.everSent);
  }
}

TEST_F(StretchTest, ASingleThrownFromCentreToTheSecondBasemanIsNotedAndCredited) {
  Start(kSingle);
  test::RecordingCoach coach(true);
  // Draws from 100 give 100, which makes the batter out; pinned to 1, as in the tests below, they
  // make him safe.
  test::PinnedDraws draws(std::map<int, int>{{100, 100}});
  StretchSingleToDouble();
  ASSERT_EQ(coach.questions.size(), 1u);
  EXPECT_TRUE(coach.questions[0].starts_with("Try for a double with Slugger?"));
  // He keeps his single and the out is added to it: 8 to 4, centre fielder to second baseman. The
  // assist and the putout checked below follow the same two numbers.
  EXPECT_EQ(Cell(), "S/84 ");
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  EXPECT_EQ(Player(2, 8).Fielding(8, 3).A, 1);
  EXPECT_EQ(Player(2, 4).Fielding(4, 3).PO, 1);
  EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().ends_with(", out at 2nd"));
}

TEST_F(StretchTest, TheBattersGameSoFarKeepsTheLongerHitOnlyWhenHeIsSafe) {
  struct Case {
    int safeDraw;
    game::ResultCode kept;
  };
  const Case cases[] = {{1, game::ResultCode::Double}, {100, game::ResultCode::Single}};
  for (const Case& k : cases) {
    Start(kSingle);
    game::Game().Records.VideoBatterSlot = kBatter;
    game::Game().Records.VideoBattingSide = 1;
    // This must be a reference. The handler changes the record in the game, and a copy would still
    // show the single.
    game::RecalledPlateAppearance& entry = game::Game().Commentary.BatterInningResult(1, Counts().Inning)[kBatter];
    entry = game::RecalledPlateAppearance{game::ResultCode::Single};
    test::RecordingCoach coach(true);
    test::PinnedDraws draws(std::map<int, int>{{100, k.safeDraw}});
    StretchSingleToDouble();
    EXPECT_EQ(entry.Result, k.kept) << k.safeDraw;
  }
}

TEST_F(StretchTest, ASingleStretchedInAPlayoffGameChangesOnlyThePlayoffLines) {
  // SetUp runs for each round because the doubles booked in the first would otherwise be counted
  // in the second.
  for (const bool playoff : {false, true}) {
    SetUp();
    Start(kSingle);
    game::Game().PlayoffGame = playoff;
    // With a pinch hitter batting, the season's pinch lines have to change as well, and in a
    // playoff game they have to stay at 0.
    game::Game().PlateAppearance.PinchHitterIn = true;
    test::RecordingCoach coach(true);
    test::PinnedDraws draws(std::map<int, int>{{100, 1}});
    StretchSingleToDouble();
    ASSERT_EQ(Counts().RunnerOnBase[2], kBatter);
    EXPECT_EQ(game::Game().Play.Result, game::ResultCode::Double);
    EXPECT_EQ(Cell(), "D ");
    EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().starts_with("Slugger doubled"));
    // `season` is the number of doubles expected in the regular lines, and 1 - season the number
    // in the playoff lines. A regular game gives 1 and 0, a playoff game 0 and 1.
    const int season = playoff ? 0 : 1;
    const store::PlayoffStatsRecord& batter = Playoffs(1, kBatter);
    const store::PlayoffStatsRecord& pitcher = Playoffs(2, kPitcher);
    EXPECT_EQ(batter.PlayoffBatting[1].Doubles + batter.PlayoffBatting[2].Doubles, 1 - season);
    EXPECT_EQ(pitcher.PlayoffAgainst[1].Doubles + pitcher.PlayoffAgainst[2].Doubles, 1 - season);
    for (int set = 2; set <= 3; ++set) {
      EXPECT_EQ(BatterDoubles(set), season);
      EXPECT_EQ(PitcherDoubles(set), season);
    }
    EXPECT_EQ(Player(1, kBatter).BattingPinch.Doubles, season);
    EXPECT_EQ(game::Game().BoxTables.GamePinchExtraBaseHits[2](1, kBatter), season);
  }
}

TEST_F(StretchTest, ADoubleStretchedToATripleIsToldByTheKindOfTheDouble) {
  struct Case {
    game::DoubleKind kind;
    int deepFly;  // the double's mark of a deep fly or stand-up double
    std::string_view told;
  };
  // The wording comes from how the double was hit: a line drive is "lined" and a ground ball
  // "grounded", while fly and hustle doubles both become a plain "tripled".
  const Case cases[] = {
      {game::DoubleKind::Fly, 1, "Slugger tripled to center"},
      {game::DoubleKind::LineDrive, 1, "Slugger lined a triple to center"},
      {game::DoubleKind::Ground, 0, "Slugger grounded a triple to center"},
      {game::DoubleKind::Hustle, 0, "Slugger tripled to center"},
  };
  for (const Case& k : cases) {
    SetUp();
    Start(kDouble);
    Player(2, 8).OutfieldArm = 5;
    game::Game().Play.Double = k.kind;
    game::Game().Play.ExtraBaseHitFlag = k.deepFly;
    test::RecordingCoach coach(true);
    // An average arm, neither a dead nor an easy play, and the first draw safe.
    test::PinnedDraws draws({{20, 1}, {25, 25}, {100, 1}});
    StretchDoubleToTriple();
    // The wording is worth comparing only if he made third, so a failed stretch stops the test
    // here.
    ASSERT_EQ(game::Game().Play.Result, game::ResultCode::Triple) << k.told;
    EXPECT_EQ(game::Game().Scoring.PlayDescription.View(), k.told);
  }
}

TEST_F(StretchTest, AnInsideTheParkGrandSlamCountsOneGrandSlamAndIsLogged) {
  Start(kTriple, game::BaseState::Loaded);
  // The bases hold only the batter by now, so the grand slam must be recognised from this record
  // of the situation before the hit.
  Counts().BaseSituation = game::BaseState::Loaded;
  for (int set = 2; set <= 3; ++set) {
    // Each hand's line gets one triple, 2 in all. Turning the triple into a home run takes one
    // away again, so 1 is left beside the new home run.
    for (int hand = 1; hand <= 2; ++hand) Player(1, kBatter).Batting(set, hand).Triples = 1;
  }
  test::RecordingCoach coach(true);
  // A weak arm and an easy play: he is in.
  test::PinnedDraws draws({{20, 1}, {25, 1}, {100, 100}});
  StretchTripleToHomeRun();
  ASSERT_EQ(game::Game().Play.RunnerSafe.View(), "Y");
  EXPECT_TRUE(game::Game().Scoring.InsideParkHomeRun);
  EXPECT_EQ(game::Game().Play.Result, game::ResultCode::HomeRun);
  // Only the batter's own run is counted, since the three men ahead of him were taken off the
  // bases in Start.
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(Cell(), "HR ");
  for (int set = 2; set <= 3; ++set) {
    EXPECT_EQ(Player(1, kBatter).BattingExtra[set].GrandSlams, 1);
    const store::BattingStatLine& left = Player(1, kBatter).Batting(set, 1);
    const store::BattingStatLine& right = Player(1, kBatter).Batting(set, 2);
    EXPECT_EQ(left.HR + right.HR, 1);
    EXPECT_EQ(left.Triples + right.Triples, 1);
  }
  ASSERT_EQ(game::Game().Lists.HomeRunNoteCounts[1], 1);
  const std::string note(game::Game().Lists.HomeRunNoteLines(1, 1).View());
  EXPECT_TRUE(note.starts_with("Slugger(")) << note;
  EXPECT_TRUE(note.ends_with("with bases full, inside park")) << note;
  EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().starts_with("Slugger hit a grand slam inside the park homer"));
  EXPECT_TRUE(AnyLine("Inside the park Home Run!"));
}

}  // namespace
}  // namespace zephra::engine
