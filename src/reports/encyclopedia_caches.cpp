/*
 * Clears the loaded flag of the career totals and both refresh flags of the shared screen state;
 * the wider reset also forgets the file caches.
 */
#include "reports/encyclopedia_caches.h"

#include "store/setup/screen_state.h"
#include "store/stats/career_records.h"
#include "store/stats/encyclopedia_files.h"

namespace zephra::reports {

void ForgetOpeningScreenCareers() {
  store::CareerTotalsLoaded() = false;
  store::Screen().RefreshSkipOnce = false;
  store::Screen().RefreshBlocked = false;
}

void ForgetEncyclopediaCaches() {
  ForgetOpeningScreenCareers();
  store::ForgetEncyclopediaFileCaches();
}

}  // namespace zephra::reports
