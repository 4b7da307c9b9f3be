#pragma once

namespace zephra::engine {

// Between the result and its resolver: the commentary before the pitch, the
// relief for an empty mound, the steal jump, and the lines of the runners
// going, the steal called off and the pitchout.
void WritePrePitchLines();

}  // namespace zephra::engine
