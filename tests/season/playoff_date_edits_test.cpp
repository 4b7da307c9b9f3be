/*
 * Checks how edits of a playoff game's month, day and day-or-night mark land in the tables of a
 * PlayoffsRecord. Each test sends edits through the setters into a fresh record and reads the raw
 * arrays back through At, so the table layout is pinned as well. Month and day can spread over a
 * whole round, while the night mark stays with one series.
 */
#include "season/playoffs/playoff_date_edits.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace zephra::season {
namespace {

// Sixteen slots per game, indexed by series within them: series 3, game 2 is 3 + 16 * 2 = 35.
int At(int series, int game) { return series + 16 * game; }

// Which series' game 2 took the new date, by the series edited and the
// "all series this round" box.
TEST(PlayoffDateEditsTest, ADateGoesToTheSeriesOrToItsWholeRound) {
  struct Case {
    int series;
    bool wholeRound;
    std::set<int> changed;
  } cases[] = {
      {3, false, {3}},
      {3, true, {1, 2, 3, 4, 5, 6, 7, 8}},
      {10, true, {9, 10, 11, 12}},
      {14, true, {13, 14}},
      {15, true, {15}},
  };
  for (const Case& c : cases) {
    auto b = std::make_unique<store::PlayoffsRecord>();
    SetPlayoffGameMonth(*b, c.series, 2, 11, c.wholeRound);
    SetPlayoffGameDay(*b, c.series, 2, 30, c.wholeRound);
    for (int s = 1; s <= 15; ++s) {
      const bool expected = c.changed.count(s) != 0;
      EXPECT_EQ(b->GameMonth[At(s, 2)], expected ? 11 : 0) << c.series << " series " << s;
      EXPECT_EQ(b->GameDay[At(s, 2)], expected ? 30 : 0) << c.series << " series " << s;
      EXPECT_EQ(b->GameMonth[At(s, 1)], 0) << "game 1 untouched";
      EXPECT_EQ(b->GameMonth[At(s, 3)], 0) << "game 3 untouched";
    }
  }
}

TEST(PlayoffDateEditsTest, DayOrNightIsTheSeriesOwnAndBadValuesChangeNothing) {
  auto b = std::make_unique<store::PlayoffsRecord>();
  SetPlayoffGameNight(*b, 2, 9, true);
  EXPECT_EQ(b->NightGame[At(2, 9)], 1);
  EXPECT_EQ(b->NightGame[At(1, 9)], 0);
  SetPlayoffGameNight(*b, 2, 9, false);
  EXPECT_EQ(b->NightGame[At(2, 9)], 0);

  // Non-zero start values, so that a refused edit can be told from one that stored zero.
  b->GameMonth[At(1, 1)] = 10;
  b->GameDay[At(1, 1)] = 5;
  SetPlayoffGameMonth(*b, 1, 1, 13, true);
  SetPlayoffGameMonth(*b, 1, 1, 0, false);
  SetPlayoffGameDay(*b, 1, 1, 32, false);
  SetPlayoffGameDay(*b, 1, 10, 3, false);
  // Without a range check, series 16 of game 1 would land on 16 + 16 = 32, the slot of series 0 in
  // game 2.
  SetPlayoffGameDay(*b, 16, 1, 3, false);
  SetPlayoffGameNight(*b, 0, 1, true);
  EXPECT_EQ(b->GameMonth[At(1, 1)], 10);
  EXPECT_EQ(b->GameDay[At(1, 1)], 5);
  EXPECT_EQ(b->NightGame[At(0, 1)], 0) << "series 0 is none";
}

}  // namespace
}  // namespace zephra::season
