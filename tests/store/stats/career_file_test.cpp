/*
 * Checks how careers are read from a file of fixed-length slots and how they are then matched to a
 * list of players. The reading test encodes records with EncodeRecord and writes the bytes raw, so
 * ReadCareerFile works on a real file. The matching tests skip the file and hand their careers
 * straight to MatchCareerTotals. Its result is read back through CareerTotals(), a shared table in
 * which the players of the list are numbered from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/records/record_codec.h"
#include "store/stats/careers/career_file.h"
#include "store/stats/careers/career_records.h"
#include "support/files/raw_file.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

class CareerFileTest : public test::StoreTest {
 protected:
  // The two marks are those of the present layout, so a career built here is copied unchanged
  // unless a test clears them.
  static CareerRecord Career(const char* first, const char* last, int born, const char* bats, const char* throws) {
    CareerRecord c;
    c.FirstName = first;
    c.LastName = last;
    c.BirthYear = static_cast<std::int16_t>(born);
    c.Bats = bats;
    c.Throws = throws;
    c.RecordMark = 222;
    c.LayoutMark = 77;
    return c;
  }
  // hands must hold two letters, the batting hand first and the throwing hand second.
  static PlayerRecord Player(const char* first, const char* last, int season, int age, const char* hands) {
    PlayerRecord p;
    p.FirstName = first;
    p.LastName = last;
    p.Season = static_cast<std::int16_t>(season);
    p.Age = static_cast<std::uint8_t>(age);
    p.Bats = std::string(1, hands[0]);
    p.Throws = std::string(1, hands[1]);
    return p;
  }
};

TEST_F(CareerFileTest, ReadsEachCareerFromItsSlot) {
  std::string bytes;
  for (int k = 1; k <= 3; ++k) {
    CareerRecord c = Career("Al", "Smith", 1950 + k, "R", "R");
    // Birth years 1951 to 1953 and home runs 100 to 300 differ from slot to slot, so a wrong slot
    // offset shows in the checks.
    c.HomeRuns = static_cast<std::int16_t>(100 * k);
    const std::vector<std::uint8_t> packed = EncodeRecord(c);
    std::string slot(packed.begin(), packed.end());
    // The last slot ends with its record, as a file cut short after it.
    if (k < 3) slot.resize(kCareerRecordLength, '\0');
    bytes += slot;
  }
  test::WriteRaw(folder_ / "Career-Main", bytes);
  const std::vector<CareerRecord> careers = ReadCareerFile(folder_ / "Career-Main");
  ASSERT_EQ(careers.size(), 3u);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(careers[static_cast<std::size_t>(k - 1)].BirthYear, 1950 + k);
    EXPECT_EQ(careers[static_cast<std::size_t>(k - 1)].HomeRuns, 100 * k);
  }
  // A file that does not exist gives an empty list.
  EXPECT_TRUE(ReadCareerFile(folder_ / "Career-None").empty());
}

// The birth year sought is season less age. Al Smith gives 2025 - 35 = 1990, and the career of
// 1992 is still close enough; Bo Jones gives 2020 - 35 = 1985, where 1982 is too far off and 1986
// is accepted.
TEST_F(CareerFileTest, EachPlayerGetsTheFirstCareerOfHisNameHandsAndBirthYear) {
  std::vector<CareerRecord> careers = {
      Career("Al", "Smith", 1990, "R", "R"),  // 0: a playoff career
      Career("AL", "SMITH ", 1992, "R", "R"),  // 1: his, names in any case
      Career("Al", "Smith", 1990, "R", "R"),  // 2: his too, but later
      Career("Bo", "Jones", 1982, "L", "L"),  // 3: born 3 years apart
      Career("Bo", "Jones", 1985, "R", "L"),  // 4: bats right
      Career("Bo", "Jones", 1985, "L", "L"),  // 5: another club's code
      Career("Bo", "Jones", 1986, "L", "L"),  // 6: a code without its check byte counts as none
      Career("Cy", "Old", 1870, "R", "R"),    // 7: too early
  };
  careers[0].PlayoffMark = 251;
  careers[5].CheckByte = 99;
  careers[5].TeamCode = "NYY";
  careers[6].TeamCode = "NYY";
  // Hits carries the index of each career, which tells apart records that are otherwise alike,
  // such as 0 and 2.
  for (std::size_t i = 0; i < careers.size(); ++i) careers[i].Hits = static_cast<std::int32_t>(i);
  const std::vector<PlayerRecord> players = {
      Player("Al", "Smith", 2025, 35, "RR"), Player("Bo", "Jones", 2020, 35, "LL"),
      Player("Cy", "Old", 1900, 30, "RR"), Player("Di", "New", 2025, 25, "RR")};
  MatchCareerTotals(players, careers);
  const std::vector<CareerRecord>& totals = CareerTotals();
  // Four players and the unused entry 0.
  ASSERT_EQ(totals.size(), 5u);
  EXPECT_EQ(totals[1].Hits, 1);
  EXPECT_EQ(totals[1].BirthYear, 1992);
  EXPECT_EQ(totals[2].Hits, 6);
  EXPECT_TRUE(totals[3].LastName.Str().empty());
  EXPECT_TRUE(totals[4].LastName.Str().empty());
}

TEST_F(CareerFileTest, ACareerOfTheOlderLayoutIsTidiedWhenCopied) {
  CareerRecord old = Career("Al", "Smith", 1990, "R", "R");
  // Without the two marks the record is taken for the older layout, which makes the copy drop some
  // counters.
  old.RecordMark = 0;
  old.LayoutMark = 0;
  old.BattersFaced = 5;
  old.IntentionalWalks = 4;
  old.PoorPlays[1] = 3;
  old.PoorPlays[3] = 4;
  old.FieldOuts[2] = 9;
  old.ReachedOnInterference = 2;
  old.Seasons[1875] = 1;
  old.Seasons[2015] = 600;
  old.Hits = 1500;
  const std::vector<PlayerRecord> players = {Player("Al", "Smith", 2025, 35, "RR")};
  MatchCareerTotals(players, std::vector<CareerRecord>{old});
  const CareerRecord& tidy = CareerTotals()[1];
  EXPECT_EQ(tidy.RecordMark, 222);
  EXPECT_EQ(tidy.LayoutMark, 77);
  EXPECT_EQ(tidy.BattersFaced, 0);
  EXPECT_EQ(tidy.IntentionalWalks, 0);
  EXPECT_EQ(tidy.PoorPlays[1], 0);
  EXPECT_EQ(tidy.PoorPlays[3], 4);
  EXPECT_EQ(tidy.FieldOuts[2], 0);
  EXPECT_EQ(tidy.ReachedOnInterference, 0);
  // Seasons is indexed by the year itself; the early entry survives the tidying and the one for
  // 2015 is emptied.
  EXPECT_EQ(tidy.Seasons[1875], 1);
  EXPECT_EQ(tidy.Seasons[2015], 0);
  EXPECT_EQ(tidy.Hits, 1500);

  // A career of the present layout is copied as it is.
  old.RecordMark = 222;
  old.LayoutMark = 77;
  MatchCareerTotals(players, std::vector<CareerRecord>{old});
  // Comparing the encoded bytes covers the whole stored record, including the counters that the
  // first half of the test saw emptied. The table is asked for again because the second match may
  // have replaced what tidy refers to.
  EXPECT_EQ(EncodeRecord(CareerTotals()[1]), EncodeRecord(old));
}

}  // namespace
}  // namespace zephra::store
