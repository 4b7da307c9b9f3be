#include "reports/box_page/box_tabs.h"
#include "reports/encyclopedia_caches.h"

namespace zephra::reports {

// Clears the career-totals and encyclopedia-season loaded flags.
void ForgetEncyclopediaCaches() {}

void DisplayBoxScoreSheet(BoxPage&) {}
void DisplayBoxPlayByPlay(BoxPage&) {}
void BoxScoreGameFilm(BoxPage&) {}

}  // namespace zephra::reports
