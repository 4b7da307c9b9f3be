#pragma once

namespace zephra::engine {

// Charges an outfielder's error on a hit: the fielding side's and the
// inning's errors, a base on a misplay for every runner on base, the
// fielder's errors at the position, and the play's error codes.
void ChargeOutfieldError(int position);

}  // namespace zephra::engine
