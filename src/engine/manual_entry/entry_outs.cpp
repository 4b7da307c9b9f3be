/*
 * Counts outs from the text the final-base lists show; a runner's list counts only while his base
 * is occupied, so text left at an empty base adds nothing.
 */
#include "engine/manual_entry/entry_outs.h"

#include "engine/manual_entry/entry_codes.h"
#include "engine/manual_entry/entry_panel.h"

namespace zephra::engine {

int BatterShowsOut() {
  const EntryList& batter = ManualPanel().FinalBaseList[0];
  return batter.ShowsOut() || batter.Text == "Out" ? 1 : 0;
}

int EnteredOuts() {
  int outs = BatterShowsOut();
  for (int base = 1; base <= 3; ++base) {
    if (RunnerOn(base) && ManualPanel().FinalBaseList[static_cast<std::size_t>(base)].ShowsOut()) ++outs;
  }
  return outs;
}

}  // namespace zephra::engine
