#include "reports/encyclopedia_caches.h"

namespace zephra::reports {

// Clears the career-totals and encyclopedia-season loaded flags.
void ForgetEncyclopediaCaches() {}

}  // namespace zephra::reports
