#include "ratings/state.h"

namespace zephra::ratings {

DefaultRatingTables& DefaultRatings() {
  static DefaultRatingTables tables;
  return tables;
}

void ResetRatingsState() { DefaultRatings() = DefaultRatingTables{}; }

}  // namespace zephra::ratings
