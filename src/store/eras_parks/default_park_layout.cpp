#include "store/eras_parks/default_park_layout.h"

#include "store/eras_parks/park_layouts.h"

namespace zephra::store {

ParkLayoutChoice& LayoutChoice() {
  static ParkLayoutChoice choice;
  return choice;
}

void LoadDefaultParkLayout() {
  ParkLayoutTables& tables = ParkLayouts();
  const ParkLayoutChoice& choice = LayoutChoice();
  const auto inTable = [](int entry) { return entry >= 1 && entry <= kParkLayoutSlots; };
  if (!inTable(choice.CurrentParkLayout) || !inTable(choice.DefaultLayoutPark)) return;
  const ParkLayoutRecord& from = tables.ParkLayoutTable[choice.DefaultLayoutPark];
  ParkLayoutRecord& to = tables.ParkLayoutTable[choice.CurrentParkLayout];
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
  for (int offset = 159; offset <= 168; ++offset) to.DerivedPositions[offset] = from.DerivedPositions[offset];
  to.OnDeckLabelLeft = from.OnDeckLabelLeft;
  to.OnDeckLabelTop = from.OnDeckLabelTop;
}

}  // namespace zephra::store
