#pragma once

#include "game/parts/codes.h"

// How far the fielders' labels move from their park spots, in twips of the
// three-quarter layout (the caller multiplies by the layout's scale): for
// the defence's alignment and for the batter's hand and batting type.
// Right is toward first base, down toward home plate.
namespace zephra::gamescreen {

struct LabelOffset {
  double Right = 0;
  double Down = 0;
};

// The offset of position 1..9 for the infield and outfield alignments.
LabelOffset AlignmentOffset(game::InfieldAlignment infield, game::OutfieldAlignment outfield, int outs, int position);

// The offset of position 1..9 for a batter of that hand (1 left, 2 right)
// and batting type (0 spray, 1 pull, 2 dead pull); none for other values.
LabelOffset BatterOffset(int batterHand, int battingType, int position);

}  // namespace zephra::gamescreen
