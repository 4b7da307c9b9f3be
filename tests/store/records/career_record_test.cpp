/*
 * Pins the byte layout of CareerRecord: its packed size, the offsets of chosen fields, and a
 * decode and encode that must return every byte. Any change to the order or width of the fields
 * that moves one of the listed offsets fails here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "store/records/players/career_record.h"
#include "store/records/record_codec.h"
#include "support/files/field_offsets.h"

namespace zephra::store {
namespace {

using test::FieldAt;

TEST(CareerRecordTest, PacksIntoItsSlotAtTheFileOffsets) {
  EXPECT_EQ(PackedSize<CareerRecord>(), 1041u);
  // The packed record may be shorter than its slot in the file but never longer, or it would run
  // into the next record.
  EXPECT_LE(PackedSize<CareerRecord>(), static_cast<std::size_t>(kCareerRecordLength));
  CareerRecord r;
  const test::FieldOffsets offsets = test::OffsetsOf(r);
  // Seasons is indexed by year: 1870 to 2100 is 230 entries of two bytes, so 378 + 460 = 838.
  const std::vector<FieldAt> rows = {
      {"LastName", &r.LastName, 15},        {"BirthYear", &r.BirthYear, 45},
      {"Bats", &r.Bats, 47},                {"AtBats", &r.AtBats, 53},
      {"Doubles", &r.Doubles, 61},          {"HomeRuns", &r.HomeRuns, 65},
      {"RunsBattedIn", &r.RunsBattedIn, 79}, {"GroundedIntoDoublePlays", &r.GroundedIntoDoublePlays, 95},
      {"PitchingGames", &r.PitchingGames, 97}, {"Outs", &r.Outs, 105},
      {"Wins", &r.Wins, 109},               {"Saves", &r.Saves, 113},
      {"EarnedRuns", &r.EarnedRuns, 153},   {"IntentionalWalksAllowed", &r.IntentionalWalksAllowed, 159},
      {"FieldingGames(1)", &r.FieldingGames[1], 161}, {"FieldingStarts(9)", &r.FieldingStarts[9], 303},
      {"PassedBalls", &r.PassedBalls, 305}, {"CheckByte", &r.CheckByte, 307},
      {"TeamCode", &r.TeamCode, 308},       {"PlayoffMark", &r.PlayoffMark, 311},
      {"RecordMark", &r.RecordMark, 312},   {"BattersFaced", &r.BattersFaced, 313},
      {"PoorPlays(1)", &r.PoorPlays[1], 323}, {"FieldOuts(1)", &r.FieldOuts[1], 341},
      {"LayoutMark", &r.LayoutMark, 377},   {"Seasons(1870)", &r.Seasons[1870], 378},
      {"Seasons(2100)", &r.Seasons[2100], 838}, {"ReachedOnInterference", &r.ReachedOnInterference, 840},
  };
  // Fields are looked up by address, so the rows must point into the same r that the offsets were
  // taken from.
  for (const FieldAt& row : rows) EXPECT_EQ(offsets.Of(row.field), row.offset) << row.name;
}

TEST(CareerRecordTest, BytesReadBackUnchanged) {
  std::vector<std::uint8_t> bytes(1041);
  // Any 256 neighbouring bytes all differ, because 7 is odd, so a swapped or shifted field changes
  // the result.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  CareerRecord r;
  DecodeRecord(bytes.data(), bytes.size(), r);
  // Comparing the vectors checks the length of 1041 too.
  EXPECT_EQ(EncodeRecord(r), bytes);
}

}  // namespace
}  // namespace zephra::store
