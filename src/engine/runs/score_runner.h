#pragma once

// Scoring the runner at position CurrentRunnerBase (0 the batter on a home
// run, 1..4; the play routines nearly always advance him to 4 first). It
// adds the run, writes the scoring-play note, decides who is charged with
// the run, whether it is earned and batted in, credits the statistics,
// follows the pitchers of record and ends the game on a walk-off. A runner
// scores at most once per pitch (a home run aside), and nothing scores once
// the game is over.
namespace zephra::engine {

void ScoreRunner();

}  // namespace zephra::engine
