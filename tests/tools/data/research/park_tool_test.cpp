/*
 * Tests the yearly park update from research files: how a park finds its research id, and how that
 * id then brings in hit factors, capacity and infield errors. The setup saves four prepared parks
 * and writes small files whose rows are chosen to mislead a looser match or rule. The tests then
 * call the matching alone, run the full update and load the parks again, or take one file away and
 * expect nothing to change.
 */
#include "tools/data/research/park_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "store/eras_parks/park_loader.h"
#include "store/eras_parks/park_tables.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {
namespace {

// The season being updated. File names and rows are both built from it, so the two stay in step.
constexpr int kSeason = store::EditionYear - 1;

// Four stock parks: one the list names exactly, one only by its city and
// first year, one by the first letters of its name, and a second-league copy.
class ParkToolTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    // The whole table is loaded, four entries are changed in memory and the table is saved, so the
    // tool's own load finds them.
    store::LoadParks();
    SetPark(kExact, "Harbor Field", "Portland", 1912);
    SetPark(kByCity, "Lakeside Stadium", "Portland, Oregon", 1950);
    SetPark(kByName, "Riverbend Park", "Salem", 1980);
    SetPark(kCopy, "Harbor Field - A", "Portland", 1912);
    store::SavePark();
    // An output stream does not create folders, so this must come before the first Write.
    std::filesystem::create_directories(ResearchParkFolder());
    // POR02 stands first and shares city and first year with Harbor Field, so a match on those two
    // alone would take the wrong park. The start may be a full date or a bare year. Riverbend
    // differs in both city and year, which leaves its first six letters, "Riverb".
    Write(ResearchParkListFile(), "id,name,city,x,start,end,a,b,c,d,e,f,g\n"
                                  "POR02,Other Grounds,Portland,x,1912-04-01,1930,,,,,,,\n"
                                  "POR01,Harbor Field,Portland,x,1912-04-20,2000,,,,,,,\n"
                                  "POR03,New Lakeside,Portland,x,1950,2001,,,,,,,\n"
                                  "SAL01,Riverbend Ballpark,Springfield,x,1990,2010,,,,,,,\n");
    const std::string y = std::to_string(kSeason);
    // The pairs run left then right for hits, doubles, triples and home runs. 300 and 10 lie
    // outside the limits of 250 and 25, the 15 falls short of the games needed, and the last row
    // belongs to the season before and must not be picked up.
    Write(ResearchParkUpdateFile(kSeason), "season,id,x,count,hl,hr,dl,dr,tl,tr,hrl,hrr\n" +
                                               y + ",POR01,x,30,300,10,101,102,103,104,105,106\n" +
                                               y + ",POR03,x,15,120,120,120,120,120,120,120,120\n" +
                                               y + ",SAL01,x,25,90,91,92,93,94,95,96,97\n" +
                                               std::to_string(kSeason - 1) + ",POR01,x,40,50,50,50,50,50,50,50,50\n");
    std::string header;
    for (int i = 1; i <= 26; ++i) header += (i > 1 ? "," : "") + std::string("h");
    // Four fields and 22 commas make the 26 columns of the heading. The 1990 row comes before the
    // 1985 one, so taking the last row instead of the latest year would give 40000.
    Write(ResearchParkConfigurationFile(), header + "\nPOR01,x,1990,30001.5" + std::string(22, ',') +
                                               "\nPOR01,x,1985,40000" + std::string(22, ',') +
                                               "\nPOR03,x,1950,12000");  // a short last row
    // The id is the second column and the error count the tenth. POR03 has errors too, but its
    // park has too few games to take them.
    Write(ResearchParkErrorsFile(kSeason), "a,id,b,c,d,e,f,g,h,errors,i\n"
                                           "x,POR01,,,,,,,,5,\n"
                                           "x,SAL01,,,,,,,,-1,\n"
                                           "x,POR03,,,,,,,,3,\n");
  }

  static void SetPark(int n, const std::string& name, const std::string& city, int firstYear) {
    store::ParkRecord& park = store::Parks(n);
    park.ParkName.Set(name);
    park.ParkCity.Set(city);
    park.FirstYear = static_cast<std::int16_t>(firstYear);
    // A common starting year: a park used this season moves on to kSeason, one left out stays at
    // 2000.
    park.LastYear = 2000;
    park.ParkDataSetId.Set("");
  }

  // Replaces a file of the same name; binary mode keeps the line ends as written.
  static void Write(const std::string& name, const std::string& text) {
    std::ofstream(ResearchParkFolder() / name, std::ios::binary) << text;
  }

  static constexpr int kExact = 10, kByCity = 11, kByName = 12, kCopy = 713;
};

TEST_F(ParkToolTest, ParksAreMatchedByNameCityAndYearThenByCityThenByTheirNamesFirstLetters) {
  // The result is indexed by park number. Matching needs the saved parks and the list file but no
  // update run.
  const ResearchParkIds ids = LoadResearchParkId();
  EXPECT_EQ(ids[kExact], "POR01") << "name, city and year beat the city's first park of that year";
  EXPECT_EQ(ids[kByCity], "POR03") << "the park's city begins with the list's";
  EXPECT_EQ(ids[kByName], "SAL01") << "the same first six letters";
  EXPECT_EQ(ids[kCopy], "POR01") << "a second-league copy takes its original's";
  EXPECT_EQ(ids[1], "") << "the neutral park has none";
}

TEST_F(ParkToolTest, TheSeasonsFactorsCapacityAndInfieldErrorsAreWritten) {
  UpdateParksFromResearch(talk_);
  EXPECT_EQ(talk_.Said.back().Text, "Done With Parks AND ERRORS!");
  // Loads the parks from disk, so the checks cover what was saved and not what the tool left in
  // memory.
  store::LoadParks();
  const store::ParkRecord& exact = store::Parks(kExact);
  EXPECT_EQ(exact.LastYear, kSeason);
  EXPECT_EQ(exact.HitFactors(kSeason, 1), 250) << "300 lowered";
  EXPECT_EQ(exact.HitFactors(kSeason, 2), 25) << "10 raised";
  EXPECT_EQ(exact.DoubleFactors(kSeason, 2), 102);
  EXPECT_EQ(exact.HomeRunFactors(kSeason, 2), 106);
  EXPECT_EQ(exact.HitFactors(kSeason - 1, 1), 100) << "another season's row is left";
  // A factor is 100 plus 7 points an error, with the gain held at 25: 5 errors make 35, so 125.
  EXPECT_EQ(exact.InfieldErrorFactors[kSeason], 125) << "5 errors: 35 points, at most 25";
  EXPECT_EQ(exact.Capacity, 30002) << "the latest year's, halves to the even";
  EXPECT_EQ(exact.ParkDataSetId.Str(), "POR01");
  // The copy has no row of its own; it takes the left-handed triples of POR01, the fifth factor in
  // the row.
  EXPECT_EQ(store::Parks(kCopy).TripleFactors(kSeason, 1), 103);

  const store::ParkRecord& byName = store::Parks(kByName);
  // Int rounds down, not towards zero: -7 + .5 = -6.5 becomes -7 and so 93, where cutting off the
  // fraction would give 94.
  EXPECT_EQ(byName.InfieldErrorFactors[kSeason], 93) << "-1 error: Int(-6.5) is -7";

  const store::ParkRecord& byCity = store::Parks(kByCity);
  EXPECT_EQ(byCity.LastYear, 2000) << "a row of 15 games is not used";
  EXPECT_EQ(byCity.HitFactors(kSeason, 1), 100);
  EXPECT_EQ(byCity.InfieldErrorFactors[kSeason], 100) << "errors only for a park used this season";
  // Capacity does not depend on the games played, so this park gets it although its factors were
  // passed over.
  EXPECT_EQ(byCity.Capacity, 12000) << "a short last row is read as far as it goes";
}

TEST_F(ParkToolTest, AMissingFileStopsTheToolBeforeAnyParkChanges) {
  // The other research files stay in place, so the stop is due to this one, and an unchanged park
  // file shows that nothing was saved before it was missed.
  std::filesystem::remove(ResearchParkFolder() / ResearchParkErrorsFile(kSeason));
  const std::string parks = test::ReadRaw(store::Folders().ProgramFolder / store::kParksFile);
  EXPECT_FALSE(RunTool(talk_, [&] { UpdateParksFromResearch(talk_); }));
  EXPECT_EQ(talk_.Said.back().Text, (ResearchParkFolder() / ResearchParkErrorsFile(kSeason)).string() + " could not be read!");
  // Compared inside EXPECT_TRUE, so a mismatch does not print two whole park files.
  EXPECT_TRUE(test::ReadRaw(store::Folders().ProgramFolder / store::kParksFile) == parks);
}

}  // namespace
}  // namespace zephra::tools::data
