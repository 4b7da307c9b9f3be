/*
 * Checks which sets a slice belongs to, how the writer fills them and how a finished set is sorted
 * by season. Membership comes from the slice's own line, the career totals, the debut year and the
 * birth country, so one write can reach several folders. Each set is a pair of files whose records
 * match by number, and the writer and the sort both have to keep that pairing. Player numbers
 * count within one set, not over the whole run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/records/record_file.h"
#include "store/setup/edition.h"
#include "tools/data/history/history_folders.h"
#include "tools/data/seasons/season_tool_test.h"
#include "tools/data/slices/slice_resort.h"
#include "tools/data/slices/slice_sets.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

constexpr int kEdition = 2026;

// The two files have different record lengths, so the length must follow the file name or the
// count would be wrong. A missing file gives -1, which tells it apart from an empty one.
int Count(const std::string& suffix, const char* file = kSetPlayerFile) {
  const std::size_t length = std::string(file) == kSetPlayerFile ? store::kPlayerRecordLength
                                                                 : store::kPlayerRecord2Length;
  const store::RecordFile f(SliceSetFolder(kEdition, suffix) / file, length);
  return f.Exists() ? f.CountRecordsRounded() : -1;
}

store::PlayerRecord Slice(int atBats, int outs, int season = 1950) {
  store::PlayerRecord r;
  r.SeasonBatting.AB = static_cast<std::int16_t>(atBats);
  r.Pitching[1].Outs = static_cast<std::int16_t>(outs);
  r.Season = static_cast<std::int16_t>(season);
  return r;
}

// At bats and outs are tested separately: 2 and 1 add up to 3 but still do not qualify.
TEST(SliceSetRulesTest, MasterNeedsMoreThanTwoAtBatsOrOuts) {
  EXPECT_FALSE(InMasterSet(Slice(2, 1)));
  EXPECT_TRUE(InMasterSet(Slice(3, 0)));
  EXPECT_TRUE(InMasterSet(Slice(0, 3)));
}

// One large total is enough, whatever the others are, and a long career also counts as a short
// one. The brief career stays just below the limits: 499 and 599 fail where 500 and 600 would do.
TEST(SliceSetRulesTest, CareerLengthSets) {
  const CareerTotals longPitcher{100, 6000, 0, 0, 0, 0};
  const CareerTotals shortPitcher{0, 600, 0, 0, 0, 0};
  const CareerTotals reliever{0, 0, 500, 0, 0, 0};
  const CareerTotals brief{499, 599, 49, 0, 0, 0};
  EXPECT_TRUE(InLongCareerSet(longPitcher));
  EXPECT_TRUE(InShortCareerSet(longPitcher));
  EXPECT_FALSE(InLongCareerSet(shortPitcher));
  EXPECT_TRUE(InShortCareerSet(shortPitcher));
  EXPECT_TRUE(InLongCareerSet(reliever));
  EXPECT_FALSE(InShortCareerSet(brief));
}

// A country without an entry keeps its own text, as Cuba does.
TEST(SliceSetRulesTest, CountryItemsGetTheSetsNames) {
  EXPECT_EQ(SetBirthCountry("D.R."), "Dominican Republic");
  EXPECT_EQ(SetBirthCountry("CAN"), "Canada");
  EXPECT_EQ(SetBirthCountry("P.R."), "Puerto Rico");
  EXPECT_EQ(SetBirthCountry("Cuba"), "Cuba");
}

class SliceSetWriterTest : public SeasonToolTest {};

TEST_F(SliceSetWriterTest, SlicesGoToEverySetTheyBelongTo) {
  const CareerTotals longCareer{6000, 0, 0, 0, 0, 0};
  const CareerTotals shortCareer{600, 0, 0, 0, 0, 0};
  const CareerTotals none{};
  {
    // The writer lives in its own block, so it is destroyed before the files are read back.
    SliceSetWriter sets(kEdition);
    sets.Write(Slice(500, 0), {}, longCareer, 1899, "D.R.");
    sets.Write(Slice(10, 600), {}, shortCareer, 1900, "USA");
    sets.Write(Slice(400, 0), {}, none, 2029, "Italy");
    // A debut year of 0 falls in the oldest set, which is why that set ends with two slices, this
    // one and the 1899 one.
    sets.Write(Slice(300, 0), {}, none, 0, "USA");
    EXPECT_EQ(sets.Counts().Master, 4);
    EXPECT_EQ(sets.Counts().MasterPitchers, 1);
    EXPECT_EQ(sets.Counts().Long, 1);
    EXPECT_EQ(sets.Counts().Short, 2);
  }
  EXPECT_EQ(Count(kMasterSet), 4);
  EXPECT_EQ(Count(kMasterSet, kSetPlayerFile2), 4);
  EXPECT_EQ(Count(kLongCareerSet), 1);
  EXPECT_EQ(Count(kShortCareerSet), 2);
  EXPECT_EQ(Count("-Debut-Pre-1900"), 2);
  EXPECT_EQ(Count("-Debut-1900s"), 1);
  EXPECT_EQ(Count("-Debut-2020s"), 1);
  EXPECT_EQ(Count("-Dominican Republic"), 1);
  EXPECT_EQ(Count("-USA"), 2);
  const store::RecordFile master(SliceSetFolder(kEdition, kMasterSet) / kSetPlayerFile, store::kPlayerRecordLength);
  const store::PlayerRecord third = master.Read<store::PlayerRecord>(3);
  // The number is the record's place in its set.
  EXPECT_EQ(third.PlayerId, 3);
  EXPECT_EQ(third.Team, 99);
  EXPECT_EQ(third.TeamMigrated, 251);
  const store::RecordFile usa(SliceSetFolder(kEdition, "-USA") / kSetPlayerFile, store::kPlayerRecordLength);
  // This is the fourth slice written but the second in its country's set, so it is number 2 here
  // and 4 in the master set.
  EXPECT_EQ(usa.Read<store::PlayerRecord>(2).PlayerId, 2);
  const store::RecordFile shortSet(SliceSetFolder(kEdition, kShortCareerSet) / kSetPlayerFile,
                                   store::kPlayerRecordLength);
  EXPECT_EQ(shortSet.Read<store::PlayerRecord>(2).PlayerId, 2);
}

// The first run leaves three records in each file and the second writes one. Records left over
// would make the count 3, and a second file not emptied would no longer match the first.
TEST_F(SliceSetWriterTest, ARunEmptiesBothFilesOfEverySetFirst) {
  {
    SliceSetWriter sets(kEdition);
    for (int i = 0; i < 3; ++i) sets.Write(Slice(500, 0), {}, {}, 1950, "USA");
  }
  {
    SliceSetWriter sets(kEdition);
    sets.Write(Slice(500, 0), {}, {}, 1950, "USA");
  }
  for (const char* suffix : {kMasterSet, "-Debut-1950s", "-USA"}) {
    EXPECT_EQ(Count(suffix), 1) << suffix;
    EXPECT_EQ(Count(suffix, kSetPlayerFile2), 1) << suffix;
  }
}

// The result lists old positions counted from 0. The two 1950 slices keep their order, 0 before 3,
// and the seasons 3000 and 0 go last in the order they were met, not by their value.
TEST(SliceResortTest, SeasonOrderIsStableAndKeepsOddSeasonsAtTheEnd) {
  std::vector<store::PlayerRecord> players = {Slice(1, 0, 1950), Slice(2, 0, 3000), Slice(3, 0, 1920),
                                              Slice(4, 0, 1950), Slice(5, 0, 0)};
  EXPECT_EQ(SeasonOrder(players), (std::vector<int>{2, 0, 3, 1, 4}));
}

class SliceResortFileTest : public SeasonToolTest {};

// At bats of 10 + i and weights of 100 + i mark which records belong together. After the sort the
// 1930 player comes first with 11 and 101, so a file moved without the other would break the
// match.
TEST_F(SliceResortFileTest, BothFilesMoveTogetherAndPlayersAreRenumbered) {
  const fs::path folder = SliceSetFolder(kEdition, "-Canada");
  fs::create_directories(folder);
  store::RecordFile players(folder / kSetPlayerFile, store::kPlayerRecordLength);
  store::RecordFile players2(folder / kSetPlayerFile2, store::kPlayerRecord2Length);
  const int seasons[] = {1990, 1930, 2999};
  for (int i = 0; i < 3; ++i) {
    store::PlayerRecord r = Slice(10 + i, 0, seasons[i]);
    r.PlayerId = static_cast<std::int16_t>(i + 1);
    players.Write(i + 1, r);
    store::PlayerRecord2 x;
    x.Weight = static_cast<std::int16_t>(100 + i);
    players2.Write(i + 1, x);
  }
  SortSliceSetsBySeason(kEdition);
  const int expectedAtBats[] = {11, 10, 12};
  for (int n = 1; n <= 3; ++n) {
    const store::PlayerRecord r = players.Read<store::PlayerRecord>(n);
    EXPECT_EQ(r.SeasonBatting.AB, expectedAtBats[n - 1]);
    // The numbers are given anew after the sort, since the old ones would still point to the
    // former places.
    EXPECT_EQ(r.PlayerId, n);
    EXPECT_EQ(players2.Read<store::PlayerRecord2>(n).Weight, 100 + expectedAtBats[n - 1] - 10);
  }
}

// The warning is the only text said; no closing message follows a refusal.
TEST_F(SliceResortFileTest, AnsweringNoLeavesTheSetsAlone) {
  talk_.Answers.push_back(false);
  HistoryPutPlayersBackInFolderByYearCommandClick(talk_);
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Text, "BE SURE TO CHANGE DIM on Data(),Data2(),pData()!");
}

}  // namespace
}  // namespace zephra::tools::data
