/*
 * Sums a built season into the figures and texts of the approval window. AnalyzeSeason walks the
 * series once, adding each one's games to both teams; the text methods then read only those sums.
 */
#include "season/schedule_builder/schedule_analysis.h"

#include <cstdio>

namespace zephra::season {

ScheduleAnalysis AnalyzeSeason(const SchedulerState& state, int seasonLength) {
  ScheduleAnalysis analysis;
  analysis.SlotCount = state.SlotCount;
  for (int x = 1; x <= state.SeriesCount(); ++x) {
    const int home = state.SeriesHome[x];
    const int visitor = state.SeriesVisitor[x];
    const int games = state.SeriesLength[x];
    analysis.Scheduled += games;
    analysis.Teams[home].Total += games;
    analysis.Teams[home].Home += games;
    analysis.Teams[visitor].Total += games;
    analysis.Teams[visitor].Road += games;
    if (state.Division[home] == state.Division[visitor]) {
      analysis.Teams[home].Division += games;
      analysis.Teams[visitor].Division += games;
    }
    // Stored from the home side only; the road games of a pair are read by swapping the indexes.
    analysis.HomeAgainst[home][visitor] += games;
  }
  // Each game serves two teams, hence the half: 30 teams with 162 games expect 2430. An odd
  // product loses its half game.
  analysis.Expected = static_cast<int>(0.5 * state.TeamsTakingPart * seasonLength);
  return analysis;
}

std::string ScheduleAnalysis::CountText() const {
  return " " + std::to_string(Scheduled) + " of " + std::to_string(Expected) + " Scheduled ";
}

std::string ScheduleAnalysis::WeeksText() const {
  char text[32];
  // Two slots make a week, so 55 slots show as 27.5.
  std::snprintf(text, sizeof text, "  %.1f Weeks  ", SlotCount / 2.0);
  return text;
}

std::string ScheduleAnalysis::MatrixCell(int team, int opponent, bool roadHome) const {
  if (team == opponent) return "-";
  const int home = HomeAgainst[team][opponent];
  const int road = HomeAgainst[opponent][team];
  if (home + road == 0) return {};
  if (roadHome) return std::to_string(road) + "-" + std::to_string(home);
  return std::to_string(home + road);
}

}  // namespace zephra::season
