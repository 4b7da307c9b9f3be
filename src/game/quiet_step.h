#pragma once

namespace zephra::game {

// A step nobody watches: played without the screen, outside an internet
// game, with no film kept and no line sink attached. Such a step makes every
// draw and keeps every count, line index and mark, but may leave out the
// texts only a listener or a viewer would get.
bool QuietStep();

// The league rules ask for a film of this game: of human games when a side
// is managed by a person, of computer games when both are.
bool FilmWanted();

}  // namespace zephra::game
