/*
 * Hands the whole job to ApplyParkLabelLayout and adds no step.
 */
#include "store/eras_parks/park_walls.h"

#include "store/eras_parks/park_layouts.h"

namespace zephra::store {

void SetDefaultParkWalls() { ApplyParkLabelLayout(); }

}  // namespace zephra::store
