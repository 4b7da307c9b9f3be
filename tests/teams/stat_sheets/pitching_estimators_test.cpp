/*
 * Checks the estimates that fill in missing pitching figures from those on record. The three
 * Estimate functions work directly on a player's real set, while RunPitchingEstimate wraps them
 * for the sheet: it refuses the replay set, asks for confirmation, saves the grid and then
 * estimates. The estimates read one another's fields, as batters faced feed the at-bats.
 */
#include "teams/stat_sheets/pitching_estimators.h"

#include <gtest/gtest.h>

#include "store/eras_parks/era_tables.h"
#include "support/recording/recording_dialogs.h"
#include "teams/stat_sheets/pitching_sheet.h"
#include "teams/stat_sheets/sheet_test.h"

namespace zephra::teams {
namespace {

class PitchingEstimatorsTest : public SheetTest {
 protected:
  // A right-hander with 180 outs and these real totals against him.
  store::PlayerRecord& Pitcher() {
    store::PlayerRecord& p = Listed(1, "Al", "Able");
    p.Throws = "R";
    p.Pitching[1].Outs = 180;
    store::BattingStatLine& t = p.SeasonAgainst;
    t.H = 55;
    t.BB = 20;
    t.HBP = 2;
    t.SH = 3;
    t.SF = 4;
    return p;
  }
  // Answers yes/no questions from yesNoAnswers and keeps the messages shown, so a test can steer
  // and inspect the dialogs.
  test::RecordingDialogs dialogs_;
};

TEST_F(PitchingEstimatorsTest, BattersFacedFromOutsAndTheRealTotals) {
  store::PlayerRecord& p = Pitcher();
  EstimateBattersFaced(p);
  EXPECT_EQ(p.Pitching[1].BF, 246);
}

TEST_F(PitchingEstimatorsTest, AtBatsAgainstFromBattersFacedOrFromOuts) {
  store::PlayerRecord& p = Pitcher();
  p.Pitching[1].BF = 250;
  EstimateAtBatsAgainst(p);
  // 250 batters less 20 walks, 2 hit batters and 7 sacrifices leave 221. The right-hander's share
  // just under 0.45 puts 99 of them in the left line and 122 in the right.
  EXPECT_EQ(p.SeasonAgainst.AB, 221);
  EXPECT_EQ(p.Against(1, 1).AB, 99);
  EXPECT_EQ(p.Against(1, 2).AB, 122);
  // No batters faced means the at-bats come from the outs instead. On this path only the season
  // total is written, and the lines keep their 7 and 8.
  p.Pitching[1].BF = 0;
  p.Against(1, 1).AB = 7;
  p.Against(1, 2).AB = 8;
  p.SeasonAgainst.H = 60;
  EstimateAtBatsAgainst(p);
  EXPECT_EQ(p.SeasonAgainst.AB, 226);  // 60 innings × 2.77 + 60 hits
  EXPECT_EQ(p.Against(1, 1).AB, 7);
  EXPECT_EQ(p.Against(1, 2).AB, 8);
}

TEST_F(PitchingEstimatorsTest, BattersFacedBelowTheWalksAndSacrificesLeaveNoAtBats) {
  store::PlayerRecord& p = Pitcher();
  // 20 - 29 would be -9, so the total is held at 0. Unlike the estimate from outs, this path also
  // overwrites both lines.
  p.Pitching[1].BF = 20;  // 29 walks, hit batters and sacrifices against him
  p.Against(1, 1).AB = 7;
  p.Against(1, 2).AB = 8;
  EstimateAtBatsAgainst(p);
  EXPECT_EQ(p.SeasonAgainst.AB, 0);
  EXPECT_EQ(p.Against(1, 1).AB, 0);
  EXPECT_EQ(p.Against(1, 2).AB, 0);
}

TEST_F(PitchingEstimatorsTest, DoublesAndTriplesFromTheLeagueRates) {
  store::PlayerRecord& p = Pitcher();
  // League and season select the era record whose rates are used, so they must match the one
  // filled below.
  p.League = 1;
  p.Season = 1990;
  store::EraRecord& era = store::EraTable(1, 1990);
  era.HitsRate = 260;
  era.DoublesRate = 45;
  era.TriplesRate = 8;
  // 100 hits × 45 / 260 gives 17 doubles, and × 8 / 260 gives 3 triples. The other line has no
  // hits, so its old 4 doubles become 0, and the season totals are the sums of the lines.
  p.Against(1, 1).H = 100;
  p.Against(1, 2).H = 0;
  p.Against(1, 2).Doubles = 4;
  EstimateDoublesTriples(p);
  EXPECT_EQ(p.Against(1, 1).Doubles, 17);
  EXPECT_EQ(p.Against(1, 1).Triples, 3);
  EXPECT_EQ(p.Against(1, 2).Doubles, 0);
  EXPECT_EQ(p.SeasonAgainst.Doubles, 17);
  EXPECT_EQ(p.SeasonAgainst.Triples, 3);
  era.HitsRate = 0;  // a season without a hits rate leaves them as they are
  p.Against(1, 1).H = 50;
  EstimateDoublesTriples(p);
  EXPECT_EQ(p.Against(1, 1).Doubles, 17);
}

TEST_F(PitchingEstimatorsTest, OnTheReplaySetOnlyTheMessage) {
  store::PlayerRecord& p = Pitcher();
  const store::PlayerRecord before = p;
  const SheetGrid grid = PitchingGrid(kSide, slots_, 2);
  // A Yes is ready, so the false result comes from the replay set and not from a declined
  // question.
  dialogs_.yesNoAnswers = {true};
  EXPECT_FALSE(RunPitchingEstimate(grid, 2, PitchingEstimate::BattersFaced));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "This function is only available for real statistics!");
  EXPECT_EQ(dialogs_.shown[0].title, "This function is only available for real statistics!");
  EXPECT_EQ(p.Pitching[1], before.Pitching[1]);
  EXPECT_EQ(p.SeasonAgainst, before.SeasonAgainst);
}

TEST_F(PitchingEstimatorsTest, TheEstimateSavesTheGridFirstAndGoesOnPastAStop) {
  store::PlayerRecord& p = Pitcher();
  SheetGrid grid = PitchingGrid(kSide, slots_, 1);
  EXPECT_FALSE(RunPitchingEstimate(grid, 1, PitchingEstimate::BattersFaced));  // answered No
  EXPECT_EQ(p.Pitching[1].BF, 0);
  grid.At(1, 5) = "61";  // 183 outs
  // The save stops at this cell, but the innings column comes before it and is already stored. The
  // estimate then runs on 183 outs and gives 249, three more than the 246 for 180 outs, and the
  // call still returns true.
  grid.At(1, 7) = "5";   // above the 0 batters faced
  dialogs_.yesNoAnswers = {true};
  EXPECT_TRUE(RunPitchingEstimate(grid, 1, PitchingEstimate::BattersFaced));
  EXPECT_EQ(dialogs_.shown.back().text, "Al Able: AB may not be greater than BF!");
  EXPECT_EQ(p.Pitching[1].Outs, 183);
  EXPECT_EQ(p.Pitching[1].BF, 249);
}

}  // namespace
}  // namespace zephra::teams
