/*
 * Builds the park records and picture layouts in memory, then rewrites the program folder's park
 * files with them. Each record begins as a copy of one neutral park, so an empty slot or a demo
 * park changes only what differs. DemoParkPicture supplies the name both for a park's photo fields
 * and for its layout, which is what ties the two together. The store's folders must be set before
 * WriteDemoParks runs, since it takes the program folder from them.
 */
#include "generator/demo_parks.h"

#include <fstream>

#include "store/eras_parks/park_defaults.h"
#include "store/records/league/park_layout_record.h"
#include "store/records/league/park_record.h"
#include "store/records/record_file.h"
#include "store/state/state.h"

namespace zephra::generator {

namespace {

using store::ParkRecord;

// The mark a park's pictures carry once they are its own, not the setup's
// default picture given at load to a park without it.
constexpr std::uint8_t kOwnPictures = 99;

void SetNeutralFactors(ParkRecord& park) {
  for (auto* table : {&park.HitFactors, &park.DoubleFactors, &park.TripleFactors, &park.HomeRunFactors}) {
    for (std::uint8_t& factor : *table) factor = 100;
  }
  for (std::uint8_t& factor : park.InfieldErrorFactors) factor = 100;
}

ParkRecord NeutralPark() {
  ParkRecord park;
  store::SetNeutralParkValues(park);
  SetNeutralFactors(park);
  park.ParkShortName.Set("Neutral Park");
  park.ParkNameMarker = 123;
  park.FirstYear = 1876;
  park.LastYear = 2050;
  park.Surface = 1;
  return park;
}

// Label positions as percentages of the park picture: fielders 1..9 from the
// pitcher round to right field, runners on first..third, the batter's box.
store::ParkLayoutRecord DemoLayout(const std::string& picture) {
  store::ParkLayoutRecord layout;
  layout.PictureName.Set(picture);
  constexpr std::uint8_t fielderLeft[9] = {50, 50, 66, 58, 34, 42, 22, 50, 78};
  constexpr std::uint8_t fielderTop[9] = {62, 88, 62, 50, 62, 50, 30, 20, 30};
  // The record's label arrays are filled from index 1 and the tables here start at 0, hence the
  // shift: fielder 3 gets left 66 and top 62.
  for (int i = 1; i <= 9; ++i) {
    layout.FielderLabelLeft[i] = fielderLeft[i - 1];
    layout.FielderLabelTop[i] = fielderTop[i - 1];
  }
  constexpr std::uint8_t runnerLeft[3] = {70, 50, 30};
  constexpr std::uint8_t runnerTop[3] = {66, 46, 66};
  for (int i = 1; i <= 3; ++i) {
    layout.RunnerLabelLeft[i] = runnerLeft[i - 1];
    layout.RunnerLabelTop[i] = runnerTop[i - 1];
  }
  layout.BatterLabelTop[1] = 84;
  layout.BatterLabelTop[2] = 84;
  layout.BatterLabelLeft[1] = 55;
  layout.BatterLabelLeft[2] = 43;
  for (int i = 1; i <= 5; ++i) {
    // The five fence labels stand at 10, 30, 50, 70 and 90 percent across. The middle one sits
    // higher, at 5 instead of 12, and each bottom label is 4 below its top one.
    layout.FenceTopLabelLeft[i] = static_cast<std::uint8_t>(10 + 20 * (i - 1));
    layout.FenceTopLabelTop[i] = static_cast<std::uint8_t>(i == 3 ? 5 : 12);
    layout.FenceBottomLabelLeft[i] = layout.FenceTopLabelLeft[i];
    layout.FenceBottomLabelTop[i] = static_cast<std::uint8_t>(layout.FenceTopLabelTop[i] + 4);
  }
  return layout;
}

}  // namespace

std::string DemoParkPicture(const DemoPark& park) { return "Park" + std::to_string(park.Number) + ".jpg"; }

void WriteDemoParks(const std::vector<DemoPark>& parks) {
  const ParkRecord neutral = NeutralPark();
  ParkRecord empty = neutral;
  store::ResetToEmptySlot(empty, neutral);
  // Set after the reset, so that the reset cannot replace it.
  empty.ParkShortName.Set("No Name");

  // Stock parks 1..200 are records 1..200 of "PARKS", parks 701..1000 records 201..500.
  std::vector<ParkRecord> stock(500, empty);
  stock[0] = neutral;
  for (const DemoPark& demo : parks) {
    // What is not set below stays neutral, such as the factors, the surface and the last year
    // 2050.
    ParkRecord park = neutral;
    park.ParkName.Set(demo.Name);
    park.ParkShortName.Set(demo.Name);
    park.ParkCity.Set(demo.City);
    park.Capacity = demo.Capacity;
    park.FirstYear = 1990;
    park.DayPhoto.Set(DemoParkPicture(demo));
    park.NightPhoto = park.DayPhoto;
    park.AlternatePhoto = park.DayPhoto;
    park.PhotoDefaultMarker = kOwnPictures;
    for (int wall = 1; wall <= 5; ++wall) {
      // Wall 1 of the record is element 0 of the demo park. Heights are narrowed to a byte, so
      // they must stay within 0..255.
      park.WallDistances[wall] = static_cast<std::int16_t>(demo.WallDistances[static_cast<std::size_t>(wall - 1)]);
      park.WallHeights[wall] = static_cast<std::uint8_t>(demo.WallHeights[static_cast<std::size_t>(wall - 1)]);
    }
    // The park number picks the slot directly. A number outside 1..500 makes at() throw before any
    // file is written, number 1 would replace the neutral park, and of two parks with one number
    // the later stays.
    stock.at(static_cast<std::size_t>(demo.Number - 1)) = park;
  }
  const auto& program = store::Folders().ProgramFolder;
  store::RecordFile(program / store::kParksFile, store::kParkRecordLength).RewriteAll<ParkRecord>(stock);
  // Opening with trunc is the whole job: the unnamed stream creates or empties the file and closes
  // at once.
  std::ofstream(program / store::kUserParksFile, std::ios::binary | std::ios::trunc);

  std::vector<store::ParkLayoutRecord> layouts;
  for (const DemoPark& demo : parks) layouts.push_back(DemoLayout(DemoParkPicture(demo)));
  store::RecordFile(program / store::kParkLayoutsFile, store::kParkLayoutRecordLength)
      .RewriteAll<store::ParkLayoutRecord>(layouts);
}

}  // namespace zephra::generator
