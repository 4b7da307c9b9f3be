#include "gamescreen/field/label_outline.h"

#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

FrameOutline LabelOutline() {
  // "Rectangle", "Rounded Rectangle", "Oval", "None" (a rectangle in its
  // fill colour).
  constexpr FrameOutline kOutlines[] = {FrameOutline::Rectangle, FrameOutline::RoundedRectangle, FrameOutline::Oval,
                                        FrameOutline::Rectangle};
  const int choice = store::Setup().PlayerBorderStyleChoice;
  return choice >= 0 && choice < 4 ? kOutlines[choice] : FrameOutline::Rectangle;
}

std::int32_t NameLabelBack(std::int32_t back) {
  return LabelOutline() == FrameOutline::Rectangle ? back : kNoColor;
}

}  // namespace zephra::gamescreen
