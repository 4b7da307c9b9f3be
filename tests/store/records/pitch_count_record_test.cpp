/*
 * Checks that AddPitches sums a date's pitches in one byte, stopping at 255, and that PitchesOn
 * and EncodeRecord show the result.
 */
#include <gtest/gtest.h>

#include "store/records/players/pitch_count_record.h"
#include "store/records/record_codec.h"

namespace zephra::store {
namespace {

TEST(PitchCountRecordTest, PitchesAddUpAndStopAt255) {
  struct Case {
    int already;
    int added;
    int expected;
  };
  const Case cases[] = {{0, 0, 0}, {0, 120, 120}, {100, 155, 255}, {200, 100, 255}, {0, 300, 255}, {255, 1, 255}};
  for (const Case& c : cases) {
    PitchCountRecord r;
    AddPitches(r, 5, 20, c.already);
    AddPitches(r, 5, 20, c.added);
    EXPECT_EQ(PitchesOn(r, 5, 20), c.expected) << c.already << " + " << c.added;
  }
}

// The month varies fastest: July 4 is byte (4 - 1) * 12 + 6 = 42, and 31 * 12 gives the 372 bytes.
TEST(PitchCountRecordTest, EveryDateHasItsOwnByte) {
  PitchCountRecord r;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day) AddPitches(r, month, day, ((day - 1) * 12 + (month - 1)) % 256);
  const std::vector<std::uint8_t> bytes = EncodeRecord(r);
  for (std::size_t i = 0; i < 372; ++i) EXPECT_EQ(bytes[i], i % 256) << i;
}

TEST(PitchCountRecordTest, DatesOutsideTheTableChangeNothing) {
  struct Date {
    int month;
    int day;
  };
  // Month 13, day 1 would compute to byte 12, which is January 2, so month and day need separate
  // bounds.
  const Date dates[] = {{0, 1}, {13, 1}, {1, 0}, {1, 32}, {-1, -1}, {99, 99}};
  for (const Date& d : dates) {
    PitchCountRecord r;
    AddPitches(r, d.month, d.day, 80);
    EXPECT_EQ(EncodeRecord(r), EncodeRecord(PitchCountRecord{})) << d.month << "/" << d.day;
    EXPECT_EQ(PitchesOn(r, d.month, d.day), 0);
  }
}

}  // namespace
}  // namespace zephra::store
