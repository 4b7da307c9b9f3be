#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/stat.h>

#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/files/league_image.h"
#include "store/files/save_journal.h"
#include "store/records/record_file.h"
#include "support/files/temp_folder.h"
#include "support/recording/counted_writes.h"
#include "support/files/raw_file.h"

namespace zephra::store {
namespace {

struct Entry {
  FixedText<4> Code;
  std::int16_t Value = 0;
};

template <class Io>
void Fields(Io& io, Entry& r) {
  io(r.Code, r.Value);
}

Entry MakeEntry(const char* code, std::int16_t value) {
  Entry e;
  e.Code.Set(code);
  e.Value = value;
  return e;
}

using test::WriteRaw;

using test::ReadRaw;

TEST(RecordFileTest, RecordNLiesAtNMinusOneTimesLength) {
  test::TempFolder folder;
  RecordFile file(folder / "DATA", 10);
  file.Write(3, MakeEntry("ABC", 0x0102));
  const std::string bytes = ReadRaw(folder / "DATA");
  ASSERT_EQ(bytes.size(), 30u);  // slots 1 and 2 zero, record 3 at 20, 6 packed bytes, its slot's zeros
  EXPECT_EQ(bytes.substr(20, 4), "ABC ");
  EXPECT_EQ(bytes[24], 0x02);
  EXPECT_EQ(bytes[25], 0x01);
  EXPECT_EQ(bytes.substr(0, 20), std::string(20, '\0'));
  EXPECT_EQ(bytes.substr(26), std::string(4, '\0'));
}

TEST(RecordFileTest, WrittenRecordsReadBackByteForByte) {
  test::TempFolder folder;
  RecordFile file(folder / "DATA", 6);
  file.Write(1, MakeEntry("ONE", 1));
  file.Write(2, MakeEntry("TWO", -2));
  const std::string before = ReadRaw(folder / "DATA");

  RecordFile again(folder / "DATA", 6);
  Entry one = again.Read<Entry>(1);
  Entry two = again.Read<Entry>(2);
  EXPECT_EQ(one.Code.Str(), "ONE");
  EXPECT_EQ(two.Value, -2);
  again.Write(1, one);
  again.Write(2, two);
  EXPECT_EQ(ReadRaw(folder / "DATA"), before);
}

TEST(RecordFileTest, AShortRecordLeavesTheRestOfItsSlot) {
  test::TempFolder folder;
  WriteRaw(folder / "DATA", std::string(20, 'x'));
  RecordFile file(folder / "DATA", 10);
  file.Write(1, MakeEntry("AB", 0));
  const std::string bytes = ReadRaw(folder / "DATA");
  EXPECT_EQ(bytes.substr(0, 6), std::string("AB  \0\0", 6));
  EXPECT_EQ(bytes.substr(6), std::string(14, 'x'));
}

// A record written at or past the end of its file fills its whole slot,
// zeros past what the file holds, so the file stays a whole number of
// records: one by one or together, on the disk, through a league image and
// through one holding its writes until its scope ends. A short last slot
// left by an older save is whole once that record is saved again.
TEST(RecordFileTest, ARecordWrittenAtOrPastTheEndFillsItsSlot) {
  const Entry entry = MakeEntry("NEW", 0x0102);
  const std::string packed("NEW \x02\x01", 6);
  const std::string zeros4(4, '\0');
  struct Case {
    const char* name;
    std::string before;  // "" for a missing file
    std::function<void(RecordFile&)> write;
    std::string after;
  };
  const std::vector<Case> cases{
      {"past the end of a missing file", "", [&](RecordFile& f) { f.Write(2, entry); },
       std::string(10, '\0') + packed + zeros4},
      {"at the end of a whole file", std::string(10, 'a'), [&](RecordFile& f) { f.Write(2, entry); },
       std::string(10, 'a') + packed + zeros4},
      {"over a short last slot, whose bytes past the record stay", std::string(10, 'a') + std::string(8, 'b'),
       [&](RecordFile& f) { f.Write(2, entry); }, std::string(10, 'a') + packed + "bb" + std::string(2, '\0')},
      {"a short last slot saved again unchanged", std::string(10, 'a') + packed,
       [&](RecordFile& f) { f.WriteEachChanged<Entry>({{2, &entry}}); }, std::string(10, 'a') + packed + zeros4},
      {"several together, the last past the end", std::string(10, 'a'),
       [&](RecordFile& f) { f.WriteEach<Entry>({{1, &entry}, {3, &entry}}); },
       packed + std::string(4, 'a') + std::string(10, '\0') + packed + zeros4},
      {"a field into a slot past the end", std::string(10, 'a'),
       [](RecordFile& f) { f.WriteBytesAt(2, 2, std::vector<std::uint8_t>{'x', 'y'}); },
       std::string(10, 'a') + std::string(2, '\0') + "xy" + std::string(6, '\0')},
      {"inside the file nothing grows", std::string(20, 'a'), [&](RecordFile& f) { f.Write(1, entry); },
       packed + std::string(14, 'a')},
  };
  for (const char* layer : {"disk", "image", "image holding its writes"}) {
    for (const Case& c : cases) {
      test::TempFolder folder;
      if (!c.before.empty()) WriteRaw(folder / "DATA", c.before);
      {
        std::optional<LeagueImageScope> image;
        if (std::string_view(layer) == "image") image.emplace(LeagueImageScope::Writes::Through);
        if (std::string_view(layer) == "image holding its writes") image.emplace(LeagueImageScope::Writes::Held);
        RecordFile file(folder / "DATA", 10);
        c.write(file);
        EXPECT_EQ(file.ByteLength(), c.after.size()) << layer << ": " << c.name;
        EXPECT_EQ(file.ReadWhole(), std::vector<std::uint8_t>(c.after.begin(), c.after.end())) << layer << ": " << c.name;
      }
      EXPECT_EQ(ReadRaw(folder / "DATA"), c.after) << layer << ": " << c.name;
    }
  }
}

TEST(RecordFileTest, AMissingFileReadsAsZerosAndIsNotCreated) {
  test::TempFolder folder;
  RecordFile file(folder / "NOFILE", 6);
  EXPECT_FALSE(file.Exists());
  EXPECT_EQ(file.CountRecordsRounded(), 0);
  const Entry e = file.Read<Entry>(5);
  EXPECT_EQ(e.Code.Str(), "");
  EXPECT_EQ(e.Value, 0);
  std::vector<Entry> all;
  file.ReadAll(3, all);
  EXPECT_EQ(all.size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(folder / "NOFILE"));
}

TEST(RecordFileTest, ReadingPastTheEndGivesZeros) {
  test::TempFolder folder;
  WriteRaw(folder / "DATA", std::string("ABCD\x05", 5));  // one byte short of a record
  RecordFile file(folder / "DATA", 6);
  const Entry e = file.Read<Entry>(1);
  EXPECT_EQ(e.Code.Str(), "ABCD");
  EXPECT_EQ(e.Value, 5);  // the missing high byte reads as zero
  std::vector<Entry> all;
  file.ReadAll(2, all);
  EXPECT_EQ(all[0].Value, 5);
  EXPECT_EQ(all[1].Value, 0);
}

TEST(RecordFileTest, CountingRulesRoundAsTheyShould) {
  test::TempFolder folder;
  struct Case {
    std::size_t bytes;
    int rounded;
    int whole;
  };
  for (const Case c : {Case{0, 0, 0}, Case{599, 0, 0}, Case{600, 0, 0}, Case{601, 1, 0},
                       Case{1799, 1, 1}, Case{1800, 2, 1}, Case{3000, 2, 2}, Case{2400, 2, 2}}) {
    WriteRaw(folder / "BBPLAYER", std::string(c.bytes, ' '));
    RecordFile file(folder / "BBPLAYER", 1200);
    EXPECT_EQ(file.CountRecordsRounded(), c.rounded) << c.bytes;
    EXPECT_EQ(file.CountRecordsWhole(), c.whole) << c.bytes;
  }
}

TEST(RecordFileTest, RewriteAllReplacesTheFileAndKeepsSlotTails) {
  test::TempFolder folder;
  WriteRaw(folder / "DATA", std::string(30, 't'));
  RecordFile file(folder / "DATA", 10);
  const std::vector<Entry> entries{MakeEntry("A", 1), MakeEntry("B", 2)};
  file.RewriteAll<Entry>(entries);
  const std::string bytes = ReadRaw(folder / "DATA");
  ASSERT_EQ(bytes.size(), 20u);
  EXPECT_EQ(bytes.substr(6, 4), "tttt");
  EXPECT_EQ(bytes.substr(10, 4), "B   ");
  EXPECT_FALSE(std::filesystem::exists(folder / "DATA.zephra-save"));
}

TEST(RecordFileTest, AFailedWriteIsReported) {
  test::TempFolder folder;
  RecordFile inMissingFolder(folder / "no-such-folder" / "DATA", 6);
  EXPECT_THROW(inMissingFolder.Write(1, MakeEntry("A", 1)), FileError);
  EXPECT_THROW(inMissingFolder.RewriteAll<Entry>(std::vector<Entry>{MakeEntry("A", 1)}), FileError);
  RecordFile file(folder / "DATA", 6);
  EXPECT_THROW(file.Write(0, MakeEntry("A", 1)), FileError);
}

// Many records written through one handle leave the file exactly as the
// same records written one by one: the tails of the slots between them, the
// length of the file, a repeated number's later record.
TEST(RecordFileTest, RecordsWrittenTogetherLeaveTheFileAsWrittenOneByOne) {
  struct Case {
    const char* name;
    std::string before;      // the file's bytes; "" for a missing file
    std::vector<long> numbers;
  };
  // Slots of 10 bytes with 6 packed: every slot keeps a 4-byte tail.
  const std::string tails = std::string(10, 'a') + std::string(10, 'b') + std::string(10, 'c') + std::string(7, 'd');
  const std::vector<Case> cases{
      {"side by side", tails, {1, 2, 3}},
      {"out of order, one slot skipped", tails, {3, 1}},
      {"far apart in a missing file", "", {2, 900, 450}},
      {"past the end of a short last slot", tails, {4, 6}},
      {"the same number twice", tails, {2, 1, 2}},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    if (!c.before.empty()) {
      WriteRaw(folder / "ONE", c.before);
      WriteRaw(folder / "MANY", c.before);
    }
    RecordFile one(folder / "ONE", 10);
    std::vector<Entry> entries;
    for (long n : c.numbers) entries.push_back(MakeEntry("R", static_cast<std::int16_t>(n * 7 + entries.size())));
    std::vector<std::pair<long, const Entry*>> many;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      one.Write(c.numbers[i], entries[i]);
      many.emplace_back(c.numbers[i], &entries[i]);
    }
    RecordFile(folder / "MANY", 10).WriteEach(many);
    EXPECT_EQ(ReadRaw(folder / "MANY"), ReadRaw(folder / "ONE")) << c.name;
  }
}

// Writing only the changed records leaves the file as writing them all
// would, and records the file already holds cost no write.
TEST(RecordFileTest, OnlyChangedRecordsAreWrittenAgain) {
  test::TempFolder folder;
  std::vector<Entry> entries{MakeEntry("A", 1), MakeEntry("B", 2), MakeEntry("C", 3), Entry{}};
  // Each record as (number, entry).
  using Placed = std::vector<std::pair<long, std::size_t>>;
  const auto records = [&](const Placed& placed) {
    std::vector<std::pair<long, const Entry*>> list;
    for (const auto& [n, entry] : placed) list.emplace_back(n, &entries[entry]);
    return list;
  };
  RecordFile(folder / "ALL", 10).WriteEach(records({{1, 0}, {2, 1}, {3, 2}}));
  RecordFile(folder / "CHANGED", 10).WriteEach(records({{1, 0}, {2, 1}, {3, 2}}));
  struct Step {
    const char* what;
    std::int16_t second;  // the value of entry B
    Placed placed;
    std::optional<std::size_t> written;  // bytes handed to the disk, where it matters
  };
  const std::vector<Step> steps{
      {"nothing changed", 2, {{1, 0}, {2, 1}, {3, 2}}, 0},
      {"one record changed", 20, {{1, 0}, {2, 1}, {3, 2}}, 6},
      {"a record of zeros past the end still lengthens the file, by its whole slot", 20, {{5, 3}}, 10},
      {"the same number twice keeps the later record, here the one the file holds", 20, {{3, 0}, {3, 2}}, 0},
      {"the same number twice keeps the later record, here a new one", 20, {{3, 2}, {3, 0}}, 6},
  };
  for (const Step& step : steps) {
    entries[1].Value = step.second;
    RecordFile(folder / "ALL", 10).WriteEach(records(step.placed));
    const test::CountedWrites counted;
    RecordFile(folder / "CHANGED", 10).WriteEachChanged(records(step.placed));
    if (step.written) {
      EXPECT_EQ(counted.written, *step.written) << step.what;
    }
    EXPECT_EQ(ReadRaw(folder / "CHANGED"), ReadRaw(folder / "ALL")) << step.what;
  }
}

// Many records read together give what reading them one by one gives:
// zeros past the end of the file, for a missing file and for number 0;
// the same from the disk, from a league image's kept bytes and through a
// save's journal over the image.
TEST(RecordFileTest, RecordsReadTogetherAreThoseReadOneByOne) {
  test::TempFolder folder;
  std::string bytes;
  for (int n = 1; n <= 9; ++n) bytes += "R" + std::to_string(n) + "  " + std::string(1, static_cast<char>(n)) + '\x01' + "tail";
  bytes += "R10";  // a last record cut short
  WriteRaw(folder / "DATA", bytes);
  const std::vector<std::vector<long>> cases{{1, 2, 3}, {9, 1, 5}, {10, 11, 3}, {2, 2, 0, 1000}, {10, 10, 1}};
  for (const char* layer : {"disk", "image", "journal over the image"}) {
    std::optional<LeagueImageScope> image;
    std::optional<SaveJournal> journal;
    if (std::string_view(layer) != "disk") image.emplace();
    if (std::string_view(layer) == "journal over the image") journal.emplace();
    for (const char* name : {"DATA", "MISSING"}) {
      const RecordFile file(folder / name, 10);
      for (const std::vector<long>& numbers : cases) {
        std::vector<Entry> together(numbers.size());
        std::vector<std::pair<long, Entry*>> records;
        for (std::size_t i = 0; i < numbers.size(); ++i) records.emplace_back(numbers[i], &together[i]);
        file.ReadEach(records);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
          // Fourteen bytes reach into the next slot; zeros past the end.
          std::string expected(14, '\0');
          if (std::string_view(name) == "DATA" && numbers[i] >= 1) {
            const std::size_t at = static_cast<std::size_t>(numbers[i] - 1) * 10;
            if (at < bytes.size()) expected.replace(0, std::min<std::size_t>(14, bytes.size() - at), bytes, at, 14);
          }
          const std::vector<std::uint8_t> raw = file.ReadBytes(numbers[i], 14);
          EXPECT_EQ(std::string(raw.begin(), raw.end()), expected) << layer << " " << name << " record " << numbers[i];
          const Entry alone = file.Read<Entry>(numbers[i]);
          EXPECT_EQ(together[i].Code.Str(), alone.Code.Str()) << layer << " " << name << " record " << numbers[i];
          EXPECT_EQ(together[i].Value, alone.Value) << layer << " " << name << " record " << numbers[i];
        }
      }
    }
  }
}

TEST(RecordFileTest, AFailedWriteOfManyRecordsIsReported) {
  test::TempFolder folder;
  const Entry entry = MakeEntry("A", 1);
  RecordFile inMissingFolder(folder / "no-such-folder" / "DATA", 6);
  EXPECT_THROW(inMissingFolder.WriteEach<Entry>({{1, &entry}}), FileError);
  RecordFile file(folder / "DATA", 6);
  EXPECT_THROW(file.WriteEach<Entry>({{2, &entry}, {0, &entry}}), FileError);
  EXPECT_FALSE(std::filesystem::exists(folder / "DATA")) << "nothing is written when a number is wrong";
  file.WriteEach<Entry>({});
  EXPECT_FALSE(std::filesystem::exists(folder / "DATA")) << "no records create no file";
}

TEST(RecordFileTest, AFileSpelledInAnotherCaseIsFound) {
  test::TempFolder folder;
  WriteRaw(folder / "BBPlayer2", "xyz");
  RecordFile file(folder / "BBPLAYER2", 3);
  EXPECT_EQ(file.Path().filename(), "BBPlayer2");
  EXPECT_EQ(file.ByteLength(), 3u);
  RecordFile created(folder / "NEWFILE", 3);
  EXPECT_EQ(created.Path().filename(), "NEWFILE");
}

// The disk finds a name spelled in another case entry by entry; a folder
// of that name, or a name only nearly equal, is no match.
TEST(FileNamesTest, AFileSpelledInAnotherCaseIsFoundAmongManyOnDisk) {
  test::TempFolder folder;
  for (int n = 1; n <= 300; ++n) WriteRaw(folder / ("BOX" + std::to_string(n) + ".BOX"), "x");
  WriteRaw(folder / "box301.Box", "x");
  std::filesystem::create_directory(folder / "Box302.BOX");
  const struct {
    const char* name;
    const char* found;
  } cases[] = {{"BOX301.BOX", "box301.Box"}, {"Box7.box", "BOX7.BOX"}, {"BOX302.BOX", "BOX302.BOX"},
               {"BOX30.BOXX", "BOX30.BOXX"}, {"BOX303.BOX", "BOX303.BOX"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ResolveFileName(folder.Path(), c.name).filename(), c.found) << c.name;
    EXPECT_EQ(ResolveFilePath(folder / c.name), folder / c.found) << c.name;
  }
  // The disk tells a folder's folders apart from its files.
  EXPECT_EQ(Files().FolderNames(folder.Path()), std::vector<std::string>{"Box302.BOX"});
  EXPECT_EQ(Files().FolderNames(folder / "no-such-folder"), std::nullopt);
}

TEST(FileNamesTest, NamesFromDataBecomeOnePathComponent) {
  EXPECT_EQ(CleanFileName("St. Louis"), "St. Louis");
  EXPECT_EQ(CleanFileName("../etc/passwd"), ".. etc passwd");
  EXPECT_EQ(CleanFileName("a\\b:c"), "a b c");
  EXPECT_EQ(CleanFileName(".."), "");
  EXPECT_TRUE(IsPlainFileName("logo.png"));
  EXPECT_FALSE(IsPlainFileName("../logo.png"));
  EXPECT_FALSE(IsPlainFileName("a\\b"));
  EXPECT_FALSE(IsPlainFileName(".."));
  EXPECT_FALSE(IsPlainFileName(""));
}

}  // namespace
}  // namespace zephra::store
