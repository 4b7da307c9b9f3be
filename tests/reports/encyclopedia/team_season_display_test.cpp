/*
 * Stores team seasons in an encyclopedia of its own, runs the season display over them and checks
 * the grid, the list of found record numbers and the boxes it rewrites. Club and PlayoffCopy make
 * the records, and AppendTeams numbers them from 1 in the order given, which is what FoundRecords
 * is compared with. Display works on the fixture's search, grid and boxes, so a later call in the
 * same test starts from what the earlier one left there.
 */
#include "reports/encyclopedia/grids/team_season_display.h"

#include <gtest/gtest.h>

#include "encyclopedia_test.h"
#include "narration/vocabulary/report_names.h"
#include "narration/startup_tables.h"

namespace zephra::reports {
namespace {

class TeamSeasonDisplayTest : public EncyclopediaTest {
 protected:
  // The name tables, folders and current encyclopedia are program-wide state, so they are set
  // again before each test.
  void SetUp() override {
    EncyclopediaTest::SetUp();
    narration::LoadNameTables();
    narration::LoadStatNames();
    narration::LoadReportNames();
    store::Folders().DataRoot = root_;
    store::Setup().EncyclopediaNames[1] = "Classic";
    store::Setup().CurrentEncyclopedia = 1;
  }

  static store::TeamRecord Club(const std::string& city, const char* abbreviation, int season, int outs = 0) {
    store::TeamRecord t;
    t.City = city;
    t.Abbreviation = abbreviation;
    t.Season = static_cast<std::int16_t>(season);
    t.Wins = 90, t.Losses = 72;
    t.InLeague = 1;
    // The two stat set 2 lines have to be added together: 1500 hits over 2000 + 3000 at-bats is
    // .300, while the second line alone would give .500.
    store::TeamBatting(t, 1, 2).AB = 2000;
    store::TeamBatting(t, 2, 2).AB = 3000;
    store::TeamBatting(t, 2, 2).H = 1500;
    store::TeamBatting(t, 1, 1).AB = 7;  // stat set 1 is never shown
    t.PitchingTotals[2].Outs = static_cast<std::int16_t>(outs);
    t.PitchingTotals[2].ER = 100;
    t.RealWins = 2;  // the finishing place
    return t;
  }
  static store::TeamRecord PlayoffCopy(store::TeamRecord t) {
    t.Field88 = store::kPlayoffCopyMark;
    return t;
  }

  void Display() { SeasonDisplayTeam(search_, grid_, boxes_, 11000); }
  int Col(const char* heading) const {
    for (int col = 0; col < grid_.Cols(); ++col) {
      if (grid_.Cell(0, col) == heading) return col;
    }
    return -1;
  }

  EncyclopediaSearch search_;
  EncyclopediaBoxes boxes_;
  store::GridTable grid_;
};

TEST_F(TeamSeasonDisplayTest, PitchingTotLineWritesInningsWithADigitOnlyForExtraOuts) {
  // The outs are summed before they become innings: 501 + 499 = 1000 outs is 333.1, and 501 + 498
  // = 999 is 333. A club's own line keeps its digit, so 501 outs reads 167.0.
  const std::pair<int, const char*> cases[] = {{499, "333.1"}, {498, "333"}};
  for (const auto& [second, innings] : cases) {
    // Without this the second case would append to the clubs of the first and find four of them.
    std::filesystem::remove(Files().Teams);
    AppendTeams({Club("Boston", "BOS", 1950, 501), Club("Chicago", "CHI", 1950, second)});
    boxes_.Report = EncReport::Pitching;
    Display();
    // One heading row, two clubs and the TOT line.
    ASSERT_EQ(grid_.Rows(), 4);
    EXPECT_EQ(grid_.Cell(1, 2), "BOS");
    EXPECT_EQ(grid_.Cell(3, 2), "TOT");
    EXPECT_EQ(grid_.Cell(3, 0), "");
    EXPECT_EQ(grid_.Cell(3, 7), innings);
    EXPECT_EQ(grid_.Cell(1, 7), "167.0");
    EXPECT_EQ(grid_.Cell(0, 5).size(), 5u);
    EXPECT_EQ(grid_.ColWidth(5), 0) << "games started are hidden";
    EXPECT_TRUE(search_.TotalsAllowed);
    EXPECT_FALSE(search_.FoundPlayerSeasons);
  }
}

TEST_F(TeamSeasonDisplayTest, TheCountTextNamesTheTeamsAndTheLimit) {
  std::vector<store::TeamRecord> teams;
  for (int n = 0; n < 26; ++n) teams.push_back(Club("City" + std::to_string(n), "C", 1900 + n));
  AppendTeams(teams);
  Display();
  EXPECT_EQ(search_.RecordsFoundCaption, " 26 Records Found ");
  EXPECT_EQ(grid_.Rows(), 27) << "seasons of many years have no TOT line";
  EXPECT_EQ(grid_.Cell(1, 0), "1900");
  EXPECT_EQ(grid_.Cell(26, 0), "1925");

  // The 26 clubs have to go first, or they would be found along with the large set.
  std::filesystem::remove(Files().Teams);
  store::RecordFile file(Files().Teams, store::kTeamRecordLength);
  const store::TeamRecord club = Club("Many", "MNY", 1950);
  std::vector<std::pair<long, const store::TeamRecord*>> all;
  // Each entry points at the same club, so this one record must outlive the WriteEach call. Five
  // records more than the limit are written to make the display cut the list.
  for (long n = 1; n <= kMaxFoundTeams + 5; ++n) all.push_back({n, &club});
  file.WriteEach(all);
  Display();
  EXPECT_EQ(search_.RecordsFoundCaption, " Display Is Limited To 10,000 Records. Please Refine Your Search. ");
  EXPECT_EQ(search_.FoundRecords.size(), static_cast<std::size_t>(kMaxFoundTeams));
  // Heading and clubs alone: no TOT line here, although the clubs share the season 1950.
  EXPECT_EQ(grid_.Rows(), kMaxFoundTeams + 1);
}

TEST_F(TeamSeasonDisplayTest, RealBecomesReplayAndARatingsChoiceTheGeneralLayout) {
  AppendTeams({Club("Boston", "BOS", 1950)});
  boxes_.Statistics = kRealStatistics;
  boxes_.Report = EncReport::OffensiveRatings;
  Display();
  EXPECT_EQ(boxes_.Statistics, kReplayStatistics);
  EXPECT_EQ(boxes_.Report, EncReport::Team);
  ASSERT_EQ(grid_.Cols(), 16);
  EXPECT_EQ(grid_.Cell(0, 1), "Team");
  // A single club gets no TOT line, so the grid is its heading and one row.
  ASSERT_EQ(grid_.Rows(), 2);
  EXPECT_EQ(grid_.Cell(1, 8), ".300") << "stat set 2 hits over at-bats";
  // The place is read from RealWins, which Club sets to 2.
  EXPECT_EQ(grid_.Cell(1, 7), "2");
  EXPECT_GT(grid_.ColWidth(7), 0);
}

TEST_F(TeamSeasonDisplayTest, PlayoffsListOnlyPlayoffCopiesWithoutPlaceOrTot) {
  AppendTeams({Club("Boston", "BOS", 1950, 30), PlayoffCopy(Club("Boston", "BOS", 1950, 30)),
               PlayoffCopy(Club("Chicago", "CHI", 1950, 30))});
  boxes_.Statistics = kPlayoffStatistics;
  for (const EncReport report : {EncReport::Team, EncReport::Batting}) {
    boxes_.Report = report;
    Display();
    EXPECT_EQ(search_.FoundRecords, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(grid_.Rows(), 3) << "no TOT line";
  }
  // The loop ended on the batting report, so the team layout is asked for again. Its Place column
  // keeps its heading and is hidden by a width of 0.
  boxes_.Report = EncReport::Team;
  Display();
  EXPECT_EQ(grid_.Cell(0, 7), "Place");
  EXPECT_EQ(grid_.ColWidth(7), 0);
}

TEST_F(TeamSeasonDisplayTest, TheFilterBoxesNarrowTheTeams) {
  store::TeamRecord noGames = Club("Denver", "DEN", 1950);
  noGames.Wins = noGames.Losses = 0;
  // Records 4 to 6 are left out whatever the boxes say: a season of 1879, a blank city and a club
  // without a win or loss. That leaves 1, 2 and 3 for the cases below.
  AppendTeams({Club("Boston", "BOS", 1950), Club("Brooklyn", "BRO", 1951), Club("Chicago", "chi", 1950),
               Club("Early", "EAR", 1879), Club("", "BLK", 1950), noGames});
  struct Case {
    void (*set)(EncyclopediaBoxes&);
    std::vector<std::int32_t> found;
  };
  // Blanks around a text and its letter case do not matter, and an abbreviation may stand in any
  // of the boxes tried. Minimums are inclusive: 5000 at-bats keeps the three clubs, while 301 is
  // read as .301 and drops clubs batting .300.
  const Case cases[] = {
      {[](EncyclopediaBoxes&) {}, {1, 2, 3}},
      {[](EncyclopediaBoxes& b) { b.FirstText = " bro"; }, {2}},
      {[](EncyclopediaBoxes& b) { b.AbbrevText[3] = "CHI"; }, {3}},
      {[](EncyclopediaBoxes& b) { b.AbbrevText[0] = " bos "; }, {1}},
      {[](EncyclopediaBoxes& b) { b.FirstYearText = "1951"; }, {2}},
      {[](EncyclopediaBoxes& b) { b.AvgText = "301"; }, {}},
      {[](EncyclopediaBoxes& b) { b.ABText = "5000"; }, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    boxes_ = {};
    c.set(boxes_);
    Display();
    std::vector<std::int32_t> found = search_.FoundRecords;
    // The cases compare which records are found, not the order of the display.
    std::ranges::sort(found);
    EXPECT_EQ(found, c.found);
  }
  // The box of the last case: a count stays as typed, while an average typed as 300 is rewritten
  // below as .300.
  EXPECT_EQ(boxes_.ABText, "5000");
  boxes_ = {};
  boxes_.AvgText = "300";
  Display();
  EXPECT_EQ(boxes_.AvgText, ".300");
  EXPECT_EQ(search_.FoundRecords.size(), 3u);
}

TEST_F(TeamSeasonDisplayTest, ComboSearchWaitsForRefreshAndKeepsTheEarlierList) {
  AppendTeams({Club("Boston", "BOS", 1950), Club("Chicago", "CHI", 1950)});
  boxes_.ComboSearch = true;
  // Three columns serve as a mark, since a display that ran would replace this grid.
  grid_ = store::GridTable(1, 3, 1);
  Display();
  EXPECT_EQ(grid_.Cols(), 3) << "nothing happens before Refresh";
  search_.RefreshPressed = true;
  // Stands for the result of an earlier search. The new one finds record 1 alone, and the two
  // lists are joined as 1, 2.
  search_.FoundRecords = {2};
  boxes_.FirstText = "Bos";
  Display();
  EXPECT_EQ(search_.FoundRecords, (std::vector<std::int32_t>{1, 2}));
}

}  // namespace
}  // namespace zephra::reports
