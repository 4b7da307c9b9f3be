/*
 * Checks the corrections applied to player records: estimates for early seasons, fielding caps for
 * 2018, the 2020 season length factor and the search for a teamless 1972 player. The functions are
 * called directly on records built in memory, while era rates and name rows come from the shared
 * store tables that a test fills first. The two functions that alter records leave a mark in a
 * field, and the tests call them again to show that a marked record is left alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/news/player_corrections.h"
#include "store/eras_parks/era_tables.h"
#include "store/records/record_codec.h"
#include "store/team_load/repairs/fix_up_rows.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

using store::PlayerRecord;
using store::PlayerRecord2;

class PlayerCorrectionsTest : public test::StoreTest {};

// Comparing the encoded form covers every field that is written to the file, so an unexpected
// change anywhere in the record is noticed.
bool Same(const PlayerRecord& a, const PlayerRecord& b) { return store::EncodeRecord(a) == store::EncodeRecord(b); }

// The success rate rises in steps with the number of steals, so the estimate does not grow evenly.
// Eleven steals at the 0.66 used for ten would give 6.17 and so 6; the expected 5 shows that a
// higher rate already applies. The same happens between 21 and 26, which both give 8.
TEST_F(PlayerCorrectionsTest, CaughtStealingFollowsTheSuccessRateOfTheRunnersSteals) {
  struct Case {
    int steals;
    int caught;
  };
  // S / rate - S + 0.5, whole part: 10 / 0.66 gives 5.65; 45 / 0.82 gives 10.38.
  const Case cases[] = {{0, 0}, {4, 3}, {5, 3}, {10, 5}, {11, 5}, {21, 8}, {26, 8}, {36, 9}, {45, 10}};
  for (const Case& c : cases) EXPECT_EQ(EstimatedCaughtStealing(c.steals), c.caught) << c.steals;
}

// The double play estimate starts from the outs in play, 500 - 150 - 50 = 300. The 630 below is
// 1000 less the hits rate 270 and the strikeout rate 100, so X is 285.71 and 0.03 x X rounds to 9.
// Ten steals give 5 caught stealing.
TEST_F(PlayerCorrectionsTest, EarlySeasonsGetTheirEstimatesOnce) {
  store::EraTable(1, 1920).ErrorRate = 30;
  store::EraTable(1, 1920).HitsRate = 270;
  store::EraTable(1, 1920).StrikeoutRate = 100;
  store::Eras().DoublePlayRates(1, 1920) = 0.03;
  PlayerRecord p;
  p.Season = 1920;
  p.League = 1;
  p.SeasonBatting.AB = 500;
  p.SeasonBatting.H = 150;
  p.SeasonBatting.K = 50;
  p.BattingExtra[1].SB = 10;
  p.BattingExtra[1].GIDP = 40;  // replaced: the estimate runs even over a stored count
  ASSERT_TRUE(ApplyEarlySeasonEstimates(p));
  EXPECT_EQ(p.Field1089, kEstimatesDone);
  EXPECT_EQ(p.BattingExtra[1].CS, 5);
  // X = 300 - 300 x 30 / 630; 0.03 x X = 8.57, rounded.
  EXPECT_EQ(p.BattingExtra[1].GIDP, 9);
  // The mark in Field1089 stops a second run. The return value tells the caller whether the record
  // changed, so it is false here and the record stays identical.
  const PlayerRecord once = p;
  EXPECT_FALSE(ApplyEarlySeasonEstimates(p));
  EXPECT_TRUE(Same(p, once));

  PlayerRecord caught = PlayerRecord{};
  caught.Season = 1920;
  // Forty-five steals would be estimated at 10 caught, so the 2 that remains shows that a stored
  // count wins. Double plays behave the other way and are replaced.
  caught.BattingExtra[1].SB = 45;
  caught.BattingExtra[1].CS = 2;  // a count of his own stays
  ApplyEarlySeasonEstimates(caught);
  EXPECT_EQ(caught.BattingExtra[1].CS, 2);

  // Steals without any caught stealing would call for an estimate in an early season. In 1935
  // nothing is touched, not even the mark.
  PlayerRecord later;
  later.Season = 1935;
  later.BattingExtra[1].SB = 45;
  const PlayerRecord untouched = later;
  EXPECT_FALSE(ApplyEarlySeasonEstimates(later));
  EXPECT_TRUE(Same(later, untouched));
}

// One total below zero is enough to discard the others: the hits of -5 take the positive 7 home
// runs and 9 walks with them.
TEST_F(PlayerCorrectionsTest, EarlySeasonTotalsBelowZeroAreClearedBeforeTheEstimate) {
  PlayerRecord p;
  p.Season = 1910;
  p.SeasonBatting.AB = 100;
  p.SeasonBatting.H = -5;
  p.SeasonBatting.HR = 7;
  p.SeasonBatting.BB = 9;
  ApplyEarlySeasonEstimates(p);
  EXPECT_EQ(p.SeasonBatting.H, 0);
  EXPECT_EQ(p.SeasonBatting.HR, 0);
  EXPECT_EQ(p.SeasonBatting.BB, 0);
}

// A 2018 shortstop of 150 games with ratings of 7, who made `chances` plays
// in 900 innings (range factor chances x 9 / 900).
PlayerRecord Shortstop2018(int chances) {
  PlayerRecord p;
  p.LastName = "Fielder";
  p.Season = 2018;
  p.BattingExtra[1].G = 150;
  p.Fielding(6, 1).G = 150;
  p.Fielding(6, 1).PO = static_cast<std::int16_t>(chances / 3);
  // Assists take what the whole-number division leaves over, so putouts and assists always add up
  // to `chances`: 340 splits into 113 and 227.
  p.Fielding(6, 1).A = static_cast<std::int16_t>(chances - chances / 3);
  p.InningsAtPosition[6] = 900;
  for (std::uint8_t& r : p.Range) r = 7;
  p.Range[2] = 4;
  return p;
}

TEST_F(PlayerCorrectionsTest, A2018RegularIsCappedByHisRangeFactor) {
  struct Case {
    int chances;  // range factor chances / 100
    int cap;      // 99: not capped
  };
  // The league's shortstops average 3.9: 3.0 is 0.77 of it.
  const Case cases[] = {{270, 4}, {300, 5}, {340, 6}, {420, 7}, {440, 99}};
  for (const Case& c : cases) {
    PlayerRecord p = Shortstop2018(c.chances);
    PlayerRecord2 p2;
    const bool capped = ApplyFieldingCaps2018(p, p2);
    EXPECT_EQ(capped, c.cap < 7) << c.chances;
    EXPECT_EQ(p2.Field4579, kFieldingCapDone);
    EXPECT_EQ(p.Range[6], std::min(7, c.cap)) << c.chances;
    EXPECT_EQ(p.Range[1], std::min(7, c.cap)) << c.chances;
    EXPECT_EQ(p.Range[2], 4) << "a rating below the cap stays";
    // Marked: the next load leaves him alone.
    const PlayerRecord once = p;
    EXPECT_FALSE(ApplyFieldingCaps2018(p, p2));
    EXPECT_TRUE(Same(p, once));
  }
}

// With 300 chances each of them would be capped at 5 if he were taken, so a rating of 7 means he
// was skipped. The mark stays 0 as well, unlike that of a regular who was examined and needed no
// cap.
TEST_F(PlayerCorrectionsTest, The2018CapsSkipPitchersPartTimersAndOtherSeasons) {
  PlayerRecord pitcher = Shortstop2018(300);
  pitcher.Pitching[1].G = 6;
  PlayerRecord partTimer = Shortstop2018(300);
  partTimer.BattingExtra[1].G = 99;
  PlayerRecord older = Shortstop2018(300);
  older.Season = 2017;
  for (PlayerRecord* p : {&pitcher, &partTimer, &older}) {
    PlayerRecord2 p2;
    EXPECT_FALSE(ApplyFieldingCaps2018(*p, p2));
    EXPECT_EQ(p->Range[6], 7);
    EXPECT_EQ(p2.Field4579, 0);
  }
}

TEST_F(PlayerCorrectionsTest, TheSurnameRowsOverrideTheRangeFactorCap) {
  // Each row holds surname, first name and cap, where 99 means no cap. The row replaces the
  // computed cap in both directions: Fielder's 4.2 would allow 7 but he gets 3, and Glover's 2.7
  // would mean 4 but he keeps 7.
  store::FixUps().FieldingCaps2018 = {{"Fielder", "", 3}, {"Glover", "", 99}, {"Parttime", "Pat", 6}};
  PlayerRecord named = Shortstop2018(420);
  PlayerRecord2 p2;
  EXPECT_TRUE(ApplyFieldingCaps2018(named, p2));
  EXPECT_EQ(named.Range[6], 3);

  PlayerRecord lifted = Shortstop2018(270);
  lifted.LastName = "Glover";
  PlayerRecord2 p2b;
  EXPECT_FALSE(ApplyFieldingCaps2018(lifted, p2b));
  EXPECT_EQ(lifted.Range[6], 7);

  // The first-name row also reaches a part-time player of that surname.
  PlayerRecord partTimer = Shortstop2018(270);
  partTimer.LastName = "Parttime";
  partTimer.FirstName = "Pat";
  partTimer.BattingExtra[1].G = 60;
  PlayerRecord2 p2c;
  EXPECT_TRUE(ApplyFieldingCaps2018(partTimer, p2c));
  EXPECT_EQ(partTimer.Range[6], 6);
}

// The player must have season 2020, more than 74 games and a team number in range: 80 counts and
// 201 does not. He sits in the middle of three records, so the search has to go past the first
// one.
TEST_F(PlayerCorrectionsTest, The2020SeasonLengthFactorNeedsAPlayerOfMoreThan74Games) {
  struct Case {
    int season;
    int team;
    int games;
    double factor;
  };
  const Case cases[] = {{2020, 1, 75, 2.7}, {2020, 80, 75, 2.7}, {2020, 1, 74, 1},
                        {2020, 201, 75, 1}, {2019, 1, 160, 1}};
  for (const Case& c : cases) {
    std::vector<PlayerRecord> players(3);
    players[1].Season = static_cast<std::int16_t>(c.season);
    players[1].Team = static_cast<std::int16_t>(c.team);
    players[1].BattingExtra[1].G = static_cast<std::int16_t>(c.games);
    EXPECT_EQ(SeasonLengthFactorOf(players), c.factor) << c.season << " " << c.team << " " << c.games;
  }
}

// The result is a player number counted from 1, with 0 for none. Records 2 to 5 match at first, so
// the second match is number 3. Once that one moves to 1973, the matches are 2, 4 and 5, and
// number 4 is the second.
TEST_F(PlayerCorrectionsTest, TheSecondTeamless1972RecordOfTheSurnameIsFound) {
  std::vector<PlayerRecord> players(5);
  for (PlayerRecord& p : players) {
    p.LastName = "Wanderer";
    p.Season = 1972;
  }
  players[0].Team = 5;  // on a team: not counted
  EXPECT_EQ(TeamlessPlayer1972(players), 0) << "no rows, no repair";
  store::FixUps().TeamlessPlayers1972 = {"Wanderer"};
  EXPECT_EQ(TeamlessPlayer1972(players), 3);
  players[2].Season = 1973;
  EXPECT_EQ(TeamlessPlayer1972(players), 4);
}

}  // namespace
}  // namespace zephra::shell
