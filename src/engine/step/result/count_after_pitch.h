#pragma once

namespace zephra::engine {

// The count after the pitch: a ball, a strike or a foul (never strike three)
// adds to it, a wild pitch, passed ball, pitchout or catcher's pickoff is a
// ball, a steal, balk, pickoff or hidden-ball trick leaves it, and any play
// that ends the plate appearance starts a fresh count.
void UpdateCount();

}  // namespace zephra::engine
