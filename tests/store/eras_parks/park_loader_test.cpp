/*
 * Checks how the 1000 parks travel between two files, stock and user, and the table behind
 * Parks(). LoadParks reads both files, empties slots that hold no park, completes missing values,
 * writes such repairs back and builds the sorted pick list, while SavePark writes changes made in
 * memory. The fixture writes two full files of settled parks. Tests replace single records, load,
 * and then compare the table with what is on disk. SelectParkConfiguration, tested last, works on
 * the table alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "store/eras_parks/default_park_layout.h"
#include "store/eras_parks/park_loader.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "support/files/raw_file.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

using test::ReadRaw;

// A settled park: every one-time marker set, neutral factors, full walls.
ParkRecord MakePark(const std::string& name, const std::string& city, std::int16_t first, std::int16_t last) {
  ParkRecord park;
  park.ParkName.Set(name);
  park.ParkCity.Set(city);
  park.FirstYear = first;
  park.LastYear = last;
  // A record without one of these markers may be changed by the load. The test of the photo eras
  // clears EraPhotoMarker for just that purpose.
  park.ParkNameMarker = 123;
  park.PhotoDefaultMarker = 99;
  park.PhotoCopyMarker = 222;
  park.EraPhotoMarker = 77;
  park.DayPhoto.Set(name + ".jpg");
  park.NightPhoto = park.DayPhoto;
  park.AlternatePhoto = park.DayPhoto;
  for (auto& photo : park.EraPhotos) photo = park.DayPhoto;
  for (auto* table : {&park.HitFactors, &park.DoubleFactors, &park.TripleFactors, &park.HomeRunFactors}) {
    for (auto& f : *table) f = 100;
  }
  for (auto& f : park.InfieldErrorFactors) f = 100;
  // Temperatures run from 53 in March to 60 in October. They have to differ, because a park with
  // one temperature all season is taken as covered and gets Roof 1.
  for (int m = 3; m <= 10; ++m) park.MonthTemperatures[m] = static_cast<std::uint8_t>(50 + m);
  // A distance or height of 0 counts as missing and would be filled in from a neighbouring field.
  for (int f = 1; f <= 5; ++f) {
    park.WallDistances[f] = 350;
    park.WallHeights[f] = 10;
  }
  return park;
}

class ParkLoaderTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().ProgramFolder = folder_.Path();
    // Stock parks as shipped: the neutral park and empty slots; a user file
    // long enough to be taken as it is.
    std::vector<ParkRecord> stock(500, MakePark("No Name", "Anycity", 2020, 2020));
    stock[0] = MakePark("Neutral Park", "Anycity", 1876, 2050);
    RecordFile(folder_ / kParksFile, kParkRecordLength).RewriteAll<ParkRecord>(stock);
    std::vector<ParkRecord> user(500, MakePark("No Name", "Anycity", 2020, 2020));
    // User record 500 is park 700. It is the only named park in the user file, so it turns up in
    // the pick list of each test that leaves it alone.
    user[499] = MakePark("Spare", "Town", 1990, 1999);
    RecordFile(folder_ / kUserParksFile, kParkRecordLength).RewriteAll<ParkRecord>(user);
  }

  // Takes a park number and finds file and record through ParkFileRecordOf, so tests can speak of
  // parks by number. ReadPark below takes the file and its record instead: park 205 is record 5 of
  // the user file.
  void WritePark(int number, const ParkRecord& park) {
    const ParkFileRecord where = ParkFileRecordOf(number);
    RecordFile(folder_ / (where.UserFile ? kUserParksFile : kParksFile), kParkRecordLength).Write(where.Record, park);
  }

  ParkRecord ReadPark(const char* file, long record) {
    return RecordFile(folder_ / file, kParkRecordLength).Read<ParkRecord>(record);
  }
};

TEST_F(ParkLoaderTest, RecordIsPackedAtItsOffsets) {
  EXPECT_EQ(PackedSize<ParkRecord>(), 2331u);
  ParkRecord park;
  struct Case {
    const char* field;
    std::function<void(ParkRecord&)> set;
    std::size_t offset;
  };
  // A factor table holds 175 seasons for the left hand, then 175 for the right. Hits start at 40,
  // so 1876 right-handed is at 40 + 175 = 215 and 2050 right-handed at 215 + 174 = 389. Home runs
  // are the fourth table, at 40 + 3 x 350 = 1090, and 1900 is 24 seasons in. Two-byte fields store
  // the low byte first, so a 7 shows at their first offset.
  const Case cases[] = {
      {"hits 1876 left", [](ParkRecord& p) { p.HitFactors(1876, 1) = 7; }, 40},
      {"hits 1876 right", [](ParkRecord& p) { p.HitFactors(1876, 2) = 7; }, 215},
      {"hits 2050 right", [](ParkRecord& p) { p.HitFactors(2050, 2) = 7; }, 389},
      {"doubles 1876 left", [](ParkRecord& p) { p.DoubleFactors(1876, 1) = 7; }, 390},
      {"home runs 1900 right", [](ParkRecord& p) { p.HomeRunFactors(1900, 2) = 7; }, 1090 + 175 + 24},
      {"infield errors 2050", [](ParkRecord& p) { p.InfieldErrorFactors[2050] = 7; }, 1614},
      {"October", [](ParkRecord& p) { p.MonthTemperatures[10] = 7; }, 1622},
      {"day photo", [](ParkRecord& p) { p.DayPhoto.Set("\x07"); }, 1623},
      {"wind", [](ParkRecord& p) { p.WindClass = 7; }, 1654},
      {"RF distance", [](ParkRecord& p) { p.WallDistances[5] = 7; }, 1663},
      {"RF height", [](ParkRecord& p) { p.WallHeights[5] = 7; }, 1669},
      {"last year", [](ParkRecord& p) { p.LastYear = 7; }, 1674},
      {"roof", [](ParkRecord& p) { p.Roof = 7; }, 1740},
      {"fence-bottom top 5", [](ParkRecord& p) { p.FenceBottomLabelTop[5] = 7; }, 1788},
      {"night photo", [](ParkRecord& p) { p.NightPhoto.Set("\x07"); }, 1790},
      {"alternate photo", [](ParkRecord& p) { p.AlternatePhoto.Set("\x07"); }, 1821},
      {"layout position 12", [](ParkRecord& p) { p.LayoutPositions[12] = 7; }, 1862},
      {"name", [](ParkRecord& p) { p.ParkName.Set("\x07"); }, 1864},
      {"name marker", [](ParkRecord& p) { p.ParkNameMarker = 7; }, 1894},
      {"capacity", [](ParkRecord& p) { p.Capacity = 7; }, 1895},
      {"data-set id", [](ParkRecord& p) { p.ParkDataSetId.Set("\x07"); }, 1900},
      {"on-deck top home", [](ParkRecord& p) { p.OnDeckLabelTop[2] = 7; }, 1912},
      {"era photo marker", [](ParkRecord& p) { p.EraPhotoMarker = 7; }, 1913},
      {"era 3 alternate photo", [](ParkRecord& p) { EraPhoto(p, 3, ParkPhotoKind::Alternate).Set("\x07"); }, 2244},
      {"era 3 last year", [](ParkRecord& p) { p.EraLastYears[3] = 7; }, 2284},
  };
  for (const Case& c : cases) {
    ParkRecord probe;
    c.set(probe);
    const std::vector<std::uint8_t> bytes = EncodeRecord(probe);
    EXPECT_EQ(bytes[c.offset], 7) << c.field;
  }
}

TEST_F(ParkLoaderTest, ParkNumbersMapToTheirFileRecords) {
  struct Case {
    int park;
    bool user;
    long record;
  };
  // The user file sits in the middle of the numbering: parks 1 to 200 are stock records 1 to 200,
  // parks 201 to 700 are user records 1 to 500, and parks 701 to 1000 go on with stock records 201
  // to 500. Park 750 is therefore stock record 750 - 500 = 250. The cases take both sides of each
  // border.
  const Case cases[] = {{1, false, 1}, {200, false, 200}, {201, true, 1}, {700, true, 500},
                        {701, false, 201}, {750, false, 250}, {1000, false, 500}};
  for (const Case& c : cases) {
    EXPECT_EQ(ParkFileRecordOf(c.park).UserFile, c.user) << c.park;
    EXPECT_EQ(ParkFileRecordOf(c.park).Record, c.record) << c.park;
  }
  // Writes by file and record rather than through WritePark, so that the load is checked against
  // fixed places and not against the mapping it uses itself.
  RecordFile(folder_ / kParksFile, kParkRecordLength).Write(250, MakePark("Seven Fifty", "Hill", 1950, 1990));
  RecordFile(folder_ / kUserParksFile, kParkRecordLength).Write(1, MakePark("First User", "Vale", 2001, 2010));
  RecordFile(folder_ / kUserParksFile, kParkRecordLength).Write(500, MakePark("Last User", "Dale", 2001, 2010));
  LoadParks();
  EXPECT_EQ(Parks(750).ParkName.Str(), "Seven Fifty");
  EXPECT_EQ(Parks(201).ParkName.Str(), "First User");
  EXPECT_EQ(Parks(700).ParkName.Str(), "Last User");

  // One change in each file, since a single SavePark has to write both.
  Parks(750).Capacity = 41000;
  Parks(700).Capacity = 42000;
  SavePark();
  EXPECT_EQ(ReadPark(kParksFile, 250).Capacity, 41000);
  EXPECT_EQ(ReadPark(kUserParksFile, 500).Capacity, 42000);
}

TEST_F(ParkLoaderTest, UserParksWithoutAParkBecomeEmptySlotsOnDisk) {
  ParkRecord neutral = MakePark("Neutral Park", "Anycity", 1876, 2050);
  // The 104 differs from the usual 100, so it shows that an emptied slot takes its factors from
  // the neutral park and drops its own, such as the 130 below.
  neutral.HitFactors(1950, 1) = 104;
  WritePark(1, neutral);
  ParkRecord oldSlot = MakePark("Old Yard", "Townsville", 1876, 1876);
  oldSlot.HitFactors(1950, 1) = 130;
  oldSlot.Capacity = 9000;
  // Park 205 is emptied for its years, 1876 to 1876, and 206 for its city, which is compared
  // without regard to capitals. Park 207 has a real city and a span of years, and stays.
  WritePark(205, oldSlot);
  WritePark(206, MakePark("Blank", "ANYCITY", 1990, 2000));
  WritePark(207, MakePark("Real Field", "Springfield", 1990, 2000));
  LoadParks();

  for (const int number : {205, 206}) {
    const ParkRecord& slot = Parks(number);
    EXPECT_EQ(slot.ParkName.Str(), "No Name") << number;
    EXPECT_EQ(slot.ParkCity.Str(), "Anycity") << number;
    EXPECT_EQ(slot.FirstYear, 2020) << number;
    EXPECT_EQ(slot.LastYear, 2020) << number;
    EXPECT_EQ(slot.HitFactors(1950, 1), 104) << number;
    // Neither the slot nor the neutral park had 410 here, as MakePark gives 350 throughout. An
    // emptied slot gets default walls of its own.
    EXPECT_EQ(slot.WallDistances[3], 410) << number;
    // The load itself writes the emptied slot back, without a call to SavePark.
    const ParkRecord onDisk = ReadPark(kUserParksFile, number - 200);
    EXPECT_EQ(onDisk.ParkName.Str(), "No Name") << number;
    EXPECT_EQ(onDisk.HitFactors(1950, 1), 104) << number;
  }
  EXPECT_EQ(Parks(205).Capacity, 9000) << "an emptied slot keeps its capacity";
  EXPECT_EQ(Parks(207).ParkName.Str(), "Real Field");
  EXPECT_EQ(ReadPark(kUserParksFile, 7).ParkName.Str(), "Real Field");
}

TEST_F(ParkLoaderTest, AShortUserFileIsReplacedByEmptySlots) {
  // Less than one slot of 2500 bytes remains, and the cut falls before the park name at 1864. The
  // load then writes a full file again, up to record 500.
  fs::resize_file(folder_ / kUserParksFile, 1499);
  LoadParks();
  EXPECT_EQ(Parks(201).ParkName.Str(), "No Name");
  EXPECT_EQ(Parks(700).ParkName.Str(), "No Name");
  EXPECT_EQ(ReadPark(kUserParksFile, 500).ParkName.Str(), "No Name");
}

TEST_F(ParkLoaderTest, MissingValuesAreCompletedFromNeighbours) {
  ParkRecord covered = MakePark("Dome", "Metro", 1980, 2000);
  for (int m = 3; m <= 10; ++m) covered.MonthTemperatures[m] = 72;
  WritePark(20, covered);

  ParkRecord open = MakePark("Open Air", "Metro", 1980, 2000);
  // Its temperatures differ from month to month, so the roof value stays as stored, unlike that of
  // park 20.
  open.Roof = 2;
  open.MonthTemperatures[3] = 50;
  open.MonthTemperatures[5] = 50;
  open.MonthTemperatures[4] = 60;
  open.MonthTemperatures[9] = 70;
  WritePark(21, open);

  ParkRecord gaps = MakePark("Gaps", "Metro", 1980, 2000);
  const std::int16_t distances[] = {0, 0, 400, 0, 330};
  const std::uint8_t heights[] = {12, 0, 0, 0, 0};
  for (int f = 1; f <= 5; ++f) {
    gaps.WallDistances[f] = distances[f - 1];
    gaps.WallHeights[f] = heights[f - 1];
  }
  gaps.MonthTemperatures[4] = 0;
  gaps.MonthTemperatures[9] = 0;
  gaps.MonthTemperatures[10] = 0;
  // Hit factors of 40 and 45 are low for both hands, which resets all four tables for 1960,
  // including the home run factor of 130. In 1961 the 51 for right-handers is high enough to keep
  // the season, even with 40 on the other side.
  gaps.HitFactors(1960, 1) = 40;
  gaps.HitFactors(1960, 2) = 45;
  gaps.HomeRunFactors(1960, 2) = 130;
  gaps.HitFactors(1961, 1) = 40;
  gaps.HitFactors(1961, 2) = 51;
  gaps.InfieldErrorFactors[1970] = 24;
  // Raised to 1876, the first season the factor tables hold.
  gaps.FirstYear = 1800;
  WritePark(22, gaps);
  LoadParks();

  EXPECT_EQ(Parks(20).Roof, 1) << "one temperature all season";
  EXPECT_EQ(Parks(21).Roof, 2);
  const ParkRecord& g = Parks(22);
  // Field 2 takes 400 from field 3, and so does field 4. Field 1 stays at 0, as its neighbour was
  // empty too. The heights carry the 12 of field 1 all the way to field 5.
  const std::int16_t filledDistances[] = {0, 400, 400, 400, 330};
  const std::uint8_t filledHeights[] = {12, 12, 12, 12, 12};
  for (int f = 1; f <= 5; ++f) {
    EXPECT_EQ(g.WallDistances[f], filledDistances[f - 1]) << f;
    EXPECT_EQ(g.WallHeights[f], filledHeights[f - 1]) << f;
  }
  EXPECT_EQ(g.MonthTemperatures[4], 55) << "April takes May";
  EXPECT_EQ(g.MonthTemperatures[9], 70) << "September takes October, still empty, then the neutral park's";
  EXPECT_EQ(g.MonthTemperatures[10], 60) << "the neutral park's October";
  for (int hand = 1; hand <= 2; ++hand) {
    EXPECT_EQ(g.HitFactors(1960, hand), 100);
    EXPECT_EQ(g.DoubleFactors(1960, hand), 100);
    EXPECT_EQ(g.TripleFactors(1960, hand), 100);
    EXPECT_EQ(g.HomeRunFactors(1960, hand), 100);
  }
  EXPECT_EQ(g.HitFactors(1961, 1), 40) << "only seasons low for both hands are reset";
  EXPECT_EQ(g.InfieldErrorFactors[1970], 100);
  EXPECT_EQ(g.FirstYear, 1876);
}

TEST_F(ParkLoaderTest, PickListPutsTheNeutralParkFirstAndEmptySlotsLast) {
  WritePark(2, MakePark("MID Park", "Metro", 1980, 2000));
  WritePark(3, MakePark("Mid Park", "Metro", 1980, 2000));
  WritePark(4, MakePark("Twin Park", "Metro", 1980, 2000));
  WritePark(5, MakePark("Twin Park", "Metro", 1980, 2000));
  WritePark(6, MakePark("Aaron Field", "Metro", 1980, 2000));
  // Both of these count as empty slots, one by the name No Name and one by having no name at all.
  WritePark(750, MakePark("No Name", "Anycity", 2020, 2020));
  WritePark(751, MakePark("", "Anycity", 2020, 2020));
  LoadParks();
  const auto& numbers = Ballparks().ParkPickNumbers;
  const auto& names = Ballparks().ParkPickNames;
  EXPECT_EQ(numbers[1], 1);
  // The neutral park is listed under zeros instead of its name, and digits sort before letters,
  // which keeps it in front.
  EXPECT_EQ(names[1], "00000000000");
  const int expected[] = {6, 2, 3, 700, 4, 5};  // byte order: capitals first; same names both kept
  for (int i = 0; i < 6; ++i) EXPECT_EQ(numbers[2 + i], expected[i]) << i;
  EXPECT_EQ(names[2], "Aaron Field");
  // Position 1 is the neutral park and 2 to 7 are the six named parks, so the empty slots start at
  // 8. ASSERT stops at the first wrong name instead of reporting hundreds of them.
  for (int position = 8; position <= kParkCount; ++position) {
    ASSERT_EQ(names[position], "ZZZZZZZZZ") << position;
  }
}

TEST_F(ParkLoaderTest, TheReferenceParkIsTheStockParkOfItsNameElseTheNeutralPark) {
  // A choice left over from before, which the load has to replace even when no park has the
  // reference name.
  LayoutChoice().DefaultLayoutPark = 9;
  LoadParks();
  EXPECT_EQ(LayoutChoice().DefaultLayoutPark, 1) << "none of that name";
  WritePark(250, MakePark(kReferenceParkName, "Metro", 1980, 2000));
  LoadParks();
  EXPECT_EQ(LayoutChoice().DefaultLayoutPark, 1) << "a user park is no reference";
  // Parks 720 and 4 are both stock parks, and the lower park number wins.
  WritePark(720, MakePark(kReferenceParkName, "Metro", 1980, 2000));
  WritePark(4, MakePark(kReferenceParkName, "Metro", 1980, 2000));
  LoadParks();
  EXPECT_EQ(LayoutChoice().DefaultLayoutPark, 4) << "the first stock park of the name";
}

TEST_F(ParkLoaderTest, PictureNamesThatArePathsAreDropped) {
  ParkRecord park = MakePark("Pictures", "Metro", 1980, 2000);
  park.DayPhoto.Set("Pictures-day.jpg");
  // A name with a folder or drive in it is emptied as a whole, not shortened to its last part.
  // Plain names in the same record stay as they are.
  park.NightPhoto.Set("../../secret.jpg");
  park.AlternatePhoto.Set("sub/alt.jpg");
  EraPhoto(park, 1, ParkPhotoKind::Day).Set("C:\\photos\\x.jpg");
  EraPhoto(park, 2, ParkPhotoKind::Day).Set("Era2.jpg");
  WritePark(30, park);
  LoadParks();
  const ParkRecord& p = Parks(30);
  EXPECT_EQ(p.DayPhoto.Str(), "Pictures-day.jpg");
  EXPECT_EQ(p.NightPhoto.Str(), "");
  EXPECT_EQ(p.AlternatePhoto.Str(), "");
  EXPECT_EQ(EraPhoto(Parks(30), 1, ParkPhotoKind::Day).Str(), "");
  EXPECT_EQ(EraPhoto(Parks(30), 2, ParkPhotoKind::Day).Str(), "Era2.jpg");
}

TEST_F(ParkLoaderTest, PhotoErasAreSetOnceAndTheTableSaved) {
  ParkRecord park = MakePark("Old Photos", "Metro", 1980, 2000);
  // Without the marker the load treats the photo eras as not yet set up. It clears the era whose
  // years run backwards, 1990 to 1980, sets the marker to 77 and saves the table, so the step does
  // not run again on the next load.
  park.EraPhotoMarker = 0;
  park.EraFirstYears[1] = 1990;
  park.EraLastYears[1] = 1980;
  WritePark(40, park);
  LoadParks();
  EXPECT_EQ(Parks(40).EraPhotoMarker, 77);
  EXPECT_EQ(EraPhoto(Parks(40), 3, ParkPhotoKind::Night).Str(), "Old Photos.jpg");
  EXPECT_EQ(Parks(40).EraFirstYears[1], 0);
  EXPECT_EQ(ReadPark(kParksFile, 40).EraPhotoMarker, 77);
}

TEST_F(ParkLoaderTest, ParkTenIsNeutralBeforeThe1938Season) {
  ParkRecord park = MakePark("Ten", "Metro", 1900, 2000);
  // The seasons on both sides of each border: 1901 to 1937 are reset to 100 for hits and infield
  // errors, while 1900 and 1938 keep the stored 120 and 90.
  for (const int season : {1900, 1901, 1937, 1938}) {
    park.HitFactors(season, 2) = 120;
    park.InfieldErrorFactors[season] = 90;
  }
  WritePark(10, park);
  LoadParks();
  struct Case {
    int season;
    int hits;
    int errors;
  };
  for (const Case c : {Case{1900, 120, 90}, Case{1901, 100, 100}, Case{1937, 100, 100}, Case{1938, 120, 90}}) {
    EXPECT_EQ(Parks(10).HitFactors(c.season, 2), c.hits) << c.season;
    EXPECT_EQ(Parks(10).InfieldErrorFactors[c.season], c.errors) << c.season;
  }
}

// Some records of one park file loaded alone leave their parks, the pick
// list and their records as loading both files does.
TEST_F(ParkLoaderTest, SomeRecordsLoadedAloneEndAsAWholeLoadLeavesThem) {
  struct Case {
    bool user;
    int first;
    int last;
  };
  // The first range holds the neutral park, from which other parks are completed, the second spans
  // park 10 with its own rule for early seasons, and the third lies in the user file.
  for (const Case c : {Case{false, 1, 4}, Case{false, 9, 11}, Case{true, 5, 7}}) {
    // Writes both files afresh, so that no range starts from the records of the one before.
    SetUp();
    // The pick list covers all 1000 parks, so the whole table has to be loaded before some of its
    // records are loaded alone.
    LoadParks();
    // Adding the offset is enough because the stock ranges stay below record 200, where park and
    // record numbers agree.
    const int offset = c.user ? 200 : 0;
    ParkRecord renamed = MakePark("Zeta Field", "Metro", 1980, 2000);
    renamed.EraPhotoMarker = 0;
    renamed.DayPhoto.Set("C:\\photos\\zeta.jpg");
    renamed.EraFirstYears[1] = 1990;
    renamed.EraLastYears[1] = 1980;
    renamed.MonthTemperatures[5] = 0;
    WritePark(offset + c.first, renamed);
    WritePark(offset + c.first + 1, MakePark("Old Yard", "Townsville", 1876, 1876));
    ParkRecord factors = MakePark("Aardvark Park", "Metro", 1900, 2000);
    factors.HitFactors(1901, 2) = 120;
    factors.HitFactors(1950, 1) = 0;
    WritePark(offset + c.last, factors);
    // Both files are kept as they are now, because loading writes repairs back. The whole load
    // further down has to start from the same bytes as the partial one.
    const std::string stock = ReadRaw(folder_ / kParksFile);
    const std::string user = ReadRaw(folder_ / kUserParksFile);
    // Packs the parks of the range and the whole pick list into one row of bytes, so that a single
    // comparison covers both.
    const auto loaded = [&] {
      std::vector<std::uint8_t> bytes;
      for (int number = offset + c.first; number <= offset + c.last; ++number) {
        const std::vector<std::uint8_t> park = EncodeRecord(Parks(number));
        bytes.insert(bytes.end(), park.begin(), park.end());
      }
      for (int position = 1; position <= kParkCount; ++position) {
        const int number = Ballparks().ParkPickNumbers[position];
        // Park numbers go up to 1000 and need two bytes: 700 becomes 188 and 2.
        bytes.push_back(static_cast<std::uint8_t>(number % 256));
        bytes.push_back(static_cast<std::uint8_t>(number / 256));
      }
      return bytes;
    };
    // Cuts out only the records of the range; for records 1 to 4 these are the first 10,000 bytes
    // of the file.
    const auto records = [&](const std::string& file) {
      const std::string bytes = ReadRaw(folder_ / file);
      return bytes.substr((c.first - 1) * kParkRecordLength, (c.last - c.first + 1) * kParkRecordLength);
    };
    const char* file = c.user ? kUserParksFile : kParksFile;

    LoadParkRecords(c.user, c.first, c.last);
    const std::vector<std::uint8_t> alone = loaded();
    const std::string writtenAlone = records(file);

    // Puts back the bytes from before the partial load. Otherwise LoadParks would read records
    // that are already repaired, and the comparison would not show whether it makes the same
    // repairs.
    std::ofstream(folder_ / kParksFile, std::ios::binary | std::ios::trunc) << stock;
    std::ofstream(folder_ / kUserParksFile, std::ios::binary | std::ios::trunc) << user;
    LoadParks();
    EXPECT_TRUE(loaded() == alone) << c.first;
    EXPECT_TRUE(records(file) == writtenAlone) << c.first;
  }
}

TEST_F(ParkLoaderTest, MissingFilesLoadAsEmptySlots) {
  fs::remove(folder_ / kParksFile);
  fs::remove(folder_ / kUserParksFile);
  EXPECT_NO_THROW(LoadParks());
  EXPECT_EQ(Parks(1).ParkName.Str(), "Neutral Park");
  EXPECT_EQ(Parks(1).Capacity, 50000);
  // Includes both ends of the user range and its stock neighbours, 200 and 701.
  for (const int number : {2, 200, 201, 700, 701, 900}) EXPECT_EQ(Parks(number).ParkName.Str(), "No Name") << number;
  // The load creates both files again at full length, 500 slots of 2500 bytes.
  EXPECT_EQ(fs::file_size(folder_ / kParksFile), 500u * 2500u);
  EXPECT_EQ(fs::file_size(folder_ / kUserParksFile), 500u * 2500u);
}

TEST_F(ParkLoaderTest, AFolderThatCannotBeWrittenIsReportedAndTheParksStayLoaded) {
  // Has to exist before the load, so that the message is recorded.
  test::RecordingDialogs dialogs;
  // This folder does not exist, so reading finds no files and writing fails. The table and the
  // pick list are still built from the defaults.
  Folders().ProgramFolder = folder_ / "missing";
  EXPECT_NO_THROW(LoadParks());
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown[0].title, "Ballparks");
  EXPECT_EQ(Parks(1).ParkName.Str(), "Neutral Park");
  EXPECT_EQ(Parks(700).ParkName.Str(), "No Name");
  EXPECT_EQ(Ballparks().ParkPickNumbers[1], 1);
}

TEST_F(ParkLoaderTest, SavedFilesReadBackByteForByteAndAreNotRewrittenUnchanged) {
  // The first load and save settle the files, so the bytes read next are what an unchanged round
  // trip has to reproduce.
  LoadParks();
  SavePark();
  const std::string stock = ReadRaw(folder_ / kParksFile);
  const std::string user = ReadRaw(folder_ / kUserParksFile);
  // A full day back, so that any new write would show clearly in the file's time.
  const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(folder_ / kParksFile, past);
  LoadParks();
  SavePark();
  EXPECT_TRUE(ReadRaw(folder_ / kParksFile) == stock);
  EXPECT_TRUE(ReadRaw(folder_ / kUserParksFile) == user);
  EXPECT_EQ(fs::last_write_time(folder_ / kParksFile), past) << "an unchanged table is not written again";
}

TEST_F(ParkLoaderTest, SparesAndSlotTailsSurviveASave) {
  ParkRecord park = MakePark("Spares", "Metro", 1980, 2000);
  park.SpareBlock.Set("block");
  park.SpareTail.Set("tail");
  park.ParkDataSetId.Set("ABC01");
  WritePark(50, park);
  {
    // Opening for reading as well as writing keeps the rest of the file, and the inner block
    // closes the stream, so the bytes are on disk before the load reads them.
    std::fstream out(folder_ / kParksFile, std::ios::binary | std::ios::in | std::ios::out);
    // Park 50 is the slot after the first 49. A record fills 2331 bytes of its 2500, so byte 2400
    // lies in the tail that no field of ParkRecord covers.
    out.seekp(49 * 2500 + 2400);
    out << "slot";
  }
  LoadParks();
  SavePark();
  const std::string bytes = ReadRaw(folder_ / kParksFile);
  EXPECT_EQ(bytes.substr(49 * 2500 + 2400, 4), "slot");
  const ParkRecord saved = ReadPark(kParksFile, 50);
  EXPECT_EQ(saved.SpareBlock, park.SpareBlock);
  EXPECT_EQ(saved.SpareTail, park.SpareTail);
  EXPECT_EQ(saved.ParkDataSetId.Str(), "ABC01");
}

TEST_F(ParkLoaderTest, ConfigurationTakesTheLowestEraCoveringTheSeason) {
  ParkRecord& park = Parks(60);
  const std::int16_t first[] = {1990, 1995, 1980};
  const std::int16_t last[] = {2000, 2010, 1996};
  for (int era = 1; era <= 3; ++era) {
    park.EraFirstYears[era] = first[era - 1];
    park.EraLastYears[era] = last[era - 1];
  }
  Ballparks().CurrentPark = 60;
  struct Case {
    int season;
    int era;
  };
  // 1996 falls in all three eras, so the lowest number wins even though era 3 starts earliest.
  // 2005 is only in era 2 and 1985 only in era 3; 1970 is in none, which gives 0.
  for (const Case c : {Case{1996, 1}, Case{2005, 2}, Case{1985, 3}, Case{1970, 0}}) {
    SelectParkConfiguration(c.season);
    EXPECT_EQ(Ballparks().ParkImageEra, c.era) << c.season;
  }
  // Park number 0 gives era 0 for a season that selects era 1 in park 60.
  Ballparks().CurrentPark = 0;
  SelectParkConfiguration(1996);
  EXPECT_EQ(Ballparks().ParkImageEra, 0);
}

}  // namespace
}  // namespace zephra::store
