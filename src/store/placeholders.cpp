#include "store/eras_parks/park_walls.h"
#include "store/stats/career_totals.h"

namespace zephra::store {

void SetDefaultParkWalls() {}  // the park's default wall tables for the hit resolvers
int CareerHomeRuns(const PlayerRecord&) { return 0; }  // the career records are still to come

}  // namespace zephra::store
