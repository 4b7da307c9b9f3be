/*
 * These tests check that CreditAtBat raises the batter's and pitcher's lines together and that
 * RemoveAtBat takes the same credit back. Most of them credit an at-bat from the current Counts
 * and then read single counters, or compare packed snapshots taken before and after. The credit
 * remembers the last batter it served, so a second at-bat for the same batter needs that memory
 * cleared first.
 */
#include "engine/credits/at_bat_credits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "store/records/record_codec.h"

#include "support/recording/recording_dialogs.h"
#include "support/fixtures/scoring_test.h"

namespace zephra::engine {
namespace {

class AtBatCreditsTest : public test::ScoringTest {
 protected:
  // Every record and game table an at-bat touches, packed, to compare whole.
  struct Snapshot {
    std::vector<std::uint8_t> records;
    // Kept apart from the other records so that the playoff test can require those to stay the
    // same while these change.
    std::vector<std::uint8_t> playoffs;
    game::GameStatTables box;
    bool operator==(const Snapshot&) const = default;
  };
  template <class T>
  static void Pack(std::vector<std::uint8_t>& out, const T& record) {
    const std::vector<std::uint8_t> bytes = store::EncodeRecord(record);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  static Snapshot Take() {
    const game::GameCounts& c = Counts();
    Snapshot s;
    // Reads sides and slots from Counts at the time of the call. A snapshot therefore follows
    // whichever side is batting, and changing the batter or pitcher between two snapshots would
    // compare different players.
    for (const auto& [side, slot] : {std::pair{c.BattingSide, c.CurrentBatter}, std::pair{c.FieldingSide, c.CurrentPitcher}}) {
      Pack(s.records, Player(side, slot));
      Pack(s.records, Player2(side, slot));
      Pack(s.records, Player3(side, slot));
      Pack(s.playoffs, Playoffs(side, slot));
    }
    s.box = game::Game().BoxTables;
    return s;
  }
  // Turns on the situation flags together, so that an undo which misses one of the situational
  // lines shows up in the snapshot comparison.
  static void EverySituation() {
    game::PlateAppearanceSituation& pa = game::Game().PlateAppearance;
    pa.PinchHitterIn = pa.ScoringPositionFlag = pa.TwoOutScoringPositionFlag = pa.TwoOutRispFlag =
        pa.BasesLoadedFlag = true;
  }
};

TEST_F(AtBatCreditsTest, ABatterIsCreditedOnce) {
  game::Game().CurrentMonth = 5;
  CreditAtBat();
  // The repeated call for the same batter must add nothing, so the counters below stay at 1.
  // Setting LastCreditedBatter to 0 further down makes the next call count again.
  CreditAtBat();
  for (int set = 2; set <= 3; ++set) {
    EXPECT_EQ(Player(1, kBatter).Batting(set, 2).AB, 1) << set;
    EXPECT_EQ(Player(2, kPitcher).Against(set, 2).AB, 1) << set;
  }
  // May is month 5 and lands in entry 2: the monthly index is the month less 3, so April is 1 and
  // July is 4.
  EXPECT_EQ(Player(1, kBatter).MonthlyAtBats[2], 1);
  EXPECT_EQ(Player3(1, kBatter).OppAB[kHome], 1);
  EXPECT_EQ(Player3(2, kPitcher).OppABAgainst[kVisitors], 1);
  EXPECT_EQ(Player2(1, kBatter).DayNightBatting[1].AB, 1);
  // The home pitcher's at-bat against counts in his home line, while the visiting batter's home
  // line must stay at 0.
  EXPECT_EQ(Player(2, kPitcher).AgainstHome.AB, 1);
  EXPECT_EQ(Player(1, kBatter).BattingHome.AB, 0);
  game::Game().Credits.LastCreditedBatter = 0;
  CreditAtBat();
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).AB, 2);
}

// The visitors bat, then the home side, so both home lines are taken back.
TEST_F(AtBatCreditsTest, RemoveAtBatUndoesACreditCounterByCounter) {
  for (int homeBats = 0; homeBats <= 1; ++homeBats) {
    SetUp();
    if (homeBats == 1) {
      Counts().BattingSide = 2;
      Counts().FieldingSide = 1;
    }
    game::Game().CurrentMonth = 7;
    // Starting from 120 and 30 shows that the undo returns to the earlier totals and does not just
    // clear them.
    Player(Counts().BattingSide, kBatter).MonthlyAtBats[4] = 120;
    Player(Counts().BattingSide, kBatter).Risp2OutAtBats = 30;
    EverySituation();
    const Snapshot before = Take();
    CreditAtBat();
    // Without this check, a credit that did nothing would let the undo comparison below pass.
    EXPECT_FALSE(Take() == before);
    RemoveAtBat();
    EXPECT_TRUE(Take() == before) << homeBats;
  }
}

TEST_F(AtBatCreditsTest, MonthlyAtBatsStopAt250) {
  game::Game().CurrentMonth = 4;
  Player(1, kBatter).MonthlyAtBats[1] = 250;
  CreditAtBat();
  // At 250 the credit adds nothing, so taking it back must not lower the counter to 249 either.
  EXPECT_EQ(Player(1, kBatter).MonthlyAtBats[1], 250);
  RemoveAtBat();
  EXPECT_EQ(Player(1, kBatter).MonthlyAtBats[1], 250);
}

TEST_F(AtBatCreditsTest, NothingIsTakenBackWithoutAGameAtBat) {
  // Only set 2 is given at-bats here and no credit has been made for this game, so the 40 must
  // survive the call.
  Player(1, kBatter).Batting(2, 2).AB = 40;
  Player(2, kPitcher).Against(2, 2).AB = 40;
  const Snapshot before = Take();
  RemoveAtBat();
  EXPECT_TRUE(Take() == before);
}

TEST_F(AtBatCreditsTest, APlayoffAtBatRaisesOnlyThePlayoffLines) {
  game::Game().PlayoffGame = true;
  EverySituation();
  const Snapshot before = Take();
  CreditAtBat();
  const Snapshot after = Take();
  EXPECT_EQ(Playoffs(1, kBatter).PlayoffBatting[2].AB, 1);
  EXPECT_EQ(Playoffs(2, kPitcher).PlayoffAgainst[2].AB, 1);
  EXPECT_TRUE(after.records == before.records);
  EXPECT_TRUE(after.box == before.box);
  RemoveAtBat();
  EXPECT_EQ(Playoffs(1, kBatter).PlayoffBatting[2].AB, 0);
}

TEST_F(AtBatCreditsTest, AFinishedGameShowsNoMessageWhileCrediting) {
  test::RecordingDialogs dialogs;
  game::Game().GameOver = true;
  CreditAtBat();
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).AB, 1);
}

TEST_F(AtBatCreditsTest, ASlotOrTeamOutOfRangeSkipsTheCreditAndIsReportedOnce) {
  test::RecordingDialogs dialogs;
  // Slots 140 and 0 are both rejected. Each one raises SkippedCredits, but the message appears for
  // the first only, and the game goes on.
  Counts().CurrentBatter = 140;
  CreditAtBat();
  Counts().CurrentBatter = 0;
  CreditAtBat();
  EXPECT_EQ(game::Game().Credits.SkippedCredits, 2);
  // Stops the test here when no message was shown, since the next line reads the first entry.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].text.find("roster slot 140"), std::string::npos) << dialogs.shown[0].text;
  EXPECT_TRUE(game::Game().GameInProgress);
  EXPECT_FALSE(game::Game().GameOver);
  // A team without a per-opponent entry skips only that counter.
  Counts().CurrentBatter = kBatter;
  // Team 300 affects the batter's per-opponent counter. His other lines still rise, and the
  // pitcher's counter against the visitors does too because it is indexed by the batting team. The
  // one skipped counter brings the total to 3.
  store::Sides().SideTeam[2] = 300;
  CreditAtBat();
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).AB, 1);
  EXPECT_EQ(game::Game().Credits.SkippedCredits, 3);
  EXPECT_EQ(Player3(2, kPitcher).OppABAgainst[kVisitors], 1);
}

}  // namespace
}  // namespace zephra::engine
