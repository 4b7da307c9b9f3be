#pragma once

// The statistics of a run: the runner's run, the runs allowed by the
// charged pitcher, the earned run of the responsible pitcher, and the
// batter's run batted in with the counters that go with it. In a playoff
// game the playoff lines take them instead of the season and game lines.
namespace zephra::engine {

// Credits the run of runner r (not 0) scoring at position b.
void CreditRun(int b, int r);

}  // namespace zephra::engine
