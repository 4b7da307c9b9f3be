#pragma once

#include <filesystem>
#include <string>

#include "platform/clock.h"

// The manager editor's ".MAN" file: the club's manager record and lineup
// record, with its colours and logo in the lineup record.
namespace zephra::teams {

// The city, a blank, the date as mm-dd-yyyy and ".MAN": "Boston 07-04-2026.MAN".
std::string ClubManagerFileName(const std::string& city, const platform::CalendarDate& date);

// Fills the records from side `side`, copies the club's colours and logo and
// writes the file into `folder`; returns its name. Throws when it cannot
// write.
std::string ExportClubManager(int side, int team, const std::filesystem::path& folder);

}  // namespace zephra::teams
