#pragma once

namespace zephra::engine {

// With runners on base the pitch may go wrong: a balk from the pitcher's
// balk rate, a passed ball from the catcher's rating and rate, a wild pitch
// from the pitcher's rate, each replacing the result decided so far; a
// passed ball or wild pitch on ball four is a walk. Marks a passed ball or
// wild pitch that may also count as a ball (`WildPitchOnBall`).
void DrawWildPitchPassedBallBalk();

// The chances before their draws: a balk per 100, a passed ball and a wild
// pitch per 1000. Each makes the draws its replay comparisons need.
double BalkChance();
double PassedBallChance();
double WildPitchChance();

}  // namespace zephra::engine
