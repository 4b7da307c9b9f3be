#pragma once

#include "engine/game/fixed_line.h"

namespace zephra::engine {

// The developer's forced-result panel of the game window: while it is
// visible its entries replace the decided result.
struct ForcedResultPanel {
  bool Visible = false;
  FixedLine<20> FakeText;
  FixedLine<8> FakeFielderText;
  FixedLine<8> FakeLocationText;
  FixedLine<4> FakeFlyballGrounderText;
  FixedLine<20> AltFakeText;  // the single-box window's result
  bool ForcedErrorChecked = false;  // the "+E" box: the play's misplay happens
};

}  // namespace zephra::engine
