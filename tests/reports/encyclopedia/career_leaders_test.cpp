/*
 * Builds career files of chosen sizes and checks the leader lists that DisplayCareerLeaders makes
 * from them, batting in the first grid and pitching in the second. The number of records in the
 * file decides how many at-bats or innings a career needs for the rate categories, so the tests
 * vary both that number and careers lying right at a limit.
 */
#include "reports/encyclopedia/records/career_leaders.h"

#include <gtest/gtest.h>

#include "record_book_test.h"
#include "store/records/players/career_record.h"

namespace zephra::reports {
namespace {

class CareerLeadersTest : public RecordBookTest {
 protected:
  // Hits are a quarter of the at-bats and earned runs a ninth of the outs, both rounded down, so
  // averages stay near .250 and the ERA near 3.00. A career given no outs has no pitching at all.
  static store::CareerRecord Career(const std::string& last, int ab, int outs = 0) {
    store::CareerRecord c;
    c.FirstName = "Al";
    c.LastName = last;
    c.AtBats = ab;
    c.Hits = ab / 4;
    if (outs > 0) {
      c.PitchingGames = 100;
      c.Outs = outs;
      c.EarnedRuns = outs / 9;
      c.Wins = 10;
    }
    return c;
  }

  // The careers, padded with careers of one at-bat to `count` records.
  void WriteCareers(std::vector<store::CareerRecord> careers, int count) {
    while (static_cast<int>(careers.size()) < count) careers.push_back(Career("Filler", 1));
    store::RecordFile file(Files().Career, store::kCareerRecordLength);
    for (std::size_t i = 0; i < careers.size(); ++i) file.Write(static_cast<long>(i + 1), careers[i]);
  }

  // Only the first grid is laid out here. The widths found on the second must therefore come from
  // DisplayCareerLeaders.
  void Build() {
    grids_[0].SetCols(2);
    grids_[0].SetColWidth(0, 1000);
    grids_[0].SetColWidth(1, 4000);
    DisplayCareerLeaders(book_, boxes_, 5, 5, grids_, {});
  }

  RecordBook book_;
  EncyclopediaBoxes boxes_;
  std::array<store::GridTable, 2> grids_;
};

TEST_F(CareerLeadersTest, MinimumsFollowTheSizeOfTheCareerFile) {
  // The limits step up exactly at 1500 records and are higher again at 2500. The one real career
  // has 4000 at-bats and 3000 innings, enough for each step, while the fillers with a single
  // at-bat never qualify, so each rate lists exactly one name.
  const struct {
    int records;
    std::string ab, ip;
  } cases[] = {{1499, "1000", "500"}, {1500, "1500", "750"}, {2500, "2000", "1500"}};
  for (const auto& c : cases) {
    WriteCareers({Career("Hitter", 4000, 9000)}, c.records);
    Build();
    EXPECT_EQ(Encyclopedia().CareerTable.size(), static_cast<std::size_t>(c.records));
    for (const char* rate : {"Average", "OPS", "Slugging%", "On Base%"}) {
      ASSERT_EQ(Under(grids_[0], rate).size(), 1u) << rate << " " << c.records;
    }
    bool found = false;
    for (int r = 1; r < grids_[0].Rows(); ++r) {
      if (grids_[0].Cell(r, 1) == "Average(Min " + c.ab + " AB) " + std::string(99, '-')) found = true;
    }
    EXPECT_TRUE(found) << c.records;
    EXPECT_EQ(grids_[1].Cell(1, 0), std::string(20, '-'));
    EXPECT_EQ(grids_[1].Cell(1, 1), "ERA(Min " + c.ip + " IP) " + std::string(99, '-'));
  }
  EXPECT_EQ(grids_[0].Cell(0, 1), "Player Batting");
  EXPECT_EQ(grids_[1].Cell(0, 1), "Player Pitching");
  EXPECT_EQ(grids_[1].ColWidth(0), 1000);
  EXPECT_EQ(grids_[1].ColWidth(1), 4000);
}

TEST_F(CareerLeadersTest, TheAtBatMinimumQualifiesAndTheInningsMinimumDoesNot) {
  // 1000 at-bats exactly; 1500 outs are 500 innings exactly, one out more qualifies.
  store::CareerRecord walker = Career("Walker", 900);
  walker.Walks = 100;  // 1000 plate appearances but 900 at-bats
  // Four careers already exceed the count of 3, so no fillers are added, and a file this small
  // uses the lowest minimums.
  WriteCareers({Career("Exact", 1000, 1500), walker, Career("Short", 999), Career("Arm", 0, 1501)}, 3);
  Build();
  const auto names = [this](int grid, const std::string& category) {
    std::vector<std::string> list;
    for (const auto& row : Under(grids_[grid], category)) list.push_back(row[1]);
    return list;
  };
  EXPECT_EQ(names(0, "Average"), (std::vector<std::string>{"Al Exact"}));
  // On base goes by plate appearances, so Walker qualifies with 900 + 100. His 225 hits and 100
  // walks in 1000 make .325, ahead of Exact's .250.
  EXPECT_EQ(names(0, "On Base%"), (std::vector<std::string>{"Al Walker", "Al Exact"}));
  EXPECT_EQ(names(1, "ERA"), (std::vector<std::string>{"Al Arm"}));
  // Wins need no minimum innings. Both pitchers have 10 and are listed in file order.
  EXPECT_EQ(names(1, "Wins"), (std::vector<std::string>{"Al Exact", "Al Arm"}));
  EXPECT_EQ(Under(grids_[1], "Innings Pitched")[0][0], "500.1");
}

}  // namespace
}  // namespace zephra::reports
