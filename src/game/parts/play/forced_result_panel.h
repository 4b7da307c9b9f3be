#pragma once

#include "game/parts/fixed_line.h"

namespace zephra::game {

// The developer's forced-result panel of the game window: while it is
// visible its entries replace the decided result.
struct ForcedResultPanel {
  bool Visible = false;
  // Room for the longest result code, "ODD-BASES-EMPTY-EXTRA", and a blank or two.
  FixedLine<24> FakeText;
  FixedLine<8> FakeFielderText;
  FixedLine<8> FakeLocationText;
  FixedLine<4> FakeFlyballGrounderText;
  FixedLine<24> AltFakeText;  // the single-box window's result
  bool ForcedErrorChecked = false;  // the "+E" box: the play's misplay happens
};

}  // namespace zephra::game
