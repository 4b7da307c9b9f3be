/*
 * Fills in derived player ratings by running five default steps of the ratings code in a fixed
 * order.
 */
#include "loading/derived_ratings.h"

#include "ratings/defaults/default_rating_steps.h"

namespace zephra::loading {

void DefaultDerivedRatings() {
  ratings::DefaultBuntingRatings();
  ratings::DefaultStealJumpRatings();
  ratings::DefaultBatterGroundFlyRatings();
  ratings::DefaultPitcherTypeRatings();
  ratings::DefaultHitAndRunRatings();
}

}  // namespace zephra::loading
