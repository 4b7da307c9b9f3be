/*
 * Checks how text typed into the park and era editors becomes stored numbers, and how park
 * pictures are tied to layouts. Values are rounded, and then either clamped or refused depending
 * on the box; a refused value leaves the record as it was. Park and era edits work on a record
 * passed in, while the layout tests use the shared layout table and its count.
 */
#include <gtest/gtest.h>

#include "store/eras_parks/default_park_layout.h"
#include "store/eras_parks/park_layouts.h"
#include "store/records/league/era_record.h"
#include "store/records/league/park_record.h"
#include "support/fixtures/store_test.h"
#include "teams/parks/era_edits.h"
#include "teams/parks/park_edits.h"
#include "teams/parks/park_layout_edits.h"

// The park, layout and era editors' rules, without their windows.
namespace zephra::teams {
namespace {

// The number is held to -75 through 150 and rounded with halves to even before 100 is added, so
// results run from 25 to 250 and fit a byte. For example 12.5 gives 12 and 112, while 13.5 gives
// 14 and 114. Text without a number counts as 0, and trailing letters are ignored.
TEST(ParkEditsTest, AFactorIsStoredAsOneHundredPlusItsValueWithinItsRange) {
  struct Case {
    const char* typed;
    int stored;
  };
  const Case cases[] = {{"0", 100}, {"-90", 25}, {"-75", 25}, {"-74.6", 25}, {"-74.4", 26}, {"149.4", 249},
                        {"149.5", 250}, {"150", 250}, {"200", 250}, {"12.5", 112}, {"13.5", 114}, {"", 100},
                        {"-", 100}, {"7abc", 107}};
  for (const Case& c : cases) EXPECT_EQ(FactorByte(c.typed), c.stored) << c.typed;
}

// Unlike the factors, a value outside its range is refused rather than moved to the limit: a
// distance of 600 is stored and 650 is not.
TEST(ParkEditsTest, BoxesStoreOnlyTheirRangeRounded) {
  struct Case {
    ParkBox box;
    int index;
    const char* typed;
    bool stored;
  };
  const Case cases[] = {{ParkBox::Distance, 3, "650", false}, {ParkBox::Distance, 3, "99", false},
                        {ParkBox::Distance, 3, "600", true},  {ParkBox::Height, 1, "1", false},
                        {ParkBox::Height, 1, "60", true},     {ParkBox::Capacity, 0, "200001", false},
                        {ParkBox::FirstYear, 0, "2101", false}, {ParkBox::LastYear, 0, "2100", true},
                        {ParkBox::Temperature, 5, "29", false}, {ParkBox::Temperature, 5, "120", true}};
  for (const Case& c : cases) {
    store::ParkRecord park;
    EXPECT_EQ(StoreParkBox(park, c.box, c.index, c.typed), c.stored) << c.typed;
  }
  store::ParkRecord park;
  StoreParkBox(park, ParkBox::Distance, 2, "376.5");
  EXPECT_EQ(park.WallDistances[2], 376) << "a half to the even neighbour";
  // The same rule rounds up here, because 78 is the even neighbour of 77.5.
  StoreParkBox(park, ParkBox::Temperature, 10, "77.5");
  EXPECT_EQ(park.MonthTemperatures[10], 78);
}

// Classes count from 1 and list rows from 0, so foul class 5 is row 4. Wind 7 and precipitation 0
// have no row and show row 3, while surface and roof fall back to row 0. The call can write to the
// park, as the roof shows.
TEST(ParkEditsTest, ListsShowTheirClassAndAverageForAnythingElse) {
  store::ParkRecord park;
  park.FoulTerritory = 5;
  park.WindClass = 7;
  park.PrecipitationClass = 0;
  park.Surface = 9;
  park.Roof = 3;
  const ParkListEntries entries = ShownListEntries(park);
  EXPECT_EQ(entries.Foul, 4);
  EXPECT_EQ(entries.Wind, 3);
  EXPECT_EQ(entries.Precipitation, 3);
  EXPECT_EQ(entries.Surface, 0);
  EXPECT_EQ(entries.Roof, 0);
  EXPECT_EQ(park.Roof, 0) << "a roof past the list is made open";
}

// Photo years from 0 to 9999 are accepted. A missing last year takes the first year, and 1876 when
// that is missing too.
TEST(ParkEditsTest, PhotoEraYearsAndSeasonsSettle) {
  EXPECT_EQ(PhotoEraYear("9999"), 9999);
  EXPECT_EQ(PhotoEraYear("10000"), std::nullopt);
  EXPECT_EQ(PhotoEraYear("-1"), std::nullopt);
  store::ParkRecord park;
  park.FirstYear = 1990;
  park.LastYear = 0;
  SettleParkSeasons(park);
  EXPECT_EQ(park.LastYear, 1990);
  park.FirstYear = 0;
  park.LastYear = 0;
  SettleParkSeasons(park);
  EXPECT_EQ(park.LastYear, 1876);
}

// Doubles, triples and home runs together may not exceed the hits. With 250 hits, 45 doubles and 5
// triples, 200 home runs just fit and 201 do not. Once 200 are stored, 46 doubles would make 251
// and are refused as well.
TEST(EraEditsTest, BoxesStoreAsTheyShowAndRefuseOutsideTheirLimits) {
  store::EraRecord era;
  era.HitsRate = 250;
  era.DoublesRate = 45;
  era.TriplesRate = 5;
  era.HomeRunRate = 20;
  EXPECT_EQ(EditEraBox(era, 3, "201"), EraEdit::PastHits);
  EXPECT_EQ(era.HomeRunRate, 20);
  EXPECT_EQ(EditEraBox(era, 3, "200"), EraEdit::Stored);
  EXPECT_EQ(era.HomeRunRate, 200);
  EXPECT_EQ(EditEraBox(era, 1, "46"), EraEdit::PastHits) << "the doubles count against the hits too";
  EXPECT_EQ(EditEraBox(era, 5, "450"), EraEdit::OutOfRange);
  EXPECT_EQ(EditEraBox(era, 5, "-0.1"), EraEdit::OutOfRange);
  EXPECT_EQ(era.StrikeoutRate, 0);
  EXPECT_EQ(EditEraBox(era, 12, "161.6"), EraEdit::Stored);
  EXPECT_EQ(era.SeasonGames, 162);
  EXPECT_EQ(EditEraBox(era, 14, " 3.455 "), EraEdit::Stored);
  EXPECT_DOUBLE_EQ(era.EarnedRunAverage, 3.46) << "the shown value, a half away from zero";
  EXPECT_EQ(EraBoxText(era, 14), "3.46");
  EXPECT_EQ(EraBoxText(era, 12), "162");
  EXPECT_EQ(EraBoxLabel(11), std::string("GIDP"));
  // The league name is padded to a fixed width, and the caption drops the padding.
  EXPECT_EQ(EraFrameCaption(2025, "National                      ", 1), "2025 - National (1)");
  era.LeagueAverage = 0.2555;
  era.LeagueOnBase = 0.32;
  era.LeagueSlugging = 0.4;
  // The last figure is the sum of on-base and slugging, .320 + .400.
  EXPECT_EQ(EraSummary(era), " Avg: .256  OB: .320  Slug: .400  OPS: .720 ");
}

class ParkLayoutEditsTest : public test::StoreTest {};

TEST_F(ParkLayoutEditsTest, APictureFindsItsLayoutIgnoringCapitalsOrStartsOneFromTheReference) {
  store::ParkLayoutTables& layouts = store::ParkLayouts();
  layouts.ParkLayoutCount = 3;
  layouts.ParkLayoutTable[1].PictureName.Set("Harbor.jpg");
  layouts.ParkLayoutTable[2].PictureName.Set("Other.jpg");
  layouts.ParkLayoutTable[3].PictureName.Set("HARBOR.JPG");
  // These two values mark layout 2, the reference, so that the copy made for a new picture can be
  // recognised.
  layouts.ParkLayoutTable[2].FielderLabelLeft[4] = 61;
  layouts.ParkLayoutTable[2].OnDeckLabelTop[2] = 88;
  store::LayoutChoice().DefaultLayoutPark = 2;
  EXPECT_EQ(FindParkLayout(" harbor.jpg "), 3) << "the last match";
  EXPECT_EQ(ParkLayoutOfPicture("other.JPG"), 2);
  // An unknown picture raises the count from 3 to 4 and takes the new last entry.
  EXPECT_EQ(ParkLayoutOfPicture("New.jpg"), 4);
  EXPECT_EQ(layouts.ParkLayoutCount, 4);
  EXPECT_EQ(layouts.ParkLayoutTable[4].FielderLabelLeft[4], 61);
  EXPECT_EQ(layouts.ParkLayoutTable[4].OnDeckLabelTop[2], 88);
  EXPECT_EQ(layouts.ParkLayoutTable[4].LayoutOptions[3], 2);
  // At 1000 layouts the table is full: a new picture gets no layout and the count stays.
  layouts.ParkLayoutCount = 1000;
  EXPECT_EQ(ParkLayoutOfPicture("Another.jpg"), std::nullopt);
  EXPECT_EQ(layouts.ParkLayoutCount, 1000);
}

// The percentage is edge * 100 / side, so 33 of 660 is 5. A negative edge gives 0, and so does a
// side of 0, which could not be divided by.
TEST(ParkLayoutDropTest, PercentagesAndTheDropPoint) {
  struct Case {
    int edge, side, percent;
  };
  const Case cases[] = {{-1, 660, 0}, {0, 660, 0}, {330, 660, 50}, {33, 660, 5}, {99, 660, 15}, {660, 660, 100},
                        {10, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(PercentOfPicture(c.edge, c.side), c.percent) << c.edge;
  EXPECT_EQ(DroppedLabelTop(6000, 75, false), 6000 - 75 + 400 - 10);
  EXPECT_EQ(DroppedLabelTop(6000, 75, true), 6000 - 75 + 400 - 100);
  // A drop at 0 does not get the 400 added in the cases above; the sum would otherwise be 390.
  EXPECT_EQ(DroppedLabelTop(0, 0, false), -10);
}

}  // namespace
}  // namespace zephra::teams
