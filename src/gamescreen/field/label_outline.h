#pragma once

#include <cstdint>

#include "gamescreen/screen_table.h"

// The frames round the field's name labels (fielders, runners, batters and
// the on-deck hitters) take the outline chosen for the player labels.
namespace zephra::gamescreen {

// The outline of the labels' frames, by the chosen border style.
FrameOutline LabelOutline();

// A name label's back colour over its frame: over a rounded or oval frame
// the label lets the frame's fill show, so the outline is seen whole round
// it rather than hidden under the label's corners.
std::int32_t NameLabelBack(std::int32_t back);

}  // namespace zephra::gamescreen
