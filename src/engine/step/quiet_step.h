#pragma once

namespace zephra::engine {

// A step nobody watches: played without the screen, outside an internet
// game, with no film kept and no line sink attached. Such a step makes every
// draw and keeps every count, line index and mark, but may leave out the
// texts only a listener or a viewer would get.
bool QuietStep();

}  // namespace zephra::engine
