/*
 * Checks the record lists built from stored player seasons: who qualifies, how values are ranked
 * and how they are shown. A test appends seasons, sets the filter boxes and calls Build, which
 * fills three grids: 0 for batting, 1 for pitching, 2 for fielding. The helpers then read the rows
 * under one category heading. A build can write to the boxes as well as read them, so a later
 * build in the same test starts from what the earlier one left.
 */
#include "reports/encyclopedia/records/player_records.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "record_book_test.h"
#include "store/records/players/player_record2.h"

namespace zephra::reports {
namespace {

class PlayerRecordsTest : public RecordBookTest {
 protected:
  // A replay season of league 1, 1990 for NYY with no statistics.
  static store::PlayerRecord Blank(const std::string& last) {
    // Season brings 10 + 20 replay at-bats, which would add to every batter's total, so both
    // entries are cleared below.
    store::PlayerRecord p = Season(last, "Tom", 1990, 30);
    p.League = 1;
    p.FranchiseCode = "NYY";
    p.Batting(2, 1).AB = 0;
    p.Batting(2, 2).AB = 0;
    return p;
  }
  // A batter whose plate appearances are `ab` at-bats and `bb` walks.
  static store::PlayerRecord Batter(const std::string& last, int ab, int h, int bb = 0, int set = 2) {
    // `set` picks the statistics: 2 for replay, 1 for real ones.
    store::PlayerRecord p = Blank(last);
    p.Batting(set, 2).AB = static_cast<std::int16_t>(ab);
    p.Batting(set, 2).H = static_cast<std::int16_t>(h);
    p.Batting(set, 2).BB = static_cast<std::int16_t>(bb);
    return p;
  }
  // Innings are stored as outs, three to the inning: 486 outs are 162 innings.
  static store::PlayerRecord Pitcher(const std::string& last, int outs, int er, int set = 2) {
    store::PlayerRecord p = Blank(last);
    p.Pitching[set].G = 30;
    p.Pitching[set].Outs = static_cast<std::int16_t>(outs);
    p.Pitching[set].ER = static_cast<std::int16_t>(er);
    return p;
  }

  void Build(int n = 5, int nf = 5) { PlayerRecords(book_, boxes_, n, nf, grids_, {}); }

  // A row holds the value, the name, the club and the year in that order, so the name is entry 1.
  std::vector<std::string> Names(int grid, const std::string& category) const {
    std::vector<std::string> names;
    for (const auto& row : Under(grids_[grid], category)) names.push_back(row[1]);
    return names;
  }

  RecordBook book_;
  EncyclopediaBoxes boxes_;
  RecordGrids grids_;
};

TEST_F(PlayerRecordsTest, RateCategoriesAskThreePointOnePlateAppearancesPerScheduledGame) {
  // 3.1 x 162 = 502.2: 503 plate appearances qualify, 502 do not; the AB
  // box lifts the test for "Average" only.
  Append({Batter("Over", 453, 150, 50), Batter("Under", 452, 150, 50)});
  const struct {
    const char* ab;
    std::vector<std::string> average, rates;
  } cases[] = {
      {"", {"Tom Over"}, {"Tom Over"}},
      {"1", {"Tom Under", "Tom Over"}, {"Tom Over"}},
  };
  for (const auto& c : cases) {
    boxes_.ABText = c.ab;
    Build();
    EXPECT_EQ(Names(0, "Average"), c.average) << c.ab;
    for (const char* rate : {"On Base%", "Slugging%", "OPS"}) EXPECT_EQ(Names(0, rate), c.rates) << rate;
    // Both have 150 hits. While the list has room, a tied season goes below the one already there.
    EXPECT_EQ(Names(0, "Hits"), (std::vector<std::string>{"Tom Over", "Tom Under"}));
  }
  boxes_.ABText = "";
  Build();
  EXPECT_EQ(Under(grids_[0], "Average")[0], (std::vector<std::string>{".331", "Tom Over", "NYY", "1990"}));
}

TEST_F(PlayerRecordsTest, EraAsksMoreInningsThanScheduledGamesAndInningsShowThirds) {
  // 486 outs are exactly 162 innings, which is not enough; 487 are. Short has by far the lowest
  // ERA but only 66 2/3 innings.
  Append({Pitcher("Equal", 486, 50), Pitcher("More", 487, 60), Pitcher("Short", 200, 1)});
  Build();
  EXPECT_EQ(Names(1, "ERA"), (std::vector<std::string>{"Tom More"}));
  // 60 earned runs x 27 / 487 outs = 3.326, shown as 3.33.
  EXPECT_EQ(Under(grids_[1], "ERA")[0][0], "3.33");
  const auto innings = Under(grids_[1], "Innings Pitched");
  ASSERT_EQ(innings.size(), 3u);
  // The digit after the point counts outs, not tenths: 200 outs are 66 innings and 2 outs.
  EXPECT_EQ(innings[2][0], "66.2");
  EXPECT_EQ(innings[0][0], "162.1");
}

TEST_F(PlayerRecordsTest, TiesGoToTheLaterSeasonInFileOrder) {
  // "Records Max" 1 with two equal best; a full list whose last slot is tied.
  Append({Batter("Top", 100, 40), Batter("First", 100, 30), Batter("Second", 100, 30)});
  Build(1);
  EXPECT_EQ(Names(0, "Hits"), (std::vector<std::string>{"Tom Top"}));
  // All three have 100 at-bats, so each later season takes the single place from the one before.
  EXPECT_EQ(Names(0, "At Bats"), (std::vector<std::string>{"Tom Second"}));
  Build(2);
  // First fills the second place with 30 hits, then Second ties with him and replaces him because
  // the list is full.
  EXPECT_EQ(Names(0, "Hits"), (std::vector<std::string>{"Tom Top", "Tom Second"}));
}

TEST_F(PlayerRecordsTest, ValuesCompareAsShown) {
  // .3004 and .2996 both show .300: a tie, which the later season takes;
  // .3006 shows .301 and stays above it.
  Append({Batter("Early", 5000, 1502), Batter("Late", 5000, 1498)});
  Build(1);
  EXPECT_EQ(Under(grids_[0], "Average")[0], (std::vector<std::string>{".300", "Tom Late", "NYY", "1990"}));
  Append({Batter("Best", 5000, 1503)});
  Build(2);
  // Early and Late fill both places. Best goes in on top and pushes out the last one, which is
  // Late.
  EXPECT_EQ(Names(0, "Average"), (std::vector<std::string>{"Tom Best", "Tom Early"}));
}

TEST_F(PlayerRecordsTest, TheViewChoosesStatSetAndPlayoffCopies) {
  store::PlayerRecord real = Batter("Real", 400, 120, 0, 1);
  store::PlayerRecord playoff = Batter("Playoff", 40, 12);
  playoff.VelocityMarker = store::kPlayoffCopyMark;
  // 1.25 x 162 = 202.5 at-bats at home and on the road.
  store::PlayerRecord replay = Batter("Replay", 406, 122);
  // Only the home part is stored. The road part is what remains: 406 - 203 = 203 at-bats and 122 -
  // 61 = 61 hits, so both averages are .300.
  replay.BattingHome = {.AB = 203, .H = 61};
  replay.BattingPinch = {.AB = 10, .H = 3};
  replay.LoadedAtBats = 10, replay.LoadedHits = 4;
  // Both statistics sets get the same values, so when the real view lacks these categories it is
  // because of the view and not for want of numbers.
  replay.Pitching[1].G = replay.Pitching[2].G = 20;
  replay.Pitching[1].Outs = replay.Pitching[2].Outs = 30;
  replay.QualityStarts[1] = replay.QualityStarts[2] = 3;
  replay.Pitching[1].Hold = replay.Pitching[2].Hold = 2;
  // 9 saves in 12 chances give 75.0 percent and 3 blown saves.
  replay.Pitching[1].SvOpp = replay.Pitching[2].SvOpp = 12;
  replay.Pitching[1].Sv = replay.Pitching[2].Sv = 9;
  replay.Fielding(2, 1).G = replay.Fielding(2, 2).G = 5;
  replay.Fielding(2, 1).Great = replay.Fielding(2, 2).Great = 1;
  Append({real, playoff, replay});
  const std::vector<std::string> replayOnly{"Home Avg",    "Road Avg", "Pinch Avg", "Bases Loaded Avg",
                                            "Quality Starts", "Holds", "Save Opp",  "Blown Saves",
                                            "Save%",       "Great Plays-C"};
  const struct {
    int view;
    std::vector<std::string> hits;
    bool replayCategories;
  } cases[] = {
      {kRealStatistics, {"Tom Real"}, false},
      {kReplayStatistics, {"Tom Replay"}, true},
      {kPlayoffStatistics, {"Tom Playoff"}, false},
  };
  for (const auto& c : cases) {
    boxes_.Statistics = c.view;
    Build();
    EXPECT_EQ(Names(0, "Hits"), c.hits) << c.view;
    std::vector<std::string> shown = Headings(grids_[0]);
    for (const std::string& h : Headings(grids_[1])) shown.push_back(h);
    for (const std::string& h : Headings(grids_[2])) shown.push_back(h);
    for (const std::string& category : replayOnly) {
      // Each replay category has to appear exactly once over the three grids, or not at all in the
      // other views.
      EXPECT_EQ(std::ranges::count(shown, category), c.replayCategories ? 1 : 0) << c.view << " " << category;

    }
  }
  boxes_.Statistics = kReplayStatistics;
  Build();
  EXPECT_EQ(Under(grids_[0], "Home Avg")[0][0], ".300");
  EXPECT_EQ(Under(grids_[0], "Road Avg")[0][0], ".300");
  EXPECT_EQ(Under(grids_[1], "Save%")[0][0], "75.0");
  EXPECT_EQ(Under(grids_[1], "Blown Saves")[0][0], "3");
}

TEST_F(PlayerRecordsTest, AChosenPositionNarrowsEveryGridAndTheFieldingCategories) {
  store::PlayerRecord catcher = Batter("Catcher", 100, 30);
  // The first index is the position, 2 for catcher and 3 for first base; the second is the
  // statistics set.
  catcher.Fielding(2, 2) = {.G = 120, .PO = 200, .A = 20, .E = 2};
  store::PlayerRecord first = Batter("First", 200, 60);
  first.Fielding(3, 2) = {.G = 120, .PO = 900, .A = 50, .E = 5};
  Append({catcher, first});
  Build();
  EXPECT_EQ(Names(2, "Games-1B"), (std::vector<std::string>{"Tom First"}));
  EXPECT_EQ(Names(0, "Hits"), (std::vector<std::string>{"Tom First", "Tom Catcher"}));
  // (900 + 50) / (900 + 50 + 5) = .9948, shown as .995.
  EXPECT_EQ(Under(grids_[2], "Percentage-1B")[0][0], ".995");
  boxes_.Position = 2;
  Build();
  // The build itself puts "1" in the empty fielding games box. That asks for a game at the chosen
  // position and so removes the first baseman from the batting grid too.
  EXPECT_EQ(boxes_.FldGText, "1");
  EXPECT_EQ(Names(0, "Hits"), (std::vector<std::string>{"Tom Catcher"}));
  for (const std::string& h : Headings(grids_[2])) EXPECT_TRUE(h.ends_with("-C")) << h;
  // Only categories with a value get a heading; this catcher has none beyond these six.
  EXPECT_EQ(Headings(grids_[2]), (std::vector<std::string>{"Games-C", "Putouts-C", "Assists-C", "Errors-C",
                                                           "Chances-C", "Percentage-C"}));
}

TEST_F(PlayerRecordsTest, PoorPlaysComeFromTheSeasonsOwnExtendedRecord) {
  store::PlayerRecord a = Batter("Alpha", 100, 30);
  a.Fielding(6, 2).G = 50;
  store::PlayerRecord b = Batter("Beta", 100, 30);
  b.Fielding(6, 2).G = 50;
  store::PlayerRecord2 extA, extB;
  extA.PoorPlays(6, 2) = 4;
  extB.PoorPlays(6, 2) = 7;
  extB.PoorPlays(5, 2) = 9;  // no games at third base: not offered
  // The entries point to the two local records, which must exist until the call returns.
  store::AppendPlayerSeasons(Files(), std::vector<store::PlayerSeasonEntry>{{a, &extA}, {b, &extB}});
  Build();
  const auto poor = Under(grids_[2], "Poor Plays-SS");
  ASSERT_EQ(poor.size(), 2u);
  // Were the extended records matched to the wrong seasons, the 7 would stand beside Alpha.
  EXPECT_EQ(poor[0], (std::vector<std::string>{"7", "Tom Beta", "NYY", "1990"}));
  EXPECT_EQ(poor[1][0], "4");
  EXPECT_TRUE(Under(grids_[2], "Poor Plays-3B").empty());
}

TEST_F(PlayerRecordsTest, ASeasonOutsideTheEraTableHasNoRateRecords) {
  store::PlayerRecord stray = Batter("Stray", 600, 200);
  // League 25 here and the year 1850 below have no era entry. Both seasons have the playing time
  // for rate records, with 600 at-bats and, for Stray, 600 outs or 200 innings, so playing time is
  // not what keeps them out.
  stray.League = 25;
  stray.Pitching[2].G = 30;
  stray.Pitching[2].ER = 50;
  stray.Pitching[2].Outs = 600;
  store::PlayerRecord early = Batter("Early", 600, 190);
  early.Season = 1850;
  Append({stray, early});
  Build();
  EXPECT_EQ(std::ranges::count(Headings(grids_[0]), "Average"), 0);
  EXPECT_TRUE(Under(grids_[1], "ERA").empty());
  // Counting categories do not need the era table, so both seasons are still listed.
  EXPECT_EQ(Names(0, "Hits"), (std::vector<std::string>{"Tom Stray", "Tom Early"}));
}

TEST_F(PlayerRecordsTest, FilterBoxesAndEmptyCategories) {
  store::PlayerRecord good = Batter("Good", 100, 31);
  store::PlayerRecord weak = Batter("Weak", 100, 29);
  store::PlayerRecord gone = Batter("Gone", 100, 40);
  // With 40 hits he would lead the list, but team 99 keeps the season out.
  gone.Team = 99;
  Append({good, weak, gone});
  // Typed without a point; the build reads it as .300 and writes that form back to the box. Good
  // passes with .310, Weak fails with .290.
  boxes_.AvgText = "300";
  Build();
  EXPECT_EQ(boxes_.AvgText, ".300");
  EXPECT_EQ(Names(0, "Hits"), (std::vector<std::string>{"Tom Good"}));
  // No season has a double: no heading, and the first shown category
  // ("Home Runs" has none either) follows the header row at once.
  EXPECT_TRUE(Under(grids_[0], "Doubles").empty());
  EXPECT_EQ(grids_[0].Cell(0, 1), "Player Batting");
  EXPECT_EQ(grids_[0].Cell(1, 0), "------");
  EXPECT_EQ(grids_[0].Cell(1, 1), "Hits " + std::string(99, '-'));
  // No season has pitching, so the header row is all there is.
  EXPECT_EQ(grids_[1].Rows(), 1);
  EXPECT_EQ(grids_[1].Cell(0, 1), "Player Pitching");
}

}  // namespace
}  // namespace zephra::reports
