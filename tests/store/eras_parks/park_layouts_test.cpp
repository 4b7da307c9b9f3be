/*
 * Checks the table of park layouts and its use: LoadParkLayouts reads the layout file into
 * ParkLayouts() and derives the positions that older records lack, and ApplyParkLabelLayout finds
 * the layout whose picture name fits the current park and puts its labels into the park record.
 * The fixture points the program folder at the test's own folder, so a test that writes no layout
 * file runs without one. Most expected numbers come from the labels that NamedLayout hands out.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "game/state.h"
#include "store/eras_parks/park_layouts.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/files/raw_file.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

using test::ReadRaw;

class ParkLayoutsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().ProgramFolder = folder_.Path();
  }

  // Ends the file exactly after the given record, padding a short last slot to full length so that
  // it counts as whole. The resize also cuts off whatever follows, so records have to be written
  // in ascending order.
  void WriteLayout(long record, const ParkLayoutRecord& layout) {
    RecordFile(folder_ / kParkLayoutsFile, kParkLayoutRecordLength).Write(record, layout);
    fs::resize_file(folder_ / kParkLayoutsFile, static_cast<std::uintmax_t>(record) * kParkLayoutRecordLength);
  }
};

ParkLayoutRecord NamedLayout(const std::string& name) {
  ParkLayoutRecord layout;
  layout.PictureName.Set(name);
  // Each fielder gets a different position: lefts run from 11 to 99 and tops from 41 to 49. The
  // left of fielder 1, 11, also differs from the default of 10, which is how the picture test
  // tells a matched layout from the defaults.
  for (int i = 1; i <= 9; ++i) {
    layout.FielderLabelLeft[i] = static_cast<std::uint8_t>(11 * i);
    layout.FielderLabelTop[i] = static_cast<std::uint8_t>(40 + i);
  }
  layout.BatterLabelTop[1] = 60;
  layout.BatterLabelTop[2] = 62;
  layout.BatterLabelLeft[1] = 40;
  layout.BatterLabelLeft[2] = 55;
  return layout;
}

TEST_F(ParkLayoutsTest, RecordIsPackedAtItsOffsets) {
  EXPECT_EQ(PackedSize<ParkLayoutRecord>(), 183u);
  struct Case {
    const char* field;
    std::function<void(ParkLayoutRecord&)> set;
    std::size_t offset;
  };
  // Each case sets one field to 7 and expects that byte at the field's offset, counted from 0.
  // Checking the last element of an array also pins its length. DerivedPositions is indexed by the
  // byte offset itself, 159 to 168, whereas the label arrays start at 1.
  const Case cases[] = {
      {"fielder 1 left", [](ParkLayoutRecord& r) { r.FielderLabelLeft[1] = 7; }, 100},
      {"fielder 9 top", [](ParkLayoutRecord& r) { r.FielderLabelTop[9] = 7; }, 117},
      {"runner 1 left", [](ParkLayoutRecord& r) { r.RunnerLabelLeft[1] = 7; }, 118},
      {"batter top left-handed", [](ParkLayoutRecord& r) { r.BatterLabelTop[1] = 7; }, 124},
      {"batter left right-handed", [](ParkLayoutRecord& r) { r.BatterLabelLeft[2] = 7; }, 127},
      {"fence-bottom top 5", [](ParkLayoutRecord& r) { r.FenceBottomLabelTop[5] = 7; }, 147},
      {"fielder swap marker", [](ParkLayoutRecord& r) { r.FielderSwapMarker = 7; }, 157},
      {"derived marker", [](ParkLayoutRecord& r) { r.DerivedMarker = 7; }, 158},
      {"derived 159", [](ParkLayoutRecord& r) { r.DerivedPositions[159] = 7; }, 159},
      {"derived 168", [](ParkLayoutRecord& r) { r.DerivedPositions[168] = 7; }, 168},
      {"spot 171", [](ParkLayoutRecord& r) { r.SpotPositions[2] = 7; }, 171},
      {"option 175", [](ParkLayoutRecord& r) { r.LayoutOptions[3] = 7; }, 175},
      {"extra option", [](ParkLayoutRecord& r) { r.ExtraOption = 7; }, 177},
      {"on-deck marker", [](ParkLayoutRecord& r) { r.OnDeckMarker = 7; }, 178},
      {"on-deck left road", [](ParkLayoutRecord& r) { r.OnDeckLabelLeft[1] = 7; }, 179},
      {"on-deck top home", [](ParkLayoutRecord& r) { r.OnDeckLabelTop[2] = 7; }, 182},
  };
  for (const Case& c : cases) {
    ParkLayoutRecord probe;
    c.set(probe);
    EXPECT_EQ(EncodeRecord(probe)[c.offset], 7) << c.field;
  }
}

TEST_F(ParkLayoutsTest, APartialLastRecordCountsFromFiftyBytes) {
  struct Case {
    std::uint64_t length;
    int count;
  };
  // Slots are 1000 bytes long, and a remainder counts as one more layout once it reaches 50 bytes:
  // 1049 gives 1 and 1050 gives 2. The 5,000 slots of the last case are capped at the table's
  // 1000.
  for (const Case c : {Case{0, 0}, Case{49, 0}, Case{50, 1}, Case{1000, 1}, Case{1049, 1}, Case{1050, 2},
                       Case{2000, 2}, Case{5'000'000, 1000}}) {
    EXPECT_EQ(CountParkLayouts(c.length), c.count) << c.length;
  }
  WriteLayout(1, NamedLayout("one.jpg"));
  RecordFile(folder_ / kParkLayoutsFile, kParkLayoutRecordLength).Write(2, NamedLayout("two.jpg"));
  // Leaves 50 bytes of the second record. That is enough for the short picture name at its start,
  // but the fielder labels begin at byte 100 and so read as 0.
  fs::resize_file(folder_ / kParkLayoutsFile, 1050);
  LoadParkLayouts();
  EXPECT_EQ(ParkLayouts().ParkLayoutCount, 2);
  EXPECT_EQ(ParkLayouts().ParkLayoutTable[2].PictureName.Str(), "two.jpg");
  EXPECT_EQ(ParkLayouts().ParkLayoutTable[2].FielderLabelLeft[1], 0) << "the second record is read short";
}

TEST_F(ParkLayoutsTest, OlderLayoutsAreBroughtUpToDateInMemoryOnly) {
  WriteLayout(1, NamedLayout("one.jpg"));
  ParkLayoutRecord placed = NamedLayout("two.jpg");
  // This marker says that the on-deck labels are already placed, so the 9 below must survive the
  // load. The first layout has no marker and gets its labels derived.
  placed.OnDeckMarker = 211;
  placed.OnDeckLabelTop[1] = 9;
  placed.RunnerLabelLeft[3] = 2;
  placed.RunnerLabelLeft[1] = 31;
  WriteLayout(2, placed);
  const std::string before = ReadRaw(folder_ / kParkLayoutsFile);
  LoadParkLayouts();

  const ParkLayoutRecord& one = ParkLayouts().ParkLayoutTable[1];
  EXPECT_EQ(one.OnDeckLabelTop[1], 65);
  EXPECT_EQ(one.OnDeckLabelTop[2], 63);
  EXPECT_EQ(one.OnDeckLabelLeft[1], 37);
  EXPECT_EQ(one.OnDeckLabelLeft[2], 45);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(one.LayoutOptions[i], 2);
  EXPECT_EQ(one.ExtraOption, 2);
  // NamedLayout gives 47 and 45 as the tops of fielders 7 and 5; 139 / 3 is 46.33, rounded to 46.
  EXPECT_EQ(one.DerivedPositions[160], 46) << "(2 x 47 + 45) / 3";
  EXPECT_EQ(one.DerivedPositions[167], 22);
  EXPECT_EQ(one.DerivedPositions[168], 47);

  const ParkLayoutRecord& two = ParkLayouts().ParkLayoutTable[2];
  EXPECT_EQ(two.OnDeckLabelTop[1], 9) << "placed on-deck labels stay";
  EXPECT_EQ(two.DerivedPositions[165], 2) << "runner 3 left 2 gives 1, raised to 2";
  EXPECT_EQ(two.DerivedPositions[163], 66) << "(31 + 100) / 2 rounds half to even";
  EXPECT_TRUE(ReadRaw(folder_ / kParkLayoutsFile) == before) << "loading writes nothing";
}

TEST_F(ParkLayoutsTest, SlotsBeyondTheFileGetDerivedDefaults) {
  LoadParkLayouts();
  EXPECT_EQ(ParkLayouts().ParkLayoutCount, 0);
  // The first and last slots of the table stand for the rest.
  for (const int slot : {1, 1000}) {
    const ParkLayoutRecord& layout = ParkLayouts().ParkLayoutTable[slot];
    for (int offset = 159; offset <= 168; ++offset) {
      // Offset 163 follows the same rule as in the test above: a runner label of 0 gives (0 + 100)
      // / 2 = 50. Apart from 168, the other offsets end at the minimum of 2.
      const int expected = offset == 163 ? 50 : offset == 168 ? 5 : 2;
      EXPECT_EQ(layout.DerivedPositions[offset], expected) << slot << " " << offset;
    }
    EXPECT_EQ(layout.SpotPositions[1], 31);
    EXPECT_EQ(layout.SpotPositions[2], 0);
    EXPECT_EQ(layout.OnDeckMarker, 0) << "only loaded layouts get on-deck labels";
  }
  EXPECT_FALSE(fs::exists(folder_ / kParkLayoutsFile));
}

// Every game start looks the layouts up: an unchanged file is not read
// again, a rewritten or removed one is.
TEST_F(ParkLayoutsTest, TheFileIsReadAgainOnlyWhenItChanged) {
  WriteLayout(1, NamedLayout("one.jpg"));
  LoadParkLayouts();
  // Marks the table: a second read of the same file would overwrite it.
  ParkLayouts().ParkLayoutTable[1].FielderLabelLeft[1] = 99;
  LoadParkLayouts();
  EXPECT_EQ(ParkLayouts().ParkLayoutTable[1].FielderLabelLeft[1], 99);
  // The second record makes the file longer, so the change shows in its size as well as in its
  // write time. Reading it again replaces the 99 with the stored 11.
  WriteLayout(2, NamedLayout("two.jpg"));
  LoadParkLayouts();
  EXPECT_EQ(ParkLayouts().ParkLayoutCount, 2);
  EXPECT_EQ(ParkLayouts().ParkLayoutTable[1].FielderLabelLeft[1], 11);
  fs::remove(folder_ / kParkLayoutsFile);
  LoadParkLayouts();
  EXPECT_EQ(ParkLayouts().ParkLayoutCount, 0);
}

TEST_F(ParkLayoutsTest, ThePictureOfAParkSelectsItsLayout) {
  WriteLayout(1, NamedLayout("Other.jpg"));
  WriteLayout(2, NamedLayout("Stadium.JPG"));
  // This layout and the one with the empty name are really in the file, so a plain comparison of
  // names would find them. The last two cases show that neither is ever chosen.
  WriteLayout(3, NamedLayout("sub/Path.jpg"));
  WriteLayout(4, NamedLayout(""));
  struct Case {
    const char* what;
    const char* parkPicture;
    bool gameInProgress;
    const char* gamePicture;
    int fielderOneLeft;
  };
  const Case cases[] = {
      {"name in other capitals", "stadium.jpg", false, "", 11},
      {"no layout: defaults", "Unknown.jpg", false, "", 10},
      {"a game uses its own picture", "Unknown.jpg", true, "STADIUM.jpg", 11},
      {"a path is no picture name", "sub/Path.jpg", false, "", 10},
      {"no picture matches no layout", "", false, "", 10},
  };
  for (const Case& c : cases) {
    Ballparks().CurrentPark = 77;
    ParkRecord& park = Parks(77);
    // Clears the labels of the previous case, which could otherwise pass for the result of this
    // one.
    park = ParkRecord{};
    EraPhoto(park, 0, ParkPhotoKind::Day).Set(c.parkPicture);
    game::Game().GameInProgress = c.gameInProgress;
    Ballparks().ParkImageFile = c.gamePicture;
    ApplyParkLabelLayout();
    EXPECT_EQ(park.FielderLabelLeft[1], c.fielderOneLeft) << c.what;
    // A matched layout brings its own runner label, which NamedLayout leaves at 0; without a match
    // the default is 65. The on-deck label below works the other way round, since only a loaded
    // layout has one.
    EXPECT_EQ(park.RunnerLabelLeft[3], c.fielderOneLeft == 11 ? 0 : 65) << c.what;
    EXPECT_EQ(park.OnDeckLabelTop[1], c.fielderOneLeft == 11 ? 65 : 0) << c.what;
    EXPECT_EQ(park.LayoutPositions[11], c.fielderOneLeft == 11 ? 31 : 0) << c.what;
  }
}

TEST_F(ParkLayoutsTest, AParkNumberOutsideTheTableLaysOutTheNeutralPark) {
  for (const int number : {0, -3, 1001}) {
    // Park 1 is cleared on each pass, so the 70 has to come from this call and not from the number
    // before.
    Parks(1) = ParkRecord{};
    Ballparks().CurrentPark = number;
    ApplyParkLabelLayout();
    EXPECT_EQ(Parks(1).FenceTopLabelLeft[5], 70) << number;
  }
}

}  // namespace
}  // namespace zephra::store
