/*
 * Places the labels for the current park's picture and, separately, fills in a park whose spots
 * are still placeholders. ApplyParkLabelLayout writes the defaults, has the layout table loaded,
 * then copies over them the record whose picture name matches. FillNeverSetParkSpots works on the
 * park it is given and reads the table as it stands, so LoadParkLayouts must have run before it.
 * Both change the park record in memory and write no file.
 */
#include <cctype>
#include <string>

#include "store/eras_parks/default_park_layout.h"
#include "store/eras_parks/park_layouts.h"
#include "store/eras_parks/park_spots.h"
#include "store/eras_parks/park_tables.h"
#include "store/files/file_names.h"
#include "store/state/game_facts.h"

namespace zephra::store {

namespace {

std::string Upper(std::string text) {
  // toupper needs a value in the unsigned char range; passing it a negative char is undefined
  // behaviour.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void SetDefaultLabels(ParkRecord& park) {
  for (int i = 1; i <= 9; ++i) {
    park.FielderLabelLeft[i] = static_cast<std::uint8_t>(10 * i);
    // One height for all nine keeps NeverSet true until a layout replaces it.
    park.FielderLabelTop[i] = 50;
  }
  for (int i = 1; i <= 3; ++i) {
    park.RunnerLabelLeft[i] = static_cast<std::uint8_t>(20 + 15 * i);
    park.RunnerLabelTop[i] = 70;
  }
  for (int i = 1; i <= 2; ++i) {
    park.BatterLabelLeft[i] = static_cast<std::uint8_t>(35 + 10 * i);
    park.BatterLabelTop[i] = 90;
  }
  for (int i = 1; i <= 5; ++i) {
    park.FenceTopLabelLeft[i] = static_cast<std::uint8_t>(20 + 10 * i);
    park.FenceTopLabelTop[i] = 25;
    park.FenceBottomLabelLeft[i] = static_cast<std::uint8_t>(20 + 10 * i);
    park.FenceBottomLabelTop[i] = 30;
  }
}

// The fielder, runner, batter, fence, stand and on-deck spots.
void CopySpots(const ParkLayoutRecord& layout, ParkRecord& park) {
  park.FielderLabelLeft = layout.FielderLabelLeft;
  park.FielderLabelTop = layout.FielderLabelTop;
  park.RunnerLabelLeft = layout.RunnerLabelLeft;
  park.RunnerLabelTop = layout.RunnerLabelTop;
  park.BatterLabelTop = layout.BatterLabelTop;
  park.BatterLabelLeft = layout.BatterLabelLeft;
  park.FenceTopLabelLeft = layout.FenceTopLabelLeft;
  park.FenceTopLabelTop = layout.FenceTopLabelTop;
  park.FenceBottomLabelLeft = layout.FenceBottomLabelLeft;
  park.FenceBottomLabelTop = layout.FenceBottomLabelTop;
  // Derived positions 159..168 become the park's positions 1..10; CopyLayout adds 11 and 12.
  for (int i = 1; i <= 10; ++i) park.LayoutPositions[i] = layout.DerivedPositions[158 + i];
  park.OnDeckLabelLeft = layout.OnDeckLabelLeft;
  park.OnDeckLabelTop = layout.OnDeckLabelTop;
}

void CopyLayout(const ParkLayoutRecord& layout, ParkRecord& park) {
  CopySpots(layout, park);
  park.LayoutPositions[11] = layout.SpotPositions[1];
  park.LayoutPositions[12] = layout.SpotPositions[2];
  park.LayoutOptions = layout.LayoutOptions;
}

// The pitcher and the right fielder at one height: spots nobody has set.
template <class Layout>
bool NeverSet(const Layout& layout) {
  return layout.FielderLabelTop[1] == layout.FielderLabelTop[9];
}

}  // namespace

void ApplyParkLabelLayout() {
  ParkTables& parks = Ballparks();
  // A current park outside the table falls back to the neutral park, whose record is then the one
  // changed.
  const int number = IsParkNumber(parks.CurrentPark) ? parks.CurrentPark : kNeutralPark;
  ParkRecord& park = parks.Parks[number];
  SetDefaultLabels(park);
  LoadParkLayouts();
  const std::string key = Upper(CurrentGameFacts().GameInProgress ? parks.ParkImageFile
                                                              : EraPhoto(park, 0, ParkPhotoKind::Day).Str());
  const ParkLayoutTables& layouts = ParkLayouts();
  for (int slot = 1; slot <= layouts.ParkLayoutCount; ++slot) {
    const ParkLayoutRecord& layout = layouts.ParkLayoutTable[slot];
    // A layout is found by its picture's file name; any other name is ignored.
    const std::string name = layout.PictureName.Str();
    // The loop doesn't stop at a match, so with two layouts for one picture the higher slot wins.
    if (IsPlainFileName(name) && Upper(name) == key) CopyLayout(layout, park);
  }
}

bool FillNeverSetParkSpots(ParkRecord& park) {
  const ParkLayoutTables& layouts = ParkLayouts();
  const int entry = LayoutChoice().DefaultLayoutPark;
  if (!NeverSet(park) || entry < 1 || entry > layouts.ParkLayoutCount) return false;
  const ParkLayoutRecord& layout = layouts.ParkLayoutTable[entry];
  // An entry that has placeholder spots itself would leave the park just as unset.
  if (NeverSet(layout)) return false;
  // Only the spots are copied: the layout options and positions 11 and 12 stay the park's own.
  CopySpots(layout, park);
  return true;
}

}  // namespace zephra::store
