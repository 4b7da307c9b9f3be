/*
 * Checks the slugging figures and the power ratings that default rating derives from them.
 * FormatRatingStatLines and DefaultRatingsForPlayer take no arguments: they find their player
 * through the shared cursor, so a test stores the record and sets the cursor before the call.
 * Results land in the shared stat-line store or in the player's own record. Power also needs a
 * filled era row, and without one the ratings stay as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "ratings/defaults/default_rating_steps.h"
#include "ratings/defaults/rating_stat_lines.h"
#include "ratings/ratings.h"
#include "ratings/state.h"
#include "store/state/sides.h"
#include "store/stats/stat_line_results.h"
#include "support/fixtures/rating_step_test.h"

namespace zephra::ratings {
namespace {

using store::BattingStatLine;

class PowerRatingsTest : public test::RatingStepTest {
 protected:
  // An era row of league slugging .400.
  static void SluggingRow(int league, int season) {
    // Hits already count every extra-base hit once, so doubles add one more base, triples two and
    // home runs three.
    store::EraRecord& era = Era(league, season);
    era.HitsRate = 255;
    era.DoublesRate = 45;
    era.TriplesRate = 5;
    era.HomeRunRate = 30;  // 255 + 45 + 10 + 90 total bases per 1000 at-bats
  }

  // A batter with the given total bases in 1000 at-bats a side.
  static store::PlayerRecord Slugger(int leftBases, int rightBases) {
    store::PlayerRecord p = Player();
    p.Batting(1, 1) = Line(leftBases);
    p.Batting(1, 2) = Line(rightBases);
    return p;
  }

  // Singles up to 300, then home runs.
  static BattingStatLine Line(int bases) {
    // Rounds the home runs up, which keeps the hits at 300 or fewer, and the hits then make up the
    // exact total. For 400 bases that is 34 home runs and 298 hits: 298 + 3 x 34 = 400. Above 1065
    // bases the home runs would no longer fit their byte.
    const int homeRuns = bases > 300 ? (bases - 300 + 2) / 3 : 0;
    return {.AB = 1000, .HR = static_cast<std::uint8_t>(homeRuns), .H = static_cast<std::int16_t>(bases - 3 * homeRuns)};
  }

  // Index 1 is the line against left-handers, 2 against right-handers and 3 the total. The
  // reference points into the shared results, so a later format call changes what it shows.
  static const std::string& Slugging(int i) { return store::StatLines().SluggingTexts[i]; }
};

// Texts are five characters wide, with a space where a figure below one has no leading digit. They
// are rounded, not cut off: 1 / 150 = .00667 shows as .007.
TEST_F(PowerRatingsTest, RateTextsOfLeaguePlayers) {
  struct Case {
    const char* name;
    BattingStatLine line;
    const char* text;
  };
  const Case cases[] = {
      {"no at-bats", {}, " .000"},
      {"four home runs in four at-bats", {.AB = 4, .HR = 4, .H = 4}, "4.000"},
      {"one single in one at-bat", {.AB = 1, .H = 1}, "1.000"},
      {"one single in 150 at-bats", {.AB = 150, .H = 1}, " .007"},
      {"a .345 slugger", {.AB = 200, .Doubles = 9, .H = 60}, " .345"},
      {"a .067 slugger", {.AB = 15, .H = 1}, " .067"},
      {"1.2 shows 1.200", {.AB = 5, .Doubles = 1, .H = 5}, "1.200"},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p = Player();
    // Fills one side only, so the other side's text must stay at .000 in every case.
    p.Batting(1, 2) = c.line;
    SetPlayers({p});
    store::Cursor().PlayerSlot = 1;
    FormatRatingStatLines();
    EXPECT_EQ(Slugging(2), c.text) << c.name;
    EXPECT_EQ(Slugging(1), " .000") << c.name;
  }
}

TEST_F(PowerRatingsTest, RateTextsSumTheRealTotalsAndCutImpossibleHits) {
  store::PlayerRecord p = Player();
  // 350 hits in 100 at-bats are cut to 300 in the player table itself, which gives 300 / 100 =
  // 3.000.
  p.Batting(1, 1) = {.AB = 100, .H = 350};
  p.Batting(1, 2) = {.AB = 300, .HR = 10, .H = 90};
  // Differs from the split lines on purpose. It gives (150 + 3 x 20) / 500 = .420, where the
  // splits would give 420 / 400. The left share is likewise 100 / 500 = 0.2 and not 100 / 400.
  p.SeasonBatting = {.AB = 500, .HR = 20, .H = 150, .BB = 40, .HBP = 3, .SH = 2, .SF = 5};
  SetPlayers({p});
  store::Cursor().PlayerSlot = 1;
  // A stat set the formatter does not accept; it falls back to set 1 and leaves the cursor there.
  store::Cursor().StatSet = 7;
  FormatRatingStatLines();
  // Bound to the shared results, so the checks after the second format call read the new sums
  // through it.
  const store::StatLineResults& out = store::StatLines();
  EXPECT_EQ(store::Cursor().StatSet, 1);
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(1).Batting(1, 1).H, 300);
  EXPECT_EQ(Slugging(1), "3.000");
  EXPECT_EQ(Slugging(3), " .420") << "from the real totals, not the split lines";
  EXPECT_EQ(out.SumAtBats, 500);
  EXPECT_EQ(out.SumPlateAppearances, 550);
  EXPECT_EQ(out.SumTotalBases, 210);
  EXPECT_DOUBLE_EQ(out.LeftAtBatShare, 0.2);

  store::PlayerTables().LeaguePlayers(1).Batting(2, 1) = {.AB = 10, .H = 5};
  store::Cursor().StatSet = 2;
  FormatRatingStatLines();
  EXPECT_EQ(Slugging(3), " .500") << "other stat sets sum their split lines";
  EXPECT_EQ(out.SumAtBats, 10);
}

// Each side is rated by its own slugging, clamped to 10 and then rounded.
TEST_F(PowerRatingsTest, PowerIsFiveTimesTheSquaredSluggingRatio) {
  SluggingRow(1, 2000);  // .400
  struct Case {
    int leftBases, rightBases;
    int left, right;
  };
  const Case cases[] = {
      {400, 400, 5, 5},   // league slugging
      {600, 200, 10, 1},  // 5 x 1.5^2 = 11.25 clamps to 10; 5 x 0.25 = 1.25
      {500, 300, 8, 3},   // 7.81 and 2.81
      {0, 447, 0, 6},     // 5 x (.447 / .4)^2 = 6.24
  };
  for (const Case& c : cases) {
    const store::PlayerRecord rated = Rated(Slugger(c.leftBases, c.rightBases), DefaultPowerRatings);
    EXPECT_EQ(rated.Power[1], c.left) << c.leftBases;
    EXPECT_EQ(rated.Power[2], c.right) << c.rightBases;
  }
}

// Sets up no era row. Against a .400 league this batter would get 10 and 1, so the 3 and 4 show
// that nothing was written.
TEST_F(PowerRatingsTest, PowerWithoutLeagueSluggingKeepsTheRatings) {
  store::PlayerRecord p = Slugger(600, 200);
  p.Power[1] = 3;
  p.Power[2] = 4;
  const store::PlayerRecord rated = Rated(p, DefaultPowerRatings);
  EXPECT_EQ(rated.Power[1], 3);
  EXPECT_EQ(rated.Power[2], 4);
}

// RunMode chooses the record: Data rates the player table entry at PlayerSlot, Player the roster
// entry at CurrentSide and PlayerSlot. The two era rows differ, so the rating also tells which
// season was used.
TEST_F(PowerRatingsTest, TheOnePlayerOfEachRunMode) {
  SluggingRow(1, 1878);
  store::EraRecord& row1880 = Era(1, 1880);
  row1880 = Era(1, 1878);
  // 100 more home runs than the 1878 row add 300 bases per 1000 at-bats, from .400 to .700.
  row1880.HomeRunRate = 130;  // league slugging .700
  store::PlayerRecord p = Slugger(600, 400);
  p.Season = 1878;
  p.Power[1] = 0;

  // In the player table the 1878 row holds.
  SetPlayers({p});
  store::Cursor().PlayerSlot = 1;
  // The ratings come from set 1 even though the cursor names set 2, and the cursor must read 2
  // again afterwards.
  store::Cursor().StatSet = 2;
  DefaultRatings().RunMode = RatingRunMode::Data;
  DefaultRatingsForPlayer();
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(1).Power[1], 10);
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(1).Power[2], 5);
  EXPECT_EQ(store::Cursor().StatSet, 2);

  // A loaded roster player of a season before 1880 is rated against 1880.
  store::Cursor().CurrentSide = 2;
  store::Cursor().PlayerSlot = 7;
  store::Sides().SidePlayers(2, 7) = p;
  DefaultRatings().RunMode = RatingRunMode::Player;
  DefaultRatingsForPlayer();
  EXPECT_EQ(store::Sides().SidePlayers(2, 7).Power[1], 4);  // 5 x (.6 / .7)^2 = 3.67
  EXPECT_EQ(store::Sides().SidePlayers(2, 7).Power[2], 2);  // 1.63

  // Any other mode changes nobody.
  store::Sides().SidePlayers(2, 7).Power[1] = 9;
  DefaultRatings().RunMode = RatingRunMode::None;
  DefaultRatingsForPlayer();
  EXPECT_EQ(store::Sides().SidePlayers(2, 7).Power[1], 9);
}

}  // namespace
}  // namespace zephra::ratings
