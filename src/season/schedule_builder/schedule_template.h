#pragma once

#include <filesystem>
#include <string>

#include "season/schedule_builder/scheduling_teams.h"

// A schedule template: another league's schedule file, its games taken
// with this league's teams shuffled within blocks of ten team numbers.
namespace zephra::season {

struct TemplateImportResult {
  bool Imported = false;
  int Records = 0;  // records the template holds
  int Kept = 0;     // games kept for this league
  std::string Message;
};

// Puts the template's games in the schedule in memory (nothing written). A
// template that cannot be read or holds more games than the schedule can
// leaves the schedule as it was.
TemplateImportResult ReadScheduleTemplate(const std::filesystem::path& file, const SchedulingTeams& teams);

// ReadScheduleTemplate, then the league's schedule file rewritten with the
// games and read back.
TemplateImportResult ImportScheduleTemplate(const std::filesystem::path& file, const SchedulingTeams& teams);

}  // namespace zephra::season
