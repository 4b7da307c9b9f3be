/*
 * Exports one club's manager and lineup records to a file named after its city and today's date.
 * The export function first has the tables filled from the side's players, then puts the club's
 * colours and logo into the stored lineup record, and only then writes, because the writer reads
 * the records from the store by team number.
 */
#include "teams/manager_files/club_manager_file.h"

#include <cstdio>

#include "store/files/file_names.h"
#include "store/state/state.h"
#include "teams/manager_files/manager_file.h"
#include "teams/manager_files/manager_tables.h"

namespace zephra::teams {

std::string ClubManagerFileName(const std::string& city, const platform::CalendarDate& date) {
  // The remainders bound each field, so the usual ten characters, as in 07-04-2026, and the
  // terminator fit in 16 bytes.
  char stamp[16];
  std::snprintf(stamp, sizeof stamp, "%02d-%02d-%04d", date.Month % 100, date.Day % 100, date.Year % 10000);
  return city + " " + stamp + ".MAN";
}

std::string ExportClubManager(int side, int team, const std::filesystem::path& folder) {
  BuildExportCoach(side, team);
  const store::TeamRecord& club = store::Teams(team);
  store::TeamLineupRecord& lineups = store::TeamLineups(team);
  lineups.HomeForeColorCopy = club.HomeForeColor;
  lineups.HomeBackColorCopy = club.HomeBackColor;
  lineups.RoadForeColorCopy = club.RoadForeColor;
  lineups.RoadBackColorCopy = club.RoadBackColor;
  lineups.LogoFileCopy = club.LogoFile.Raw();
  lineups.ColorCopyStamp = 99;
  const std::string name =
      ClubManagerFileName(store::CleanFileName(club.City.Str()), platform::CurrentClock().Today());
  WriteManagerFile(folder / name, team, true);
  return name;
}

}  // namespace zephra::teams
