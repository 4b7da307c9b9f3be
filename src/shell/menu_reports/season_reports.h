#pragma once

#include <string>
#include <vector>

// The replay season's hitting streaks and the manager of the year.
namespace zephra::shell {

// The 50 longest current and the 50 longest replay-season hitting streaks
// of the league teams' players, side by side.
std::vector<std::string> HittingStreaksLines();

// The in-league teams' managers by record and by how far their teams beat
// the record their runs scored and allowed promise.
std::vector<std::string> ManagerOfTheYearLines();

// Reports > League > "Hitting Streaks" and "Manager Of The Year".
void HittingStreaksClick();
void ManagerOfTheYearClick();

}  // namespace zephra::shell
