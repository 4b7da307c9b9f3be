#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "platform/talk.h"
#include "store/records/league/park_record.h"

// The research database's park files brought into the program's ballpark
// table: each park's yearly hit factors, infield errors, last year and
// capacity for the season before the edition's.
namespace zephra::tools::data {

// The research database's five-letter id of each park 1..1000 ("" for none).
using ResearchParkIds = std::array<std::string, store::kParkCount + 1>;

// The folder of the research database's park files and their names.
std::filesystem::path ResearchParkFolder();
std::string ResearchParkListFile();
std::string ResearchParkUpdateFile(int season);
std::string ResearchParkConfigurationFile();
std::string ResearchParkErrorsFile(int season);

// The research id of each stock park of the loaded `Parks`, by its city,
// name and first year in the park list; a second-league copy (a name
// ending in " - A") takes its original's id, the one kept in its record
// when the list gives it none. Needs `Parks` loaded.
ResearchParkIds LoadResearchParkId();

// "Research DB Park Tool": the parks loaded, matched and updated from the
// four files, every park saved; "Done With Parks AND ERRORS!". A missing
// file stops the tool before any park changes.
void UpdateParksFromResearch(platform::Talk& talk);

}  // namespace zephra::tools::data
