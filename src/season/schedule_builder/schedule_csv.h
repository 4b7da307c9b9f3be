#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "season/schedule_builder/scheduling_teams.h"

// The schedule's text file: five items per game (month, day, day/night
// letter, visitor city, home city), separated by commas or line breaks.
namespace zephra::season {

struct CsvImportResult {
  bool Imported = false;
  std::string Message;  // the refusal, or "Imported n games!"
};

// Replaces the schedule in memory with the games of `text`, or leaves it
// exactly as it was and says why.
CsvImportResult ImportCsvSchedule(std::string_view text, const SchedulingTeams& teams);

// The export's rows: every game that is not deleted.
std::vector<std::array<std::string, 5>> ScheduleExportRows(const SchedulingTeams& teams);

// Rows as the file holds them: comma-separated, lines ending CR LF.
std::string CsvText(const std::vector<std::array<std::string, 5>>& rows);

}  // namespace zephra::season
