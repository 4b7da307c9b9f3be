/*
 * Drives the history tab of the player card against an encyclopedia file of season records written
 * by each test. The fixture selects that file and clears the cached name index, a test writes its
 * records, and DisplayHistory then fills the batting, pitching and fielding grids and the
 * found-records label that the tests read back. The choices of encyclopedia, kind and seasons live
 * in the shared setup record, so a change there takes effect on the next display. The index
 * outlives a display, so records added behind it stay unseen until it is dropped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "store/files/file_names.h"
#include "store/basics/report_file.h"
#include "store/stats/careers/career_records.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "teams/card/card_test.h"
#include "teams/card/history/history_grids.h"
#include "teams/card/history/history_names.h"
#include "teams/card/history/history_report.h"
#include "teams/card/history/history_state.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::teams {
namespace {

constexpr char kSeasonFile[] = "Test Seasons";
constexpr int kSeason = 1990;
// The VelocityMarker value that sets a playoff record apart from a regular one of the same player
// and season.
constexpr int kPlayoffMark = 251;
enum BattingColumn : int { kG = 2, kAB = 3, kAvg = 18, kOB = 19 };
enum PitchingColumn : int { kIP = 5, kPct = 18, kWhip = 20, kERA = 22 };

// The card's player and his seasons in an encyclopedia of the data root.
class HistoryTabTest : public PlayerCardTest {
 protected:
  // The base fixture must run first, because it provides the player and slot used here. The index
  // is dropped so that names read by an earlier test cannot answer for this one's file. The 100
  // games and 400 at-bats give the card's player a real season of his own, which is why a 1990 row
  // shows up even when the file has nothing to list.
  void SetUp() override {
    PlayerCardTest::SetUp();
    store::Cursor().PlayerSlot = slot_;
    store::SetupRecord& setup = store::Setup();
    setup.EncyclopediaNames[1] = kSeasonFile;
    setup.CurrentEncyclopedia = 1;
    setup.PlayerCardEncyclopediaZChoice = static_cast<std::uint8_t>(HistoryKind::Real);
    setup.PlayerCardHistorySeasonsChoice = 0;
    ForgetHistoryNameCache();
    Player().Age = 30;
    Player().BattingExtra[1].G = 100;
    Player().Batting(1, 1).AB = 400;
  }

  std::filesystem::path File() const { return store::Folders().DataRoot / kSeasonFile; }

  // A season of a player named as the card's, `age` in that season.
  static store::PlayerRecord Season(int season, int age, int atBats) {
    // The name is spelled in a different letter case from the "Pat Card" heading of the report,
    // and the seasons must still be found. At-bats go into both stat set 1 and stat set 2, so the
    // record has a line for the real and the replay kinds; hits are filled for set 1 only.
    store::PlayerRecord r;
    r.FirstName = "PAT";
    r.LastName = "card";
    r.Season = static_cast<std::int16_t>(season);
    r.Age = static_cast<std::uint8_t>(age);
    r.Team = 5;
    // This value makes the reader take Team; with 0 here it takes OldTeamNumber instead.
    r.TeamMigrated = 251;
    r.FranchiseCode = "BOS";
    r.BattingExtra[1].G = 50;
    r.BattingExtra[2].G = 50;
    r.Batting(1, 2).AB = static_cast<std::int16_t>(atBats);
    r.Batting(1, 2).H = static_cast<std::int16_t>(atBats / 4);
    r.Batting(2, 2).AB = static_cast<std::int16_t>(atBats);
    return r;
  }

  // Records are numbered from 1. Opening the file does not empty it, so a shorter list written
  // over a longer one leaves the old tail in place. The index is dropped last, or the next display
  // would still use the previous contents.
  void Write(const std::vector<store::PlayerRecord>& records) {
    store::RecordFile file(File(), store::kPlayerRecordLength);
    for (std::size_t i = 0; i < records.size(); ++i) file.Write(static_cast<long>(i + 1), records[i]);
    ForgetHistoryNameCache();
  }

  // The seasons column of the batting grid, without heading and totals.
  static std::vector<std::string> Seasons(const char* grid = "EncGridBatting") {
    const CardGrid& g = Grid(grid);
    std::vector<std::string> seasons;
    // Row 0 is the heading and the last row the totals, so a grid with a heading alone yields an
    // empty list.
    for (int row = 1; row + 1 < g.Rows(); ++row) seasons.push_back(g.Cell(row, 0));
    return seasons;
  }
  static std::string Found() { return Label("HistoryLabel").Text; }
};

using SeasonList = std::vector<std::string>;

TEST_F(HistoryTabTest, BirthYearAndSeasonRulesChooseTheListedSeasons) {
  struct Case {
    const char* name;
    int playerAge;
    std::vector<store::PlayerRecord> records;
    int previousOnly;
    SeasonList listed;
  };
  // 1984 - 30 puts his birth in 1954, against 1990 - 30 = 1960 for the card's player. He is
  // accepted because his 400 at-bats sit in the same split as those of the card's player.
  store::PlayerRecord twin = Season(1984, 30, 400);  // born 6 years off but his very season
  twin.Batting(1, 1).AB = 400;
  twin.Batting(1, 2).AB = 0;
  twin.Fielding(6, 1).G = 0;
  store::PlayerRecord oldFormat = Season(1986, 26, 300);
  oldFormat.TeamMigrated = 0;
  oldFormat.OldTeamNumber = 7;
  store::PlayerRecord oldNoTeam = Season(1987, 27, 300);
  oldNoTeam.TeamMigrated = 0;
  oldNoTeam.OldTeamNumber = 0;
  store::PlayerRecord badTeam = Season(1983, 23, 300);
  badTeam.Team = 99;
  // Birth year is season minus age: 1985 - 35 = 1950 is ten years off and rejected, 1985 - 25 =
  // 1960 matches. Later seasons reach to 1990 + 25 = 2015, so 2016 drops out although its birth
  // year fits. A 1990 record in the file does not produce a second 1990 row. Team 99, and an
  // old-format record whose team byte is 0, are left out.
  const std::vector<Case> cases{
      {"born 10 years apart", 30, {Season(1985, 35, 300), Season(1985, 25, 310)}, 0, {"1985", "1990"}},
      {"6 years off, same real season", 30, {twin}, 0, {"1984", "1990"}},
      {"age 0 passes every birth year", 0, {Season(1970, 40, 300), Season(1989, 18, 310)}, 0, {"1970", "1989", "1990"}},
      {"all seasons: later up to 25 years", 30,
       {Season(1988, 28, 300), Season(1990, 30, 310), Season(2015, 55, 320), Season(2016, 56, 330)}, 0,
       {"1988", "1990", "2015"}},
      {"previous seasons only", 30, {Season(1988, 28, 300), Season(1991, 31, 310)}, 1, {"1988"}},
      {"old format takes its own team byte", 30, {oldFormat, oldNoTeam, badTeam}, 0, {"1986", "1990"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().Age = static_cast<std::uint8_t>(c.playerAge);
    store::Setup().PlayerCardHistorySeasonsChoice = static_cast<std::uint8_t>(c.previousOnly);
    // Without this, records of a longer earlier case would remain behind the ones written now.
    std::filesystem::remove(File());
    Write(c.records);
    DisplayHistory();
    SeasonList expected = c.listed;
    // The table names only the file's seasons for this case; the card's own season still closes
    // the grid.
    if (c.previousOnly == 1) expected.push_back("1990");
    EXPECT_EQ(Seasons(), expected);
  }
}

TEST_F(HistoryTabTest, SameSeasonAddedTwiceShowsOnceAndCountsOnce) {
  store::PlayerRecord twice = Season(1988, 28, 300);
  twice.Pitching[1].G = 3;
  twice.Against(1, 1).H = 9;
  Write({twice, twice, Season(1989, 29, 280)});
  DisplayHistory();
  EXPECT_EQ(Seasons(), (SeasonList{"1988", "1989", "1990"}));
  // The card's player has not pitched, so no 1990 row follows here as it does in the batting grid.
  EXPECT_EQ(Seasons("EncGridPitching"), SeasonList{"1988"});
  EXPECT_EQ(Found(), "Records Found: 2");
}

TEST_F(HistoryTabTest, NoCapOnTheNumberOfSeasons) {
  // Age 0 switches the birth year check off, so all 120 seasons from 1870 to 1989 pass. With his
  // own season that makes 121 rows between the heading and the totals.
  Player().Age = 0;
  std::vector<store::PlayerRecord> records;
  for (int season = 1870; season < 1990; ++season) records.push_back(Season(season, 0, 100));
  Write(records);
  DisplayHistory();
  EXPECT_EQ(Found(), "Records Found: 120");
  EXPECT_EQ(Grid("EncGridBatting").Rows(), 1 + 121 + 1);
  EXPECT_EQ(Grid("EncGridFielding").Rows(), 1 + 121 + 1);
}

TEST_F(HistoryTabTest, MissingFileListsNothingAndIsNotCreated) {
  DisplayHistory();
  EXPECT_EQ(Found(), "Records Found: 0");
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_EQ(Seasons(), SeasonList{"1990"});
  EXPECT_EQ(Grid("EncGridBatting").Cell(2, kAB), "400");  // the totals row
  // With no pitching to list, the grid keeps its heading and gets no totals row either.
  EXPECT_EQ(Grid("EncGridPitching").Rows(), 1);
}

// Unlike a named file that does not exist, an empty name suppresses the player's own season too,
// leaving just the headings.
TEST_F(HistoryTabTest, UnnamedSlotShowsNothing) {
  store::Setup().EncyclopediaNames[1] = "";
  DisplayHistory();
  EXPECT_EQ(Found(), "Records Found: 0");
  EXPECT_EQ(Grid("EncGridBatting").Rows(), 1);
  EXPECT_EQ(Grid("EncGridFielding").Rows(), 1);
}

// Both records share name, season and age, so the marker alone decides which kind lists them: 300
// at-bats for the replay, 20 for the playoffs. The player's own row is then labelled YTD or PLY
// instead of the year.
TEST_F(HistoryTabTest, ReplayAndPlayoffKindsTakeTheirRecordsAndCurrentRows) {
  store::PlayerRecord regular = Season(1988, 28, 300);
  store::PlayerRecord playoff = Season(1988, 28, 20);
  playoff.VelocityMarker = kPlayoffMark;
  Write({regular, playoff});
  store::Setup().PlayerCardEncyclopediaZChoice = static_cast<std::uint8_t>(HistoryKind::Replay);
  DisplayHistory();
  EXPECT_EQ(Seasons(), (SeasonList{"1988", "YTD"}));
  EXPECT_EQ(Grid("EncGridBatting").Cell(1, kAB), "300");  // stat set 2
  // Displaying the replay history leaves the shared cursor on stat set 2.
  EXPECT_EQ(store::Cursor().StatSet, 2);
  store::Setup().PlayerCardEncyclopediaZChoice = static_cast<std::uint8_t>(HistoryKind::Playoff);
  DisplayHistory();
  EXPECT_EQ(Seasons(), (SeasonList{"1988", "PLY"}));
  EXPECT_EQ(Grid("EncGridBatting").Cell(1, kAB), "20");
  EXPECT_EQ(Grid("EncGridFielding").Cell(2, 0), "PLY");
}

TEST_F(HistoryTabTest, ChoosingAnotherEncyclopediaRereadsItsFile) {
  Write({Season(1988, 28, 300)});
  DisplayHistory();
  EXPECT_EQ(Found(), "Records Found: 1");
  store::Setup().EncyclopediaNames[2] = "Other Seasons";
  store::RecordFile(store::Folders().DataRoot / "Other Seasons", store::kPlayerRecordLength)
      .Write(1, Season(1987, 27, 200));
  store::RecordFile(store::Folders().DataRoot / "Other Seasons", store::kPlayerRecordLength)
      .Write(2, Season(1986, 26, 200));
  // The list index counts from 0 and the encyclopedia slots from 1, so index 1 selects slot 2. No
  // cache is cleared by hand here; the change of file alone must bring the new count.
  EncyclopediaListClick(1);
  EXPECT_EQ(store::Setup().CurrentEncyclopedia, 2);
  EXPECT_EQ(Found(), "Records Found: 2");
  EXPECT_EQ(HistoryRecordCount(), 2);
}

TEST_F(HistoryTabTest, TheLeagueOpeningsCacheDropKeepsNoStaleNames) {
  Write({Season(1988, 28, 300)});
  DisplayHistory();
  // Written directly rather than through Write, which would drop the index and hide what is being
  // tested.
  store::RecordFile(File(), store::kPlayerRecordLength).Write(2, Season(1987, 27, 280));
  DisplayHistory();
  EXPECT_EQ(Found(), "Records Found: 1");  // the index still holds one record
  store::ForgetEncyclopediaCaches();
  DisplayHistory();
  EXPECT_EQ(Found(), "Records Found: 2");
}

TEST_F(HistoryTabTest, InningsErasAndRateCells) {
  struct Case {
    int outs, earnedRuns;
    const char* innings;
    const char* era;
  };
  // ERA is earned runs times 27 over outs: 20 * 27 / 200 = 2.70. One out with 40 runs would give
  // 1080 and is held at 999.00, and zero outs give 0.00 without dividing. Innings print leftover
  // outs after the point, so 200 outs are 66.2, and whole innings carry no ".0".
  const std::vector<Case> cases{{7, 0, "2.1", "0.00"}, {9, 3, "3", "9.00"}, {1, 40, ".1", "999.00"}, {0, 0, "", "0.00"},
                                {200, 20, "66.2", "2.70"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outs);
    CardGrid batting;
    CardGrid pitching;
    ResetHistoryGrids(batting, pitching);
    HistoryPitchingCounts p;
    p.G = 1;
    p.Outs = c.outs;
    p.ER = c.earnedRuns;
    AddHistoryPitchingRow(pitching, "1988", "BOS", p);
    EXPECT_EQ(pitching.Cell(1, kIP), c.innings);
    EXPECT_EQ(pitching.Cell(1, kERA), c.era);
  }
}

// Interference enlarges the on-base divisor but leaves the batting average alone. A count of 11 is
// ignored altogether. The rows are sorted by season, so 1987 comes first although it was written
// second.
TEST_F(HistoryTabTest, ReplayInterferenceCountsInOnBaseButNotAboveTen) {
  store::PlayerRecord r = Season(1988, 28, 100);
  r.Batting(2, 2).H = 30;
  r.ReachedOnInterference = 3;
  store::PlayerRecord high = Season(1987, 27, 100);
  high.Batting(2, 2).H = 30;
  high.ReachedOnInterference = 11;
  Write({r, high});
  store::Setup().PlayerCardEncyclopediaZChoice = static_cast<std::uint8_t>(HistoryKind::Replay);
  DisplayHistory();
  EXPECT_EQ(Grid("EncGridBatting").Cell(1, kOB), ".300");  // 1987: 30 / 100
  EXPECT_EQ(Grid("EncGridBatting").Cell(2, kOB), ".291");  // 1988: 30 / 103
  EXPECT_EQ(Grid("EncGridBatting").Cell(2, kAvg), ".300");
}

TEST_F(HistoryTabTest, PitcherWithoutBattingGamesShowsPitchingGames) {
  store::PlayerRecord r = Season(1988, 28, 0);
  r.BattingExtra[1].G = 0;
  r.Pitching[1].G = 33;
  Write({r});
  DisplayHistory();
  EXPECT_EQ(Grid("EncGridBatting").Cell(1, kG), "33");
}

// The career record supplies games and wins, and since it already holds 1990 the 5 games and 2
// wins are not added again. It has no outs set, so the innings come from the listed rows: 30 outs
// make 10. Once the career table is empty, the percentage column gets its width back.
TEST_F(HistoryTabTest, CareerRowHidesPctAndUsesListedInnings) {
  Player().Pitching[1].Outs = 30;
  Player().Pitching[1].G = 5;
  Player().Pitching[1].W = 2;
  std::vector<store::CareerRecord>& careers = store::CareerTotals();
  // The table is indexed by player id, so it needs one entry more than the id, and the last entry
  // is his.
  careers.assign(static_cast<std::size_t>(Player().PlayerId) + 1, store::CareerRecord{});
  store::CareerRecord& career = careers.back();
  career.PitchingGames = 100;
  career.Wins = 40;
  career.Seasons[kSeason] = 1;  // the career holds his season already
  store::CareerTotalsLoaded() = true;
  DisplayHistory();
  const CardGrid& pitching = Grid("EncGridPitching");
  ASSERT_EQ(pitching.Rows(), 3);
  EXPECT_EQ(pitching.Cell(2, 2), "100");
  EXPECT_EQ(pitching.Cell(2, 16), "40");
  EXPECT_EQ(pitching.Cell(2, kIP), "10");
  EXPECT_EQ(pitching.Widths[kPct], 0);
  careers.clear();
  DisplayHistory();
  EXPECT_EQ(Grid("EncGridPitching").Widths[kPct], 610);
}

TEST_F(HistoryTabTest, FieldingGridFollowsThePrimaryPositionAndCatcherColumns) {
  store::PlayerRecord r = Season(1988, 28, 300);
  r.Fielding(4, 1).G = 60;
  r.Fielding(6, 1).G = 60;
  r.StolenVsCatcher[1] = 7;
  Write({r});
  DisplayHistory();
  // The tab index counts from 0, positions from 1.
  EXPECT_EQ(CardHistory().FieldingTab + 1, 4);  // the lower position wins the tie
  const CardGrid& grid = Grid("EncGridFielding");
  EXPECT_EQ(grid.Cell(1, 2), "60");
  EXPECT_EQ(grid.Cell(1, 9), "");
  EXPECT_EQ(grid.Widths[10], 0);
  // Index 1 is position 2, the catcher, for whom the columns with zero width at other positions
  // open up.
  FieldingHistoryTabClick(1);
  EXPECT_EQ(Grid("EncGridFielding").Widths[10], 600);
  EXPECT_EQ(Grid("EncGridFielding").Cell(1, 10), "7");
  EXPECT_EQ(Grid("EncGridFielding").Cell(1, 9), "0");
  EXPECT_EQ(Grid("EncGridFielding").Cell(1, 13), ".000");
}

TEST_F(HistoryTabTest, ReportLinesKeepTheLastSixCharacters) {
  // Each cell fills six characters, right-aligned, and a longer text loses its front: "123.000"
  // becomes "23.000", and an empty cell becomes six blanks.
  EXPECT_EQ(HistoryReportLine({"123.000", "12.000", "", "7"}), "23.00012.000           7");
  store::PlayerRecord r = Season(1988, 28, 300);
  r.Pitching[1].G = 2;
  r.Pitching[1].Outs = 3;
  r.Against(1, 1).H = 100;
  r.Against(1, 1).BB = 23;
  Write({r});
  const HistoryTabs tabs = WriteHistoryReport();
  std::vector<std::string> lines;
  store::AppendTextFileLines(store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile), lines);
  for (std::string& line : lines) {
    // A carriage return left at the end would add one to the line widths checked below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  ASSERT_EQ(lines.size(), 2U + 4 + 1 + 3 + 1);
  EXPECT_EQ(lines[0], "Pat Card History");
  EXPECT_EQ(lines[2].size(), 132U);
  EXPECT_EQ(lines[2].substr(0, 24), std::string(12, ' ') + "     G    AB");
  EXPECT_EQ(lines[7].size(), 138U);
  EXPECT_EQ(lines[8].substr(kWhip * 6, 6), "23.000");  // a WHIP of 123.000
  EXPECT_TRUE(PlayerCard().SkipNextActivate);
  // Writing the report returns the tab state from before, and the caller has to hand it back here
  // to restore the card.
  RestoreHistoryTabs(tabs);
  EXPECT_EQ(PlayerCard().CurrentTab, 7);
}

}  // namespace
}  // namespace zephra::teams
