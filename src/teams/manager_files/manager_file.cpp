/*
 * Writes and reads manager files made of fixed-length records, the manager record first and the
 * lineup record second. Export fills the stored records from a side's players and writes them out.
 * Import works on local copies: it checks the file and its team, asks the user, loads the team
 * into side 1, limits the codes, copies the settings to the players and then stores and saves.
 * Until the user agrees, no team data changes.
 */
#include "teams/manager_files/manager_file.h"

#include <cstdio>

#include "loading/team_load.h"
#include "platform/dialogs.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "teams/manager_files/manager_tables.h"

namespace zephra::teams {

namespace {

// Changes ASCII letters only; other bytes, such as accented letters, stay as they are.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// A file from another league may name any team: it fits this league only
// when its team exists here with the city the file's name carries.
bool NameFitsTeam(const std::string& fileName, int team) {
  // An empty city would count as a prefix of every file name, so it is refused before the
  // comparison.
  const std::string city = store::Teams(team).City.Str();
  if (city.empty()) return false;
  // Searching backwards from position 0 can match only at the very start, so this is a
  // case-sensitive prefix test: "Boston" fits "Boston 07-04-2026.MAN".
  if (fileName.rfind(city, 0) == 0) return true;
  const std::string current = Upper(store::Teams(store::Cursor().CurrentTeam).City.Str());
  return !current.empty() && Upper(fileName).find(current) != std::string::npos;
}

// A record padded with zeros to the file's record length, so the file holds
// whole records.
template <class T>
void AppendWholeRecord(std::string& bytes, const T& record) {
  const std::vector<std::uint8_t> encoded = store::EncodeRecord(record);
  bytes.append(encoded.begin(), encoded.end());
  // The size already includes the encoded bytes, so taking them off again ends the string exactly
  // one record length past its old end. With 20000-byte records the second one therefore starts at
  // offset 20000, where a read of record 2 looks for it.
  bytes.resize(bytes.size() + static_cast<std::size_t>(store::kManagerRecordLength) - encoded.size(), '\0');
}

}  // namespace

std::string ManagerExportFileName(const std::string& leagueName, const std::string& city,
                                  const platform::CalendarDate& date) {
  return leagueName + " " + Upper(city) + " Manager " + TwoDigits(date.Month) + "-" + TwoDigits(date.Day) + "-" +
         std::to_string(date.Year) + ".man";
}

std::string LeagueName() {
  std::filesystem::path folder = store::Folders().LeagueFolder;
  // A path that ends in a separator has an empty last component; stepping to the parent turns
  // "Leagues/Alpha/" into "Leagues/Alpha", which yields "Alpha".
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder.filename().string();
}

std::string ExportManagerFile(int side, int team, const std::filesystem::path& folder) {
  BuildExportCoach(side, team);
  const std::string city = store::CleanFileName(store::Teams(team).City.Str());
  const std::string name =
      ManagerExportFileName(store::CleanFileName(LeagueName()), city, platform::CurrentClock().Today());
  WriteManagerFile(folder / name, team, true);
  return name;
}

void WriteManagerFile(const std::filesystem::path& path, int team, bool withLineupRecord) {
  std::string bytes;
  // Both records are gathered in memory first, so the file is written in a single call.
  AppendWholeRecord(bytes, store::Managers(team));
  if (withLineupRecord) AppendWholeRecord(bytes, store::TeamLineups(team));
  store::WriteFileAtomically(path, bytes);
}

ManagerImportResult ImportManagerFile(const std::filesystem::path& path, int expectedTeam) {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  const store::RecordFile file(path, store::kManagerRecordLength);
  // One full record is the least that can be read; a shorter file is turned away before the read.
  if (!file.Exists() || file.ByteLength() < static_cast<std::uint64_t>(store::kManagerRecordLength)) {
    dialogs.ShowMessage("This is not a manager file!", "Import Manager");
    return ManagerImportResult::Unreadable;
  }
  store::ManagerRecord manager = file.Read<store::ManagerRecord>(1);
  const int team = manager.ManagerTeamNumber;
  if (expectedTeam > 0 && (team != expectedTeam || !NameFitsTeam(path.filename().string(), expectedTeam))) {
    const std::string message = "Coach file does not match " + store::Teams(expectedTeam).City.Str() + "!";
    dialogs.ShowMessage(message, message);
    return ManagerImportResult::WrongTeam;
  }
  // Reached only when no particular team was expected, since a positive expectedTeam has already
  // rejected team 0.
  if (team == 0) {
    store::Files().Remove(path);
    return ManagerImportResult::NoTeam;
  }
  // The number indexes the team tables, so it is checked before the city is looked up.
  if (!store::IsTeamNumber(team) || store::Teams(team).City.Str().empty()) {
    dialogs.ShowMessage("The manager file names no team of this league.", "Import Manager");
    return ManagerImportResult::Unreadable;
  }
  const std::string city = store::Teams(team).City.Str();
  if (!dialogs.AskYesNo("Replace the manager settings of " + city + " with this file?", "Import Manager")) {
    return ManagerImportResult::Declined;
  }
  // A mailed file holds the manager record only: the team keeps its own
  // lineup record and the players the settings kept there.
  const bool hasLineupRecord =
      file.ByteLength() >= 2 * static_cast<std::uint64_t>(store::kManagerRecordLength);
  // The side must hold this team before the tables are copied, because the import writes into side
  // 1's players and the save at the end takes that side.
  loading::LoadTeam(team, 1);
  store::PointCursorAt(team, 1);
  store::TeamLineupRecord lineups =
      hasLineupRecord ? file.Read<store::TeamLineupRecord>(2) : store::TeamLineups(team);
  // Codes are limited before they reach the players or the store, so both receive the limited
  // values.
  ClampImportedCodes(manager, lineups);
  ImportCoachTables(manager, lineups, 1, hasLineupRecord);
  // Stored after the table import, which may still reset opener choices in this local copy.
  store::Managers(team) = manager;
  store::TeamLineups(team) = lineups;
  loading::SaveTeam(1);
  // The file goes only after the save call has returned.
  store::Files().Remove(path);
  const std::string message = city + " manager is updated.";
  dialogs.ShowMessage(message, message);
  return ManagerImportResult::Updated;
}

}  // namespace zephra::teams
