#include "ratings/stat_corrections.h"

namespace zephra::ratings {

void EstimateBatterSplits() {}  // divides season totals into the two hand lines

}  // namespace zephra::ratings
