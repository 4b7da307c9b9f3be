#pragma once

#include "reports/box_page/box_labels.h"

// `DisplayBoxScore2014`: draws a tab of the box score page and finishes it.
namespace zephra::reports {

// What the window gives the drawing, in twips: the page's width, the
// viewport's height and the logo's size.
struct BoxPageGeometry {
  double PageWidth = 0;
  double ViewportHeight = 0;
  double LogoWidth = 0;
  double LogoHeight = 0;
};

// Draws tab `tab` (1..9, the tab row's button) from the report lines on
// the page, then shows its labels, places the logo under them and sets the
// page's height and scroll range. With no report lines the page keeps its
// height and range and shows nothing.
void DisplayBoxScore2014(BoxPage& page, int tab, const BoxPageGeometry& geometry);

}  // namespace zephra::reports
