/*
 * Holds one program-wide choice of two layout entries, the picture's own and the default one, and
 * copies positions from the default into the picture's entry in memory. The load step takes both
 * entries from that choice, so the choice has to be set before it runs, while the label copy works
 * on any two records.
 */
#include "store/eras_parks/default_park_layout.h"

#include "store/eras_parks/park_layouts.h"

namespace zephra::store {

ParkLayoutChoice& LayoutChoice() {
  static ParkLayoutChoice choice;
  return choice;
}

void CopyLabelSpots(const ParkLayoutRecord& from, ParkLayoutRecord& to) {
  to.FielderLabelLeft = from.FielderLabelLeft;
  to.FielderLabelTop = from.FielderLabelTop;
  to.RunnerLabelLeft = from.RunnerLabelLeft;
  to.RunnerLabelTop = from.RunnerLabelTop;
  to.BatterLabelTop = from.BatterLabelTop;
  to.BatterLabelLeft = from.BatterLabelLeft;
  to.FenceTopLabelLeft = from.FenceTopLabelLeft;
  to.FenceTopLabelTop = from.FenceTopLabelTop;
  to.FenceBottomLabelLeft = from.FenceBottomLabelLeft;
  to.FenceBottomLabelTop = from.FenceBottomLabelTop;
  to.OnDeckLabelLeft = from.OnDeckLabelLeft;
  to.OnDeckLabelTop = from.OnDeckLabelTop;
}

void LoadDefaultParkLayout() {
  ParkLayoutTables& tables = ParkLayouts();
  const ParkLayoutChoice& choice = LayoutChoice();
  // Entry 0, meaning the picture has no layout, fails this test, so nothing is written.
  const auto inTable = [](int entry) { return entry >= 1 && entry <= kParkLayoutSlots; };
  if (!inTable(choice.CurrentParkLayout) || !inTable(choice.DefaultLayoutPark)) return;
  const ParkLayoutRecord& from = tables.ParkLayoutTable[choice.DefaultLayoutPark];
  ParkLayoutRecord& to = tables.ParkLayoutTable[choice.CurrentParkLayout];
  CopyLabelSpots(from, to);
  // Outside offsets 159 to 168 the entry keeps its own derived positions.
  for (int offset = 159; offset <= 168; ++offset) to.DerivedPositions[offset] = from.DerivedPositions[offset];
}

}  // namespace zephra::store
