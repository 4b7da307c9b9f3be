/*
 * Checks the pinch-runner dialog: which bench players may run and in what order, what a confirmed
 * change records, and the hint text. Tests place a man in RunnerOnBase, make a bench runner with
 * Runner, queue an answer and call SendInPinchRunner. Results are read back from the global game
 * state and the side's player records. The lineup is built afresh in SetUp, since a change alters
 * it.
 */
#include "manager/dialogs/pinch_runner_change.h"

#include <gtest/gtest.h>

#include "game/state.h"
#include "manager/dialogs/dialog_facts.h"
#include "support/fixtures/lineup_test.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::manager::dialogs {
namespace {

constexpr int kDesignatedHitterSlot = 10;

// Side 1 at bat: slots 2..9 bat first to eighth at their positions, slot 10
// ninth as the designated hitter. Bench runners are made from slot 20 on.
class PinchRunnerChangeTest : public test::LineupTest {
 protected:
  void SetUp() override {
    LineupTest::SetUp();
    game::GameState& g = game::Game();
    game::GameCounts& c = g.Counts;
    ComputerGameUnderWay();
    g.SideManagerType[kSide] = game::ManagerType::Human;
    g.SideManagerType[2] = game::ManagerType::Human;
    c.BattingSide = kSide;
    c.FieldingSide = 2;
    OpposingStarter("R");
    // Slot and position are the same number and the spot is one less: slot 7 plays left field and
    // bats sixth.
    for (int position = 2; position <= 9; ++position) {
      Fielder(position, position, 100);
      c.Fielders(kSide, position) = position;
      c.BattingOrder(kSide, position - 1) = position;
      c.BattingOrderPosition(kSide, position - 1) = position;
    }
    Fielder(kDesignatedHitterSlot, 3, 10);
    c.BattingOrder(kSide, 9) = kDesignatedHitterSlot;
    c.BattingOrderPosition(kSide, 9) = kDesignatedHitter;
    for (int spot = 1; spot <= 9; ++spot) g.Lineup.SpotPlayerCount(kSide, spot) = 1;
    // Spot 1 belongs to slot 2, so these two lines have to agree with the order built above.
    c.BattingSpot[kSide] = 1;
    c.CurrentBatter = 2;
  }

  // Makes a bench centre fielder with the given speed and steals. Each one is named Pat Speed, so
  // tests tell runners apart by slot. Both numbers are narrowed to eight bits and must stay within
  // 0 to 255.
  store::PlayerRecord& Runner(int slot, int baseRun, int steals) {
    store::PlayerRecord& p = Fielder(slot, 8, 40);
    p.BaseRun = static_cast<std::uint8_t>(baseRun);
    p.BattingExtra[1].SB = static_cast<std::uint8_t>(steals);
    p.FirstName = "Pat";
    p.LastName = "Speed";
    return p;
  }

  test::RecordingDialogs dialogs;
};

// Speed outranks steals: slot 20 has 40 steals but speed 5 and comes last. Slots 21 and 22 tie at
// speed 7, and 15 steals beat 2.
TEST_F(PinchRunnerChangeTest, TheFastestComeFirstThenTheBestBaseStealers) {
  Runner(20, 5, 40);
  Runner(21, 7, 2);
  Runner(22, 7, 15);
  EXPECT_EQ(PinchRunners(kSide, false), (std::vector<int>{22, 21, 20}));
}

TEST_F(PinchRunnerChangeTest, TheBattingTestAdmitsRunnersAndPitchersAsTheRulesSay) {
  struct Case {
    int pitchingGames, atBats, steals, runs;
    bool listed, listedWithPitchers;
  };
  // The last two rows differ only in games pitched: with 40 at-bats, two games still leave a man
  // on the plain list, while three move him to the list with pitchers.
  const Case cases[] = {
      {0, 0, 12, 0, true, true},    // no at-bats but many steals
      {0, 0, 1, 0, false, false},   // one steal, no runs: no
      {0, 0, 0, 1, true, true},     // a run scored
      {2, 40, 0, 0, true, true},    // a pitcher who bats
      {3, 40, 0, 0, false, true},   // a pitcher by trade
  };
  for (const Case& k : cases) {
    // p refers to the record of slot 30. The blank record wipes the previous row's numbers but
    // also what Player had filled in, so Player is called again before this row's values go in.
    store::PlayerRecord& p = Player(30);
    p = store::PlayerRecord{};
    Player(30);
    p.Pitching[1].G = static_cast<std::uint8_t>(k.pitchingGames);
    p.Batting(1, 2).AB = static_cast<std::int16_t>(k.atBats);
    p.BattingExtra[1].SB = static_cast<std::uint8_t>(k.steals);
    p.BattingExtra[1].R = static_cast<std::uint8_t>(k.runs);
    const auto has = [](bool pitchers) {
      const std::vector<int> slots = PinchRunners(kSide, pitchers);
      return std::find(slots.begin(), slots.end(), 30) != slots.end();
    };
    EXPECT_EQ(has(false), k.listed) << k.pitchingGames << " " << k.atBats << " " << k.steals;
    EXPECT_EQ(has(true), k.listedWithPitchers) << k.pitchingGames << " " << k.atBats;
  }
}

TEST_F(PinchRunnerChangeTest, RunningForTheDesignatedHitterOrTheLeftFielder) {
  struct Case {
    int spot, position;
    int positionAfter;
    const char* code;
  };
  // The designated hitter's runner inherits his position code, while the left fielder's runner
  // gets the pinch runner's code instead of left field.
  const Case cases[] = {{9, kDesignatedHitter, kDesignatedHitter, "PR-DH"}, {6, 7, kPinchRunner, "PR"}};
  // Each case needs a new man from the bench, since the runner of the first case is in the game by
  // then.
  int slot = 20;
  for (const Case& k : cases) {
    game::GameState& g = game::Game();
    Runner(slot, 6, 3);
    // Reads the man now in the spot, slot 10 for the ninth and slot 7 for the sixth, and puts him
    // on first as the one to be replaced.
    const int runner = g.Counts.BattingOrder(kSide, k.spot);
    g.Counts.RunnerOnBase[1] = runner;
    dialogs.yesNoAnswers = {true};
    ASSERT_TRUE(SendInPinchRunner(kSide, 1, k.spot, slot));
    EXPECT_EQ(dialogs.shown.back().text, "Enter Pat Speed to run?");
    EXPECT_EQ(g.Counts.RunnerOnBase[1], slot);
    EXPECT_EQ(g.Counts.BattingOrder(kSide, k.spot), slot);
    EXPECT_EQ(g.Counts.BattingOrderPosition(kSide, k.spot), k.positionAfter);
    EXPECT_EQ(g.Lineup.SubstituteCodes(kSide, slot).View(), k.code);
    // Spot times 20 plus 2, as for a pinch hitter: 182 for the ninth spot and 122 for the sixth.
    EXPECT_EQ(g.Players.GameEntryCodes(kSide, slot), k.spot * 20 + 2);
    EXPECT_EQ(store::Sides().SidePlayers(kSide, slot).BattingExtra[3].G, 1);
    // Only the left fielder leaves a position open; the designated hitter held none.
    if (k.position == 7) {
      EXPECT_EQ(g.Counts.Fielders(kSide, 7), 0);
    }
    ++slot;
  }
}

// A runner who left the game with the order full has no spot to give: the
// change is refused rather than putting a man on base outside the order.
TEST_F(PinchRunnerChangeTest, ARunnerWithNoBattingSpotIsNotReplaced) {
  game::GameState& g = game::Game();
  Runner(20, 6, 3);
  g.Counts.RunnerOnBase[2] = 4;
  store::Sides().UsedInGame(kSide, 4) = 1;
  // A yes is waiting, so a refused change cannot be blamed on the answer.
  dialogs.yesNoAnswers = {true};
  const game::GameCounts before = g.Counts;
  // The third argument is the batting spot, and 0 says that the runner has none.
  EXPECT_FALSE(SendInPinchRunner(kSide, 2, 0, 20));
  EXPECT_EQ(g.Counts.RunnerOnBase[2], 4);
  for (int spot = 1; spot <= 9; ++spot) EXPECT_EQ(g.Counts.BattingOrder(kSide, spot), before.BattingOrder(kSide, spot));
  // A code of zero leaves the refused runner on the bench and free to enter later.
  EXPECT_EQ(g.Players.GameEntryCodes(kSide, 20), 0);
}

TEST_F(PinchRunnerChangeTest, TheHintNamesTheRunnerHisSpeedAndPosition) {
  game::GameState& g = game::Game();
  store::Sides().SidePlayers(kSide, 7).LastName = "Left";
  g.Counts.RunnerOnBase[3] = 7;
  EXPECT_EQ(PinchRunnerHint(kSide, 3), "Double click player to run for Left\nBase Run: 5\nCurrent Position: LF");
  // Zero marks an empty base. With nobody to name, the hint falls back to the general instruction
  // for that base.
  g.Counts.RunnerOnBase[2] = 0;
  EXPECT_EQ(PinchRunnerHint(kSide, 2), "Double click player name to enter a pinch runner at 2nd base.");
}

}  // namespace
}  // namespace zephra::manager::dialogs
