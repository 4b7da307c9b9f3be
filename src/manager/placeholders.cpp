#include "manager/lineup_change.h"

namespace zephra::manager {

void DescribeLineupChange() {}  // notes the lineup changes since the last pitch

}  // namespace zephra::manager
