#include "narration/reference/reference_tables.h"

namespace zephra::narration {

void SetHistoricalFranchiseCode() {}  // the team's franchise code from abbreviation, city, season

}  // namespace zephra::narration
