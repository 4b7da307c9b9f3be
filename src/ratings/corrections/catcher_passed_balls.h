#pragma once

// The passed-ball rating of a catcher from his real-season games caught
// and passed balls: 5 without games, by bands of games without passed
// balls, else a quarter of his games per passed ball; 0 to 10, a half going
// to the even rating.
namespace zephra::ratings {

int PassedBallRatingFor(int games, int passedBalls);

}  // namespace zephra::ratings
