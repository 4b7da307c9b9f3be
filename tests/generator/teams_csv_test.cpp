/*
 * Tests the path from a Teams.csv file to league totals: ReadTeamsCsv parses the rows,
 * SumLeagueSeasons adds them up by season and league, and EraLeagueOf turns a league code into a
 * number. The totals are checked against the real source table, while the error case writes a
 * small file of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/source_folders.h"
#include "generator/teams_csv.h"
#include "support/files/temp_folder.h"

namespace zephra::generator {
namespace {

std::filesystem::path SourceTable() {
  return zephra::test::SourceFolder() / "data/sources/baseballdatabank/Teams.csv";
}

// Returns a reference into the given vector, which must outlive it. A missing season throws, which
// lets the tests below use a plain call as a check that the season is there.
const LeagueSeasonTotals& Find(const std::vector<LeagueSeasonTotals>& all, int season, int league) {
  const auto it = std::find_if(all.begin(), all.end(),
                               [&](const LeagueSeasonTotals& t) { return t.Season == season && t.League == league; });
  if (it == all.end()) throw std::runtime_error("no such league season");
  return *it;
}

TEST(TeamsCsvTest, LeaguesMapToTheirEraNumbers) {
  struct Case {
    const char* code;
    int league;
  };
  // Numbers 3 and 4 each serve two codes, so a league number identifies a league only together
  // with its season. Codes outside the era tables, the empty one included, give 0.
  for (const Case c : {Case{"NL", 1}, Case{"AL", 2}, Case{"AA", 3}, Case{"FL", 3}, Case{"UA", 4}, Case{"PL", 4},
                       Case{"NA", 0}, Case{"", 0}}) {
    EXPECT_EQ(EraLeagueOf(c.code), c.league) << c.code;
  }
}

TEST(TeamsCsvTest, SumsMeetThePublishedFigures) {
  const std::vector<LeagueSeasonTotals> all = SumLeagueSeasons(ReadTeamsCsv(SourceTable()));
  const LeagueSeasonTotals& al1927 = Find(all, 1927, 2);
  EXPECT_EQ(al1927.AtBats, 42117);
  EXPECT_EQ(al1927.Hits, 12024);
  EXPECT_EQ(al1927.HomeRuns, 439);
  EXPECT_EQ(al1927.ScheduledGames, 155);
  // Here -1 marks a figure that is unknown, which a total of 0 could not express.
  EXPECT_EQ(al1927.HitByPitch, -1);  // not kept for that season
  const LeagueSeasonTotals& nl2019 = Find(all, 2019, 1);
  EXPECT_EQ(nl2019.ScheduledGames, 162);
  EXPECT_GT(nl2019.SacrificeFlies, 0);
  // The National Association of 1871-1875 is not an era-table league.
  EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const LeagueSeasonTotals& t) { return t.Season < 1876; }));
  EXPECT_NO_THROW(Find(all, 1884, 4));  // Union Association
  EXPECT_NO_THROW(Find(all, 1914, 3));  // Federal League
}

TEST(TeamsCsvTest, ABadRowNamesItsLine) {
  test::TempFolder folder;
  std::ofstream(folder / "Teams.csv")
      << "yearID,lgID,G,W,L,R,AB,H,2B,3B,HR,BB,SO,SB,HBP,SF,ER,IPouts,E,DP,name,park,BPF\n"
      << "1990,NL,162,80,82,700,5500,1400,250,30,120,500,900,100,40,45,600,4300,120,140,A,B,100\n"
      << "1990,NL,x,80,82,700,5500,1400,250,30,120,500,900,100,40,45,600,4300,120,140,A,B,100\n";
  try {
    ReadTeamsCsv(folder / "Teams.csv");
    FAIL() << "a bad row must be refused";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace zephra::generator
