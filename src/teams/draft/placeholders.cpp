#include "teams/draft/draft_pool.h"

namespace zephra::teams {

void DisplayAgents() {}  // the pool grid of the draft window

}  // namespace zephra::teams
