/*
 * Checks the making of the player catalog from yearly season packages, and the later correction of
 * its names. The tests zip small season folders, run the builder over a range of years and read
 * the catalog file back, so results are checked as they stand on disk. The estimates for early
 * seasons and the abbreviation rules are also called directly, with single records or plain
 * values. The zip library is installed for the length of a test and removed again afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/libraries/libzip_zip.h"
#include "store/eras_parks/era_tables.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "support/season_folder.h"
#include "support/files/zip_writer.h"
#include "tools/data/catalog/catalog_builder.h"
#include "tools/data/catalog/catalog_corrections.h"
#include "tools/data/catalog/catalog_finishing.h"
#include "tools/data/catalog/catalog_names.h"
#include "tools/data/history/history_folders.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/seasons/season_tool_test.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& file) {
  // Binary mode keeps the \r\n line ends that the expected texts spell out. A file that can't be
  // opened gives an empty string, not an error.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class CatalogToolsTest : public SeasonToolTest {
 protected:
  void SetUp() override {
    SeasonToolTest::SetUp();
    // The platform layer keeps a pointer to the fixture's member, so TearDown has to clear it
    // before zip_ is destroyed.
    platform::InstallZip(&zip_);
    packages_ = InputFolder(InputSet::SeasonPackages);
    fs::create_directories(packages_);
  }
  void TearDown() override {
    platform::InstallZip(nullptr);
    SeasonToolTest::TearDown();
  }

  // Zips the season folder's "Teamdata" and "BBPLAYER" (or only the named ones).
  void Package(const test::SeasonFolder& season, const std::string& name,
               const std::vector<std::string>& files = {"Teamdata", "BBPLAYER"}) {
    std::vector<test::ZipEntry> entries;
    // The files go into a subfolder of the zip, so the builder has to find them below the top
    // level. They are read from disk, so the season must have been written before it is packaged.
    for (const std::string& file : files) entries.push_back({"season/" + file, FileText(season.Path() / file)});
    test::WriteZip(packages_ / name, entries);
  }

  static std::vector<store::PlayerRecord> Catalog() {
    const store::RecordFile file(CatalogFile(), store::kPlayerRecordLength);
    std::vector<store::PlayerRecord> records;
    file.ReadAll(file.CountRecordsRounded(), records);
    return records;
  }

  platform::LibzipZip zip_;
  fs::path packages_;
};

TEST_F(CatalogToolsTest, EachYearLooksForItsPackagesByKind) {
  const std::pair<int, std::vector<std::string>> cases[] = {
      {1955, {"BB1955Season.zip"}},
      {1890, {"BB1890.zip", "BB1890AmericanAssociation.zip", "BB1890PlayersLeague.zip"}},
      {1884, {"BB1884.zip", "BB1884AmericanAssociation.zip", "BB1884UnionAssociation.zip"}},
      {1914, {"BB1914Season.zip", "BB1914FederalLeague.zip"}},
      {2020, {"BB2020-162-GAMES.zip"}},
      {1975, {"BB1975.zip"}},
  };
  // The order of the names is part of the expectation, with the year's main package ahead of those
  // for its other leagues.
  for (const auto& [year, names] : cases) EXPECT_EQ(SeasonPackageNames(year), names) << year;
}

TEST_F(CatalogToolsTest, ClubsTakeTheirCatalogAbbreviations) {
  struct Case {
    const char* city;
    const char* own;
    int team;
    int season;
    const char* expected;
  };
  // City and own abbreviation alone don't decide the result: NY1 with team 12 is NYG in 1955 but
  // NYN in 1965, and WS2 changes between 1980 and 1981. The last row shows that surrounding blanks
  // are ignored.
  const Case cases[] = {
      {"New York", "NY1", 12, 1955, "NYG"}, {"New York", "NY1", 12, 1965, "NYN"}, {"New York", "NY2", 45, 1955, "NYA"},
      {"Washington", "WS2", 50, 1980, "WSS"}, {"Washington", "WS2", 50, 1981, "Was"}, {"Washington", "WS1", 3, 1930, "WS1"},
      {"Cincinnati", "CIN", 7, 1970, "Cin"}, {"St Louis", "SL4", 60, 1920, "SLB"}, {"Milwaukee", "MIL", 5, 1905, "MIL"},
      {"Milwaukee", "ML1", 5, 1968, "Mbr"}, {"Milwaukee", "ML4", 5, 1970, "Mil"}, {"Anaheim", "ANA", 62, 2000, "LAA"},
      {"Brooklyn", "BRO", 210, 1890, "BRO"}, {"Detroit", " DET ", 44, 1950, "Det"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CatalogAbbreviation(c.city, c.own, c.team, c.season), c.expected) << c.city << " " << c.team << " " << c.season;
  }
}

TEST_F(CatalogToolsTest, EarlyCaughtStealingIsEstimatedFromTheStolenBases) {
  store::PlayerRecord early;
  early.Season = 1925;
  early.BattingExtra[1].SB = 20;
  EstimateEarlyCaughtStealing(early);
  // 20 / 0.67 is 29.85 attempts; less the 20 successes and plus a half for rounding that is 10.35,
  // cut to 10.
  EXPECT_EQ(early.BattingExtra[1].CS, 10) << "Int(20 / 0.67 - 20 + 0.5)";
  store::PlayerRecord late;
  late.Season = 1945;
  late.BattingExtra[1].SB = 20;
  EstimateEarlyCaughtStealing(late);
  EXPECT_EQ(late.BattingExtra[1].CS, 0);
  // From 45 stolen bases the estimate would be 22, so the 3 that remains shows that a nonzero
  // count is not replaced.
  early.BattingExtra[1].SB = 45;
  early.BattingExtra[1].CS = 3;
  EstimateEarlyCaughtStealing(early);
  EXPECT_EQ(early.BattingExtra[1].CS, 3) << "a count of its own stays";
}

TEST_F(CatalogToolsTest, EarlyDoublePlaysComeFromTheLeaguesRateAndTheBallsInPlay) {
  store::EraRecord& era = store::EraTable(1, 1925);
  era.HitsRate = 250;
  era.StrikeoutRate = 50;
  era.ErrorRate = 21;
  store::EraDoublePlayRates(1, 1925) = 0.05;
  store::PlayerRecord p;
  p.Season = 1925;
  p.League = 7;  // outside 1..5: the first league's row
  p.SeasonBatting.AB = 500;
  p.SeasonBatting.H = 150;
  p.SeasonBatting.K = 50;
  EstimateEarlyDoublePlays(p);
  // The at bats less hits and strikeouts are 300. Of 1000 at bats the league has 700 such balls in
  // play, 21 of them errors, which takes 9 from the 300; 0.05 x 291 = 14.55 rounds to 15.
  EXPECT_EQ(p.BattingExtra[1].GIDP, 15) << "0.05 x (300 - 300 x 21 / 700) = 15.05";
  p.Season = 1933;
  p.BattingExtra[1].GIDP = 4;
  EstimateEarlyDoublePlays(p);
  EXPECT_EQ(p.BattingExtra[1].GIDP, 4);
}

TEST_F(CatalogToolsTest, TheCatalogTakesInLeagueRecordsStampedAndSkipsBrokenPackages) {
  test::SeasonFolder season(folder_.Path() / "1955", 1955);
  store::TeamRecord& giants = season.Club(12, "NY1", 80, 74);
  giants.City = "New York";
  giants.HomePark = 7;
  store::TeamRecord& yankees = season.Club(45, "NY2", 96, 58);
  yankees.City = "New York";
  yankees.HomePark = 8;
  season.Player("Mays", "Willie", 12);
  // Team 99 is not among the season's clubs, so this player is left out and the catalog gets two
  // records from three players.
  season.Player("Free", "Agent", 99);
  season.Player("Berra", "Yogi", 45);
  for (int n = 1; n <= 3; ++n) season.PlayerAt(n).PlayerId = static_cast<std::int16_t>(n);
  // This would give an estimate of 10 caught stealing in an early season. In 1955 the count must
  // stay 0.
  season.PlayerAt(3).BattingExtra[1].SB = 20;
  // The ids and stolen bases have to be set before this call, because Package zips the files on
  // disk and not the records in memory.
  season.Write();
  Package(season, "BB1955Season.zip");
  Package(season, "BB1956Season.zip", {"Teamdata"});
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // builder looks at the package.
  std::ofstream(packages_ / "BB1957Season.zip") << "not a zip";

  // The range covers a good package, one without players, one that is no zip and a year with no
  // package. A failing year is noted and the run goes on to the next.
  const CatalogBuilt built = BuildPlayerCatalog(LeagueFolder(), packages_, 1955, 1958);
  EXPECT_EQ(built.Records, 2);
  const std::vector<std::string> skipped = {"BB1956Season.zip: holds no BBPLAYER",
                                            "BB1957Season.zip: does not unzip", "BB1958Season.zip: missing"};
  EXPECT_EQ(built.Skipped, skipped);
  const std::vector<store::PlayerRecord> catalog = Catalog();
  // The 1956 package lacks BBPLAYER, so unpacked files left over from 1955 would show up here as
  // additional records.
  ASSERT_EQ(catalog.size(), 2u) << "no year read from the previous package's files";
  EXPECT_EQ(catalog[0].LastName.Str(), "Mays");
  EXPECT_EQ(catalog[0].OriginalTeam.Str(), "NYG");
  EXPECT_EQ(catalog[0].OriginalTeamMarker, 99);
  EXPECT_EQ(catalog[0].HomePark, 7);
  EXPECT_EQ(catalog[1].LastName.Str(), "Berra");
  EXPECT_EQ(catalog[1].OriginalTeam.Str(), "NYA");
  EXPECT_EQ(catalog[1].HomePark, 8);
  EXPECT_EQ(catalog[1].BattingExtra[1].CS, 0) << "1955 has its own counts";
  const std::string lines = FileText(HistoryCollectionFolder(kCatalogFolder) / kCatalogAbbreviationsFile);
  // The city is padded to 15 characters after the abbreviation and a blank, and the clubs come in
  // team order.
  EXPECT_EQ(lines, "NYG New York       \r\nNYA New York       \r\n");
  // file_size throws when the file is absent, so this line asks for a career file that exists and
  // is empty.
  EXPECT_EQ(fs::file_size(HistoryCollectionFolder(kCareerFolder) / "BBPlayer"), 0u);
}

class CatalogCorrectionsTest : public CatalogToolsTest {};

TEST_F(CatalogCorrectionsTest, JuniorsLoseTheSuffixAndTheListedRowsApply) {
  using When = CatalogNameFix::When;
  // The three kinds differ in what must match besides the last name: a season before the given
  // one, a given first name, or a first name that holds the surname, in which case the two fields
  // are swapped.
  const CatalogNameFix fixes[] = {
      {When::BeforeSeason, "Smyth", "Smith", 1920, {}},
      {When::WithFirstName, "Jonez", "Jones", 0, "Bob"},
      {When::FirstNameInLastField, "Ed", "Walsh", 0, "Walsh"},
  };
  struct Case {
    const char* last;
    const char* first;
    int season;
    const char* newLast;
    const char* newFirst;
    bool changed;
  };
  // The pairs test both sides of a rule: Smyth changes in 1910 but not in 1930, Jonez with Bob but
  // not with Tim. Junior stays, as the suffix is cut where it follows a name and not where it is
  // the name.
  const Case cases[] = {
      {"Griffey Jr.", "Ken", 1990, "Griffey", "Ken", true},  {"Ripken Sr.", "Cal", 1960, "Ripken", "Cal", true},
      {"Smyth", "Al", 1910, "Smith", "Al", true},            {"Smyth", "Al", 1930, "Smyth", "Al", false},
      {"Jonez", "Bob", 1930, "Jones", "Bob", true},          {"Jonez", "Tim", 1930, "Jonez", "Tim", false},
      {"Ed", "Walsh", 1908, "Walsh", "Ed", true},            {"Junior", "Al", 1930, "Junior", "Al", false},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p;
    p.LastName.Set(c.last);
    p.FirstName.Set(c.first);
    p.Season = static_cast<std::int16_t>(c.season);
    EXPECT_EQ(CorrectCatalogName(p, fixes), c.changed) << c.last;
    EXPECT_EQ(p.LastName.Str(), c.newLast);
    EXPECT_EQ(p.FirstName.Str(), c.newFirst);
  }
}

TEST_F(CatalogCorrectionsTest, RecordsWithoutANamesakeOfFittingAgeAreListedAndJuniorsWrittenBack) {
  std::vector<store::PlayerRecord> records(4);
  // Namesake matches a person born in 1895, aged 30 in 1925, despite the capitals in the file.
  // Oldname's match was born in 1870 and would be 55, so he is listed. Short has no match but also
  // just 10 at bats, and stays off the list.
  const std::tuple<const char*, int, int> rows[] = {
      {"Namesake", 1925, 300}, {"Oldname", 1925, 300}, {"Short", 1940, 10}, {"Sisler Jr.", 1925, 0}};
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i].LastName.Set(std::get<0>(rows[i]));
    records[i].FirstName.Set("Al");
    records[i].Season = static_cast<std::int16_t>(std::get<1>(rows[i]));
    records[i].SeasonBatting.AB = static_cast<std::int16_t>(std::get<2>(rows[i]));
  }
  // With no at bats, it is the pitching that gets this record listed. 301 outs are printed as
  // 100.3 innings, a decimal third.
  records[3].Pitching[1].Outs = 301;
  fs::create_directories(CatalogFile().parent_path());
  store::RecordFile(CatalogFile(), store::kPlayerRecordLength).RewriteAll<store::PlayerRecord>(records);
  WriteText(InputFolder(InputSet::HistoricalDatabase) / "people.csv",
            "h1,h2,h3,h4,h5,h6,h7,h8,h9,h10,h11,h12,h13,h14,h15,h16,h17,h18,h19,h20,h21,h22,h23,h24\n"
            "n1,1895,1,1,USA,NY,C,,,,,,,Al,NAMESAKE,G,1,1,R,R,d,f,r,b\n"
            "o1,1870,1,1,USA,NY,C,,,,,,,Al,Oldname,G,1,1,R,R,d,f,r,b\n");
  const fs::path list = HistoryCollectionFolder(kCatalogFolder) / kCatalogCorrectionsFile;
  // The list has a line already, which shows that the command appends to the file and does not
  // replace it.
  WriteText(list, "kept\r\n");
  talk_.Answers = {true};
  CatalogCorrectionsCommandClick(talk_);

  const std::vector<store::PlayerRecord> catalog = Catalog();
  EXPECT_EQ(catalog[3].LastName.Str(), "Sisler") << "written back";
  // The leading numbers are the records' positions in the catalog, counted from 1. An innings
  // figure of zero is printed without a digit before the point.
  EXPECT_EQ(FileText(list), "kept\r\n     2  1925 Oldname,Al     AB: 300 IP:.0\r\n"
                            "     4  1925 Sisler,Al     AB: 0 IP:100.3\r\n");
  ASSERT_EQ(talk_.Said.size(), 2u);
  EXPECT_EQ(talk_.Said[0].Title, "CORRECT CATALOG?");
  EXPECT_EQ(talk_.Said[1].Text, "done????");
}

}  // namespace
}  // namespace zephra::tools::data
