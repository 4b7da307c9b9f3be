#pragma once

namespace zephra::gamescreen {

// Sets the crowd's sound for the play just told.
void SetCrowdReaction();

}  // namespace zephra::gamescreen
