/*
 * Writes known values through a record file, compares the raw file bytes with offsets worked out
 * by hand, and reads the record back. Each test fills a few fields of one record type and passes
 * it to ExpectStored with that type's file name, slot length and list of ByteCheck entries. The
 * chosen elements lie mostly away from the start of their tables, so a wrong element size or index
 * order moves them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "store/records/players/pitch_count_record.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/record_file.h"
#include "store/league/teams/team_numbers.h"
#include "support/fixtures/store_test.h"

// Known values written through the record files land at their offsets in
// the record's slot and read back unchanged.
namespace zephra::store {
namespace {

struct ByteCheck {
  const char* what;
  // Counted from the start of the record; ExpectStored adds the length of the slot before it.
  std::size_t offset;
  std::string bytes;
};

// Builds the string byte by byte, so zero bytes are kept; a string made from a literal would end
// at the first one.
std::string B(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

class PlayerRecordsValuesTest : public test::StoreTest {
 protected:
  // Writes the record as record 2 and checks the file's bytes, then reads it back.
  template <class T>
  void ExpectStored(const T& record, const char* fileName, std::size_t length,
                    const std::vector<ByteCheck>& checks) {
    RecordFile file(folder_ / fileName, length);
    // Records count from 1, so record 2 starts at length. Using the second slot also shows that
    // the slot length, not the packed size, sets the distance between records.
    file.Write(2, record);
    // The file is read through a second stream while the record file is still open, so Write must
    // already have handed its bytes over.
    std::ifstream in(folder_ / fileName, std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), {});
    // Record 2 fills its whole slot, zeros past its packed bytes.
    ASSERT_EQ(raw.size(), 2 * length);
    // Relies on the size check above, since substr throws when its start lies past the end of the
    // string.
    EXPECT_EQ(raw.substr(length + PackedSize<T>()), std::string(length - PackedSize<T>(), '\0'));
    for (const ByteCheck& c : checks) EXPECT_EQ(raw.substr(length + c.offset, c.bytes.size()), c.bytes) << c.what;
    // The records are compared by their encoded bytes, which covers all packed fields and leaves
    // out padding in memory.
    EXPECT_EQ(EncodeRecord(file.Read<T>(2)), EncodeRecord(record));
  }
};

TEST_F(PlayerRecordsValuesTest, PlayerRecord) {
  PlayerRecord r;
  r.LastName.Set("Ruthven");
  r.Bats.Set("S");
  r.Season = 1927;
  r.Batting(1, 1).HR = 7;
  r.Batting(2, 2).AB = 500;   // element 4
  // The first index varies fastest, three to a row: (3 - 1) + (2 - 1) * 3 = 5. With 17 bytes to an
  // element and RBI at 11, it lies at 64 + 85 + 11 = 160.
  r.Batting(3, 2).RBI = -2;   // element 5
  r.Against(1, 2).K = 300;    // element 3
  r.BattingExtra[3].GIDP = 4;
  r.Pitching[2].Outs = 600;
  r.Fielding(9, 1).GS = 12;   // element 8
  // Nine positions to a stat set give (3 - 1) * 9 + (2 - 1) = 19, and elements are 10 bytes long.
  r.Fielding(2, 3).PO = 1000; // catcher, stat set 3: element 19
  r.DepthRank(2, 1) = 1;
  // Positions start at 2 here, so (5, 2) is 3 + 9 = 12 bytes after (2, 1), at 995.
  r.DepthRank(5, 2) = 3;
  r.DepthRank(10, 2) = 7;
  r.SeasonBatting.H = 190;
  r.InningsAtPosition[9] = 1400;
  r.PhotoFile.Set("ruth.jpg");
  // 215 would fit one byte, but the check also expects the zero high byte of a two-byte number.
  r.Team = 215;
  r.VelocityMarker = 111;
  ExpectStored(r, kPlayerFile, kPlayerRecordLength,
               {
                   {"LastName", 0, "Ruthven        "},
                   {"Bats", 46, "S"},
                   {"Season", 49, B({0x87, 0x07})},
                   {"Batting(1,1).HR", 64 + 2, B({7})},
                   {"Batting(2,2).AB", 64 + 4 * 17, B({0xF4, 0x01})},
                   {"Batting(3,2).RBI", 64 + 5 * 17 + 11, B({0xFE, 0xFF})},
                   {"Against(1,2).K", 346 + 3 * 17 + 9, B({0x2C, 0x01})},
                   {"BattingExtra[3].GIDP", 260 + 2 * 12 + 8, B({4})},
                   {"Pitching[2].Outs", 516 + 26 + 19, B({0x58, 0x02})},
                   {"Fielding(9,1).GS", 636 + 8 * 10 + 9, B({12})},
                   {"Fielding(2,3).PO", 636 + 19 * 10 + 1, B({0xE8, 0x03})},
                   {"DepthRank(2,1)", 983, B({1})},
                   {"DepthRank(5,2)", 983 + 3 + 9, B({3})},
                   {"DepthRank(10,2)", 983 + 8 + 9, B({7})},
                   {"SeasonBatting.H", 932 + 5, B({190, 0})},
                   {"InningsAtPosition[9]", 1059 + 16, B({0x78, 0x05})},
                   {"PhotoFile", 1091, "ruth.jpg                      "},
                   {"Team", 1181, B({0xD7, 0x00})},
                   {"VelocityMarker", 1199, B({111})},
               });
}

TEST_F(PlayerRecordsValuesTest, ExtendedPlayerRecord) {
  PlayerRecord2 r;
  r.RecordStamp[1] = 123;
  r.Nickname.Set("Babe");
  r.AltReality.AltDurability = 8;
  r.DayNightAgainst[2].BB = 40;
  r.OpponentTablesOld.OppAB[80] = 600;
  r.OpponentTablesOld.OppHRAllowed[1] = 5;  // old table 27
  // One-byte entries, 80 to a table: this table starts at 2376 + 80 = 2456, and its entry 2 is one
  // byte further.
  r.OpponentTablesOld.OppER[2] = 9;         // old table 28
  r.BestGames[30].GameNumber = 1234;
  // Stored as an eight-byte double, low byte first, so 27.0 ends in 0x3B, 0x40.
  r.Field4202 = 27.0;
  r.PoorPlays(9, 3) = 2;
  r.Salary = 1000000;
  // The same indexes as PoorPlays above lead to element 5 here and 17 there, as the two tables
  // have different bounds.
  r.HomeRunsRobbed(9, 3) = 1;
  r.MultiHRGames[7] = 1;
  r.ConservativeBaseRunning = 1;
  ExpectStored(r, kPlayerFile2, kPlayerRecord2Length,
               {
                   {"RecordStamp[1]", 0, B({123, 0})},
                   {"Nickname", 2, "Babe                     "},
                   {"AltReality.AltDurability", 43 + 24, B({8})},
                   {"DayNightAgainst[2].BB", 102 + 17 + 7, B({40, 0})},
                   {"OppAB[80]", 216 + 79 * 2, B({0x58, 0x02})},
                   {"OppHRAllowed[1]", 2376, B({5})},
                   {"OppER[2]", 2456 + 1, B({9})},
                   {"BestGames[30].GameNumber", 3931 + 29 * 9 + 5, B({0xD2, 0x04})},
                   {"Field4202", 4202, B({0, 0, 0, 0, 0, 0, 0x3B, 0x40})},
                   {"PoorPlays(9,3)", 4225 + 17 * 2, B({2, 0})},
                   {"Salary", 4353, B({0x40, 0x42, 0x0F, 0x00})},
                   {"HomeRunsRobbed(9,3)", 4397 + 5, B({1})},
                   {"MultiHRGames[7]", 4597 + 5, B({1})},
                   {"ConservativeBaseRunning", 4613, B({1})},
               });
}

TEST_F(PlayerRecordsValuesTest, OpponentTablesRecord) {
  PlayerRecord3 r;
  r.TablesStamp = 91;
  // OpponentIndex brings team 215 down by 120 to entry 95 but leaves team 80 at 80, so both fit
  // tables of 120 entries.
  r.OppGames[OpponentIndex(215)] = 6;  // entry 95
  r.OppAB[OpponentIndex(80)] = 450;    // entry 80
  // The last entry of a two-byte table: 3601 + 119 * 2 = 3839.
  r.OppOuts[120] = 300;
  r.OppGS[1] = 4;
  r.Field4321.Set("kept");
  ExpectStored(r, kPlayerFile3, kPlayerRecord3Length,
               {
                   {"TablesStamp", 0, B({91})},
                   {"OppGames[95]", 1 + 94, B({6})},
                   {"OppAB[80]", 121 + 79 * 2, B({0xC2, 0x01})},
                   {"OppOuts[120]", 3601 + 119 * 2, B({0x2C, 0x01})},
                   {"OppGS[1]", 4201, B({4})},
                   {"Field4321", 4321, "kept "},
               });
}

TEST_F(PlayerRecordsValuesTest, PlayoffStatsRecord) {
  PlayoffStatsRecord r;
  r.PlayoffBatting[2].H = 12;
  r.PlayoffBattingExtra.R = 5;
  r.PlayoffAgainst[1].K = 9;
  r.PlayoffPitching.Sv = 2;
  // Element 9 is the ninth, so E is at 298 + 8 * 10 + 5 = 383.
  r.PlayoffFielding[9].E = 1;
  r.PlayoffCaughtStealingVsPitcher = 3;
  r.PlayoffOutsAtPosition[9] = 27;
  r.Field446[3] = 7;
  ExpectStored(r, kPlayoffStatsFile, kPlayoffStatsRecordLength,
               {
                   {"PlayoffBatting[2].H", 17 + 5, B({12, 0})},
                   {"PlayoffBattingExtra.R", 128 + 2, B({5})},
                   {"PlayoffAgainst[1].K", 170 + 9, B({9, 0})},
                   {"PlayoffPitching.Sv", 272 + 4, B({2})},
                   {"PlayoffFielding[9].E", 298 + 80 + 5, B({1})},
                   {"PlayoffCaughtStealingVsPitcher", 392, B({3, 0})},
                   {"PlayoffOutsAtPosition[9]", 425 + 16, B({27, 0})},
                   {"Field446[3]", 447, B({7})},
               });
}

TEST_F(PlayerRecordsValuesTest, PitchCountRecord) {
  PitchCountRecord r;
  AddPitches(r, 1, 1, 15);
  AddPitches(r, 7, 4, 110);
  // 300 does not fit a byte and is stored as 255.
  AddPitches(r, 12, 31, 300);
  // Lies at 372, directly behind the 31 * 12 date bytes.
  r.ClearedStamp = kPitchCountsClearedStamp;
  ExpectStored(r, kPitchCountFile, kPitchCountRecordLength,
               {
                   {"January 1", 0, B({15})},
                   {"July 4", (4 - 1) * 12 + (7 - 1), B({110})},
                   {"December 31", (31 - 1) * 12 + (12 - 1), B({255})},
                   {"ClearedStamp", 372, B({99})},
               });
}

}  // namespace
}  // namespace zephra::store
