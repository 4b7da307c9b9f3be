/*
 * Checks the layout of a news item, the way items are counted from the file's length, and the
 * round trip between the news file and the list in memory. Items sit in slots of 100 bytes, of
 * which the packed record fills 71. MakeItem gives items that differ by number, so a mix-up of
 * slots is visible.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "store/league/news.h"
#include "store/records/record_codec.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"
#include "support/files/raw_file.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

using test::ReadRaw;

NewsRecord MakeItem(int n) {
  NewsRecord item;
  item.Month = 7;
  item.Day = static_cast<std::uint8_t>(n);
  item.TeamNumber = 12;
  item.PlayerNumber = static_cast<std::int16_t>(1000 + n);
  item.Kind.Set("P");
  // The carriage return inside the text has to survive storing and loading.
  item.Text.Set("Three home runs\rin one game");
  item.BoxFileName.Set("G0712-" + std::to_string(n));
  return item;
}

TEST(NewsRecordTest, ItemIsPackedAtItsOffsets) {
  EXPECT_EQ(PackedSize<NewsRecord>(), 71u);
  const std::vector<std::uint8_t> bytes = EncodeRecord(MakeItem(2));
  EXPECT_EQ(bytes[1], 2);
  // The player number is stored low byte first: 1002 is 0xEA followed by 0x03.
  EXPECT_EQ(bytes[3] | (bytes[4] << 8), 1002);
  EXPECT_EQ(bytes[5], 'P');
  EXPECT_EQ(bytes[6], 'T');
  EXPECT_EQ(std::string(bytes.begin() + 56, bytes.begin() + 64), "G0712-2 ");
}

TEST(NewsRecordTest, ALastItemCountsFromTenBytes) {
  struct Case {
    std::uint64_t length;
    int count;
  };
  // A remainder of 10 bytes or more counts as an item: 209 is two slots and 9 bytes, giving 2,
  // while 210 gives 3.
  for (const Case c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{100, 1}, Case{209, 2}, Case{210, 3}, Case{250, 3}}) {
    EXPECT_EQ(CountNewsItems(c.length), c.count) << c.length;
  }
}

class NewsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().LeagueFolder = folder_.Path();
  }
};

TEST_F(NewsTest, ItemsLoadAndWriteBackByteForByte) {
  for (int n = 1; n <= 3; ++n) WriteNewsItem(n, MakeItem(n));
  const std::string written = ReadRaw(folder_ / kNewsFile);
  EXPECT_EQ(written.size(), 300u) << "the last item's 71 bytes fill their slot";
  LoadNews();
  ASSERT_EQ(LeagueNews().NewsCount, 3);
  EXPECT_EQ(LeagueNews().News[2].PlayerNumber, 1003);
  EXPECT_EQ(LeagueNews().News[2].BoxFileName.Str(), "G0712-3");
  // Items are numbered from 1 in the file and from 0 in the list.
  for (int n = 1; n <= 3; ++n) WriteNewsItem(n, LeagueNews().News[static_cast<std::size_t>(n - 1)]);
  EXPECT_EQ(ReadRaw(folder_ / kNewsFile), written);
}

TEST_F(NewsTest, AShortLastItemCountsAndReadsAsFarAsItGoes) {
  WriteNewsItem(1, MakeItem(1));
  WriteNewsItem(2, MakeItem(2));
  WriteNewsItem(3, MakeItem(3));
  // Item 3 starts at byte 200. Its text ends before byte 250, but its box file name starts at 256,
  // so only the name is lost.
  fs::resize_file(folder_ / kNewsFile, 250);
  LoadNews();
  ASSERT_EQ(LeagueNews().NewsCount, 3);
  EXPECT_EQ(LeagueNews().News[2].PlayerNumber, 1003);
  EXPECT_EQ(LeagueNews().News[2].Text.Str(), "Three home runs\rin one game");
  EXPECT_EQ(LeagueNews().News[2].BoxFileName.Str(), "") << "past the end of the file";
}

TEST_F(NewsTest, AMissingFileHasNoItemsAndIsNotCreated) {
  // Stale items from an earlier league must be dropped, not kept because there was nothing to
  // read.
  LeagueNews().News.assign(4, MakeItem(1));
  LeagueNews().NewsCount = 4;
  LoadNews();
  EXPECT_EQ(LeagueNews().NewsCount, 0);
  EXPECT_TRUE(LeagueNews().News.empty());
  EXPECT_FALSE(fs::exists(folder_ / kNewsFile));
}

}  // namespace
}  // namespace zephra::store
