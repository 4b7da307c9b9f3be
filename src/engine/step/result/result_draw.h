#pragma once

namespace zephra::engine {

// Turns both managers' calls into the result of the pitch: the result
// model's draw, or the result the calls set themselves (an intentional
// walk, a steal, a pickoff throw, a pitchout), with the balk on a pickoff
// call and the wild pitch of an intentional walk or a pitchout.
void DrawOrSetResult();

}  // namespace zephra::engine
