/*
 * Saves a few made-up clubs, rebuilds the team record grids from them and reads back which cities
 * stand under a category. Club makes a record, AppendTeams stores it, Build ranks what is stored
 * under the current boxes, and Cities reads the city column of grid 3 for batting or grid 4 for
 * pitching. The fixture keeps boxes and grids between calls, so a test can set a minimum and build
 * again over the same clubs.
 */
#include "reports/encyclopedia/records/team_records.h"

#include <gtest/gtest.h>

#include "record_book_test.h"

namespace zephra::reports {
namespace {

class TeamRecordsTest : public RecordBookTest {
 protected:
  // A club of 100 wins and 62 losses whose replay plate appearances are
  // `ab` at-bats, a quarter of them hits.
  static store::TeamRecord Club(const std::string& city, int ab, int season = 1990) {
    store::TeamRecord t;
    t.City = city;
    t.Abbreviation = city.substr(0, 3);
    t.Season = static_cast<std::int16_t>(season);
    t.InLeague = 1;
    t.Wins = 100;
    t.Losses = 62;
    store::TeamBatting(t, 2, 2).AB = static_cast<std::int16_t>(ab);
    // Integer division drops the remainder: 503 / 4 gives 125 hits, and 125 / 503 prints as .249,
    // not .250.
    store::TeamBatting(t, 2, 2).H = static_cast<std::int16_t>(ab / 4);
    store::TeamBatting(t, 1, 1).H = 999;  // real figures never count
    t.PitchingTotals[2].W = 100;
    return t;
  }

  void Build() { TeamRecords(book_, boxes_, 5, 5, grids_, {}); }

  std::vector<std::string> Cities(int grid, const std::string& category) const {
    std::vector<std::string> cities;
    for (const auto& row : Under(grids_[grid], category)) cities.push_back(row[1]);
    return cities;
  }

  RecordBook book_;
  EncyclopediaBoxes boxes_;
  RecordGrids grids_;
};

TEST_F(TeamRecordsTest, QualifiersUseGamesPlayedAndOnlyInLeagueRegularSeasons) {
  store::TeamRecord playoff = Club("Playoff", 6000);
  playoff.Field88 = store::kPlayoffCopyMark;
  store::TeamRecord outside = Club("Outside", 6000);
  outside.InLeague = 0;
  store::TeamRecord old = Club("Old", 6000, 1879);
  // 3.1 x 162 = 502.2.
  AppendTeams({Club("Boston", 503), Club("Chicago", 502), playoff, outside, old});
  // Build turns this choice into replay statistics, and the box must show that afterwards.
  boxes_.Statistics = kRealStatistics;
  Build();
  EXPECT_EQ(boxes_.Statistics, kReplayStatistics);
  EXPECT_EQ(Cities(3, "Average"), (std::vector<std::string>{"Boston"}));
  EXPECT_EQ(Cities(3, "At Bats"), (std::vector<std::string>{"Boston", "Chicago"}));
  EXPECT_EQ(Under(grids_[3], "Average")[0], (std::vector<std::string>{".249", "Boston", "1990"}));
  // Both clubs have 100 wins; row 1 is second place, which goes to the club stored later.
  EXPECT_EQ(Under(grids_[4], "Wins")[1], (std::vector<std::string>{"100", "Chicago", "1990"}));
  EXPECT_EQ(grids_[3].Cell(0, 1), "Team Batting");
  EXPECT_EQ(grids_[4].Cell(0, 1), "Team Pitching");
}

TEST_F(TeamRecordsTest, ABattingMinimumRemovesTheClubFromThePitchingListsToo) {
  store::TeamRecord sluggers = Club("Sluggers", 5500);
  store::TeamBatting(sluggers, 2, 2).HR = 200;
  AppendTeams({sluggers, Club("Slappers", 5500)});
  Build();
  EXPECT_EQ(Cities(4, "Wins"), (std::vector<std::string>{"Sluggers", "Slappers"}));
  // A club that just meets the minimum stays: 200 home runs against a box of 200.
  boxes_.HRText = "200";
  Build();
  EXPECT_EQ(Cities(4, "Wins"), (std::vector<std::string>{"Sluggers"}));
  EXPECT_EQ(Cities(3, "Hits"), (std::vector<std::string>{"Sluggers"}));
}

}  // namespace
}  // namespace zephra::reports
