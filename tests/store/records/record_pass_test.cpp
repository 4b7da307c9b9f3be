#include "store/records/record_pass.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/files/raw_file.h"
#include "support/files/temp_folder.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;
using test::ReadRaw;
using test::WriteRaw;

// A 3-byte record in 4-byte slots: the slot's last byte is never written.
struct Entry {
  std::uint8_t Kind = 0;
  std::int16_t Value = 0;
};

template <class Io>
void Fields(Io& io, Entry& r) {
  io(r.Kind, r.Value);
}

std::string Slot(char kind, char low, char high, char rest) { return std::string{kind, low, high, rest}; }

// Doubles the values of kind-1 records; others pass through untouched.
void DoubleKindOne(RecordPass& pass, int count) {
  Entry e;
  for (int n = 1; n <= count; ++n) {
    pass.Next(e);
    if (e.Kind == 1) e.Value = static_cast<std::int16_t>(e.Value * 2);
    pass.WriteBack(e);
  }
}

TEST(RecordPassTest, OnlyChangedRecordsAreWrittenAndSlotTailsStay) {
  test::TempFolder folder;
  const fs::path path = folder / "DATA";
  WriteRaw(path, Slot(1, 5, 0, 'a') + Slot(2, 7, 0, 'b') + Slot(1, 0, 0, 'c'));
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  {
    RecordPass pass(path, 4);
    EXPECT_EQ(pass.CountRecords(0.5), 3);
    DoubleKindOne(pass, 3);
  }
  EXPECT_EQ(ReadRaw(path), Slot(1, 10, 0, 'a') + Slot(2, 7, 0, 'b') + Slot(1, 0, 0, 'c'));

  // A pass that changes nothing leaves the file untouched.
  fs::last_write_time(path, old);
  {
    RecordPass pass(path, 4);
    Entry e;
    for (int n = 1; n <= 3; ++n) {
      pass.Next(e);
      EXPECT_FALSE(pass.WriteBack(e)) << n;
    }
  }
  EXPECT_EQ(fs::last_write_time(path), old);
}

TEST(RecordPassTest, RecordsTheFileDidNotHoldWholeAreWrittenOut) {
  test::TempFolder folder;
  const fs::path path = folder / "DATA";
  // The second record is cut after its first byte; a third and fourth are missing.
  WriteRaw(path, Slot(2, 1, 0, 'a') + std::string(1, '\0'));
  {
    RecordPass pass(path, 4);
    EXPECT_EQ(pass.CountRecords(0.9), 2);
    DoubleKindOne(pass, 4);
  }
  // The last record written fills its whole slot.
  EXPECT_EQ(ReadRaw(path), Slot(2, 1, 0, 'a') + Slot(0, 0, 0, 0) + Slot(0, 0, 0, 0) + std::string(4, '\0'));

  // A missing file is created with every record passed through.
  const fs::path missing = folder / "MISSING";
  {
    RecordPass pass(missing, 4);
    EXPECT_EQ(pass.CountRecords(0.5), 0);
    DoubleKindOne(pass, 2);
  }
  EXPECT_EQ(ReadRaw(missing).size(), 8u);
}

TEST(RecordPassTest, UpdateRecordWritesOnlyAChangeOrAMissingRecord) {
  test::TempFolder folder;
  const fs::path path = folder / "DATA";
  WriteRaw(path, Slot(1, 3, 0, 'a'));
  RecordFile file(path, 4);
  Entry e;
  const auto keep = [](Entry&) {};
  EXPECT_FALSE(UpdateRecord(file, 1, e, keep));
  EXPECT_EQ(e.Value, 3);
  EXPECT_TRUE(UpdateRecord(file, 1, e, [](Entry& r) { r.Value = 9; }));
  EXPECT_TRUE(UpdateRecord(file, 3, e, keep));
  EXPECT_EQ(ReadRaw(path), Slot(1, 9, 0, 'a') + std::string(4, '\0') + std::string(4, '\0'));
  EXPECT_FALSE(UpdateRecord(file, 3, e, keep));
}

}  // namespace
}  // namespace zephra::store
