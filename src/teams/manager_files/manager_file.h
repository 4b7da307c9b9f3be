#pragma once

#include <filesystem>
#include <string>

#include "platform/clock.h"

// The manager file (".man"): record 1 the team's manager record, record 2
// its lineup record, each 20000 bytes, with the players' settings in the
// records' slot tables. A mailed file holds record 1 only.
namespace zephra::teams {

// "<League> BOSTON Manager 05-17-2026.man".
std::string ManagerExportFileName(const std::string& leagueName, const std::string& city,
                                  const platform::CalendarDate& date);

// The last component of the league folder's path.
std::string LeagueName();

// Export: fills the tables from side `side` and writes both records of
// `team` into folder; returns the file's name. Throws when it cannot write.
std::string ExportManagerFile(int side, int team, const std::filesystem::path& folder);

// Writes `team`'s manager record, and its lineup record when asked, as a
// whole new file: nothing of an older file of that name stays behind.
// Throws when it cannot write.
void WriteManagerFile(const std::filesystem::path& path, int team, bool withLineupRecord);

enum class ManagerImportResult {
  Updated,      // the team took the file's settings; the file is deleted
  NoTeam,       // the file's team is 0: nothing changed, the file is deleted
  WrongTeam,    // the file belongs to another team than the one asked for
  Declined,     // the user kept the team's settings
  Unreadable,   // not a manager file, or its team is none of this league
};

// Import into the team the file names, loaded into side 1 and saved.
// `expectedTeam` > 0 (from the roster screen) accepts only that team's file
// whose name carries its city. Asks before it overwrites the team and tells
// the user the outcome.
ManagerImportResult ImportManagerFile(const std::filesystem::path& file, int expectedTeam);

}  // namespace zephra::teams
