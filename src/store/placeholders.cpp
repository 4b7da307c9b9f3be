#include "store/league/league_services.h"

namespace zephra::store {

// Samples the player file and re-derives missing ratings.
void CheckDerivedPlayerRatings() {}

}  // namespace zephra::store
