/*
 * Runs the whole slice job on small input files and reads back the sets it writes. The fixture
 * lays down the statistics tables and a player catalog for one regular batter and one with hardly
 * any play, and the tests then start the job directly or through its button. Smaller tests cover
 * the catalog name fixes and the progress text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "store/records/record_file.h"
#include "tools/data/history/history_folders.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/seasons/season_tool_test.h"
#include "tools/data/slices/slice_catalog_fixes.h"
#include "tools/data/slices/slice_run.h"
#include "tools/data/slices/slice_sets.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

constexpr int kEdition = 2026;

class SliceRunTest : public SeasonToolTest {
 protected:
  void SetUp() override {
    // The base setup comes first, before any folder is asked for or written to.
    SeasonToolTest::SetUp();
    input_ = InputFolder(InputSet::HistoricalDatabase);
    // Every input table starts with a heading row, so each one needs it even when no data follows.
    const std::string header24 = "h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h\n";
    WriteText(input_ / "people.csv",
              header24 + "slugsa01,1950,1,2,D.R.,,Bani,,,,,,,Sam,Slugger,Sam Slugger,190,74,R,R,4/10/1972,f,r,b\n" +
                  "briefb01,1950,1,2,USA,OH,X,,,,,,,Bob,Brief,Bob Brief,180,70,L,L,4/10/1975,f,r,b\n");
    std::string batting = "h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h\n";
    // Eight seasons of 550 at bats make 4400, and walks and the other columns do not bring the
    // total to 5000. He therefore belongs in the 500 set but not in the 5000 set.
    for (int s = 1973; s <= 1980; ++s) {
      batting += "slugsa01," + std::to_string(s) + ",1,NYA,AL,150,550,80,160,30,5,25,90,10,4,60,90,5,3,1,6,12\n";
    }
    // Two at bats are one too few for the master set, which keeps this batter out of all the
    // counts below.
    batting += "briefb01,1975,1,CLE,AL,2,2,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0\n";
    WriteText(input_ / "batting.csv", batting);
    std::string header30;
    // There are 30 heading columns and no rows, so nobody has a pitching line.
    for (int i = 0; i < 30; ++i) header30 += i == 0 ? "h" : ",h";
    WriteText(input_ / "pitching.csv", header30 + "\n");
    const std::string header18 = "h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h\n";
    std::string fielding = header18;
    for (int s = 1973; s <= 1980; ++s) {
      fielding += "slugsa01," + std::to_string(s) + ",1,NYA,AL,1B,150,x,x,1200,90,8,110,0,x,x,x,x\n";
    }
    WriteText(input_ / "fielding.csv", fielding);
    WriteText(input_ / "FieldingOfSplit.csv", header18);
    WriteText(input_ / "fieldingOF.csv", "h,h,h,h,h,h\n");
    catalog_ = HistoryCollectionFolder(kCatalogFolder) / "BBPlayer-Catalog";
    fs::create_directories(catalog_.parent_path());
    store::RecordFile catalog(catalog_, store::kPlayerRecordLength);
    // Record numbers start at 1, so 1973 goes to record 1 and 1980 to record 8. That leaves 9 for
    // the misnamed player.
    for (int s = 1973; s <= 1980; ++s) {
      store::PlayerRecord r;
      r.Season = static_cast<std::int16_t>(s);
      r.FirstName.Set("Sam");
      r.LastName.Set("Slugger");
      r.Bats.Set("R");
      r.Throws.Set("R");
      r.OriginalTeam.Set("NYA");
      r.Fielding(3, 1).G = 150;
      r.Range[3] = 7;
      catalog.Write(s - 1972, r);
    }
    store::PlayerRecord misnamed;
    misnamed.Season = 1981;
    misnamed.FirstName.Set("Grover");
    misnamed.LastName.Set("Alexander");
    catalog.Write(9, misnamed);
  }

  fs::path input_;
  fs::path catalog_;
};

// One slice has to turn up in every set it belongs to, with the main and the extended file in
// step. The club and the range of 7 can only come from the catalog, since the catalog alone
// carries that rating.
TEST_F(SliceRunTest, ARetiredBatterBecomesARatedSliceInHisSets) {
  const SliceSetCounts counts = CreateCareerSlices(input_, catalog_, kEdition);
  EXPECT_EQ(counts.Master, 1);
  EXPECT_EQ(counts.MasterPitchers, 0);
  EXPECT_EQ(counts.Long, 0);
  EXPECT_EQ(counts.Short, 1);
  const store::RecordFile master(SliceSetFolder(kEdition, kMasterSet) / kSetPlayerFile, store::kPlayerRecordLength);
  ASSERT_EQ(master.CountRecordsRounded(), 1);
  const store::PlayerRecord slice = master.Read<store::PlayerRecord>(1);
  EXPECT_EQ(slice.LastName.Str(), "Slugger");
  EXPECT_EQ(slice.OriginalTeam.Str(), "NYA");
  EXPECT_EQ(slice.Team, 99);
  EXPECT_EQ(slice.Range[3], 7);
  EXPECT_GT(slice.SeasonBatting.AB, 0);
  // The split by hand must add up to the season again.
  EXPECT_EQ(slice.Batting(1, 1).AB + slice.Batting(1, 2).AB, slice.SeasonBatting.AB);
  EXPECT_EQ(slice.PhotoFile.Str(), "Sam_Slugger.jpg");
  // The set is named by the full country, although the people table has "D.R.".
  const store::RecordFile dominican(SliceSetFolder(kEdition, "-Dominican Republic") / kSetPlayerFile,
                                    store::kPlayerRecordLength);
  EXPECT_EQ(dominican.CountRecordsRounded(), 1);
  // The decade comes from the debut date in 1972, not from the first batting season.
  const store::RecordFile debut(SliceSetFolder(kEdition, "-Debut-1970s") / kSetPlayerFile2,
                                store::kPlayerRecord2Length);
  ASSERT_EQ(debut.CountRecordsRounded(), 1);
  EXPECT_EQ(debut.Read<store::PlayerRecord2>(1).HeightInches, 2);
}

// The result tells whether the record was changed, so a second call on the corrected name returns
// false.
TEST(SliceCatalogFixesTest, TwoNamesArePutRight) {
  store::PlayerRecord r;
  r.FirstName.Set("Jim");
  r.LastName.Set("O Rourke");
  EXPECT_TRUE(FixSliceCatalogName(r));
  EXPECT_EQ(r.LastName.Str(), "O'Rourke");
  EXPECT_FALSE(FixSliceCatalogName(r));
}

// Record 9 is corrected in the catalog file itself, while record 1, whose name needs no fix, reads
// as before.
TEST_F(SliceRunTest, TheRunWritesTheCatalogsNameFixesBack) {
  CreateCareerSlices(input_, catalog_, kEdition);
  const store::RecordFile catalog(catalog_, store::kPlayerRecordLength);
  EXPECT_EQ(catalog.Read<store::PlayerRecord>(9).FirstName.Str(), "Pete");
  EXPECT_EQ(catalog.Read<store::PlayerRecord>(1).FirstName.Str(), "Sam");
}

// Answers are used up in order and the texts pile up over both clicks. The refusal leaves one
// question, and the accepted run adds the same question and the closing counts, which makes three.
TEST_F(SliceRunTest, TheButtonAsksFirstAndClosesWithTheCounts) {
  talk_.Answers.push_back(false);
  CreateBBPLAYERSLiceCommandClick(talk_);
  EXPECT_FALSE(fs::exists(SliceSetFolder(kEdition, kMasterSet) / kSetPlayerFile));
  talk_.Answers.push_back(true);
  CreateBBPLAYERSLiceCommandClick(talk_);
  ASSERT_EQ(talk_.Said.size(), 3u);
  EXPECT_EQ(talk_.Said[1].Text, "Create Career Slices?");
  EXPECT_EQ(talk_.Said[2].Text,
            " All Players: 1  Pitchers: 0\r5000PA: 0\r500PA: 1\r\rBe sure to run next button to sort by year!");
}

// 1/8 is 12.5 and shows 13, and 5/8 is 62.5 and shows 63; rounding halves to even would show 12
// and 62. A small share such as 1/400, 0.25 percent, shows 0.
TEST(SliceProgressTest, ThePercentIsAWholeNumberWithAHalfRoundedUp) {
  struct Case {
    std::size_t P;
    std::size_t Count;
    const char* Shown;
  };
  PersonLine person;
  person.First = "Sam";
  person.Last = "Slugger";
  for (const Case& c : {Case{1, 8, " 1/8 13%  Sam Slugger"}, Case{5, 8, " 5/8 63%  Sam Slugger"},
                        Case{2, 3, " 2/3 67%  Sam Slugger"}, Case{1, 400, " 1/400 0%  Sam Slugger"},
                        Case{8, 8, " 8/8 100%  Sam Slugger"}}) {
    EXPECT_EQ(SliceProgressText(c.P, c.Count, person), c.Shown) << c.P << " of " << c.Count;
  }
}

}  // namespace
}  // namespace zephra::tools::data
