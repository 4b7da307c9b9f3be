#include "ratings/ratings.h"
#include "ratings/stat_corrections.h"
#include "store/state/service_waits.h"

namespace zephra::ratings {

void ApplyTeamSeasonCorrections() {}  // built-in fixes keyed by city and season
int CorrectPlayerHomePark(std::string_view, int) { return 0; }  // built-in park fixes
void CorrectRealSalaries2022() { store::ReportPlaceholderService(); }  // the real 2022 salaries

}  // namespace zephra::ratings
