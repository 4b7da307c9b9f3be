#pragma once

namespace zephra::engine {

// From the chances of the analysed matchup and the runners on base: the
// chance in per cent that each runner, lead runner first, and then the
// batter scores on this plate appearance, and their sum, at most 100.
void ComputeRunProductionValue();

}  // namespace zephra::engine
