#pragma once

#include <string>

#include "season/schedule_builder/scheduler.h"

namespace zephra::season {

// What the approval window shows of a built season.
struct ScheduleAnalysis {
  struct TeamLine {
    int Total = 0, Road = 0, Home = 0, Division = 0;
  };
  std::array<TeamLine, kTeamSlots> Teams{};
  // [team][opponent]: games at the team's park against the opponent.
  std::vector<std::array<int, kTeamSlots>> HomeAgainst = std::vector<std::array<int, kTeamSlots>>(kTeamSlots);
  int Scheduled = 0;
  int Expected = 0;
  int SlotCount = 0;

  bool Short() const { return Scheduled < Expected; }
  // " 2430 of 2430 Scheduled "
  std::string CountText() const;
  // "  27.5 Weeks  "
  std::string WeeksText() const;
  // A matrix cell: "-" for the team itself; the total against the opponent
  // (empty for none), or with `roadHome` "road-home" games.
  std::string MatrixCell(int team, int opponent, bool roadHome) const;
};

ScheduleAnalysis AnalyzeSeason(const SchedulerState& state, int seasonLength);

}  // namespace zephra::season
