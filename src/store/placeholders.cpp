#include "store/eras_parks/park_walls.h"

namespace zephra::store {

void SetDefaultParkWalls() {}  // the park's default wall tables for the hit resolvers

}  // namespace zephra::store
