#pragma once

namespace zephra::engine {

// "MISCDELAY": play stops for an animal, a ball or a fan on the field, a
// streaker, an illegal bat or a stoppage (an ill umpire, the scoreboard,
// the stands, sprinklers, lights, bees); the wait costs the pitchers on the
// mound some of their day, and the game notes the delay.
void ResolveMiscDelay();

}  // namespace zephra::engine
