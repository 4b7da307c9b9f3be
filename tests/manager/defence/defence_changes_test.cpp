#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/state.h"
#include "manager/game_decisions.h"
#include "manager/lineup_change.h"
#include "manager/plans/plan_calls.h"
#include "manager/state.h"
#include "support/fixtures/pinch_hit_test.h"

namespace zephra::manager {
namespace {

// The pinch-hit fixture's team (side 1) takes the field in the 8th with a
// lead. Its shortstop (slot 6, batting fifth) has batted today and fields
// poorly; the utility man of slot 20 fields short well and is marked as a
// late-inning defensive sub.
class DefenceChangeTest : public test::PinchHitTest {
 protected:
  void SetUp() override {
    PinchHitTest::SetUp();
    game::GameCounts& c = game::Game().Counts;
    c.BattingSide = kOther;
    c.FieldingSide = kSide;
    c.Inning = 8;
    Score(3, 1);
    store::Sides().SidePlayers(kSide, 6).Batting(3, 2).AB = 2;
    store::Sides().SidePlayers(kSide, 6).Range[6] = 2;
    store::FieldingTables().FieldingValues(kSide, 6)[6] = 2;
    store::PlayerRecord& glove = store::Sides().SidePlayers(kSide, 20);
    glove.Range[6] = 9;
    glove.UseAsLateDefensiveSub = 1;
    glove.Fielding(6, 1).PO = 50;
    glove.Fielding(6, 1).A = 50;
    store::FieldingTables().FieldingValues(kSide, 20)[6] = 9;
  }
};

TEST_F(DefenceChangeTest, ReplacementOnlyBeforeTheHalfInningBeginsAndNeverForADontPullFielder) {
  struct Case {
    const char* name;
    int runner, outs, runs, balls;
    bool dontPull;
    bool replaced;
  };
  const Case cases[] = {
      {"replaced", 0, 0, 0, 0, false, true},      {"runner on", 3, 0, 0, 0, false, false},
      {"out made", 0, 1, 0, 0, false, false},     {"run in", 0, 0, 1, 0, false, false},
      {"pitch thrown", 0, 0, 0, 1, false, false}, {"Don't Pull checked", 0, 0, 0, 0, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    test::FixedDraws draws(1, 0.5F);
    game::GameCounts& c = game::Game().Counts;
    c.RunnerOnBase[1] = k.runner;
    c.Outs = k.outs;
    c.InningRuns(kOther, 8) = k.runs;
    c.Balls = k.balls;
    store::Sides().SidePlayers(kSide, 6).DontPullForLateDefensiveSub = k.dontPull ? 1 : 0;
    ManageDefensiveReplacements();
    EXPECT_EQ(c.Fielders(kSide, 6), k.replaced ? 20 : 6);
    EXPECT_EQ(c.BattingOrder(kSide, 5), k.replaced ? 20 : 6);
    for (int position = 2; position <= 9; ++position) {
      if (position != 6) {
        EXPECT_EQ(c.Fielders(kSide, position), position);
      }
    }
  }
}

// Two designated hitters (spots 5 and 9, slots 25 and 26) while the
// shortstop (slot 6) bats nowhere: the later one takes short when he fields
// it better, else the shortstop comes back into his spot.
TEST_F(DefenceChangeTest, TwoDesignatedHittersAreSettledWithANoteAndAPitchLogLine) {
  struct Case {
    int dhRange;
    int fielder;    // at short afterwards
    int spotNine;   // the player of spot 9
    const char* note;
    const char* log;
  };
  const Case cases[] = {
      {9, 26, 26, "Deeno moved to SS in the 8th", ">Deeno playing SS"},
      {1, 6, 6, "Shorty moved to SS in the 8th", ">Shorty playing SS"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dhRange);
    SetUp();
    game::GameState& g = game::Game();
    game::GameCounts& c = g.Counts;
    store::Sides().SidePlayers(kSide, 6).ShortName = "Shorty";
    for (int slot : {25, 26}) Player(slot);
    store::Sides().SidePlayers(kSide, 26).ShortName = "Deeno";
    store::Sides().SidePlayers(kSide, 26).Range[6] = static_cast<std::uint8_t>(k.dhRange);
    c.BattingOrder(kSide, 5) = 25;
    c.BattingOrder(kSide, 9) = 26;
    c.BattingOrderPosition(kSide, 5) = c.BattingOrderPosition(kSide, 9) = 10;
    g.Players.GameEntryCodes(kSide, 26) = 9 * 20 + 2;
    DescribeLineupChange();
    EXPECT_EQ(c.Fielders(kSide, 6), k.fielder);
    EXPECT_EQ(c.BattingOrder(kSide, 9), k.spotNine);
    EXPECT_EQ(c.BattingOrderPosition(kSide, 9), 6);
    ASSERT_EQ(Calls().LineupChangeNoteCount[kSide], 1);
    EXPECT_EQ(std::string(game::TrimmedText(Calls().LineupChangeNotes(kSide, 1).View())), k.note);
    EXPECT_EQ(std::string(game::TrimmedText(g.Play.PitchLog[g.Play.PitchLogCount].Description.Raw())), k.log);
    EXPECT_EQ(g.Play.PitchLog[g.Play.PitchLogCount].Inning, 199);
  }
}

TEST_F(DefenceChangeTest, OneDesignatedHitterWritesNoNoteAndOnlyReconciles) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  c.BattingOrder(kSide, 5) = 0;  // short bats nowhere; his spot is empty
  DescribeLineupChange();
  EXPECT_EQ(c.BattingOrder(kSide, 5), 6);
  EXPECT_EQ(Calls().LineupChangeNoteCount[kSide], 0);
  EXPECT_EQ(g.Play.PitchLogCount, 0);
}

// Every fielder bats: each fielder's first spot takes his position, the
// other spots keep theirs, and the batting order is left as it is. The
// fixture's slot p plays p and bats (p - 1)th; the pitcher bats ninth.
TEST_F(DefenceChangeTest, EachFieldersFirstSpotTakesHisPosition) {
  struct Case {
    const char* name;
    void (*change)(game::GameCounts& c);
    std::array<int, 9> positions;  // of spots 1..9 afterwards
  };
  const Case cases[] = {
      {"stale positions",
       [](game::GameCounts& c) {
         for (int spot = 1; spot <= 8; ++spot) c.BattingOrderPosition(kSide, spot) = 0;
       },
       {2, 3, 4, 5, 6, 7, 8, 9, 1}},
      {"two fielders exchanged",
       [](game::GameCounts& c) {
         c.Fielders(kSide, 6) = 7;
         c.Fielders(kSide, 7) = 6;
       },
       {2, 3, 4, 5, 7, 6, 8, 9, 1}},
      {"a fielder in two spots",
       [](game::GameCounts& c) {
         c.BattingOrder(kSide, 9) = 6;
         c.BattingOrderPosition(kSide, 5) = 0;
       },
       {2, 3, 4, 5, 6, 7, 8, 9, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    game::GameCounts& c = game::Game().Counts;
    k.change(c);
    std::array<int, 9> order{};
    for (int spot = 1; spot <= 9; ++spot) order[static_cast<std::size_t>(spot - 1)] = c.BattingOrder(kSide, spot);
    DescribeLineupChange();
    for (int spot = 1; spot <= 9; ++spot) {
      EXPECT_EQ(c.BattingOrderPosition(kSide, spot), k.positions[static_cast<std::size_t>(spot - 1)]) << spot;
      EXPECT_EQ(c.BattingOrder(kSide, spot), order[static_cast<std::size_t>(spot - 1)]) << spot;
    }
    EXPECT_EQ(Calls().LineupChangeNoteCount[kSide], 0);
  }
}

}  // namespace
}  // namespace zephra::manager
