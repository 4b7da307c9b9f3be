/*
 * Produces the league directory in two forms, fixed-width lines for the report viewer and a CSV
 * file in the league folder. Both load the address book first and walk the same list of league
 * teams sorted by city, joining team, park and contact data. The name helper and the contact
 * lookup read the shared address book, so LoadBook has to run before either is used.
 */
#include "shell/menu_reports/league_directory.h"

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "postgame/leaders/rank_order.h"
#include "reports/csv_save.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "store/basics/line_writer.h"
#include "store/eras_parks/park_tables.h"
#include "store/files/file_error_report.h"
#include "store/files/file_names.h"
#include "store/league/address_book.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

namespace {

void LoadBook() {
  // Team 1's season and league flag choose which address book is loaded for the whole directory.
  const store::TeamRecord& first = store::Teams(1);
  store::LoadAddressBook(first.Season, first.InLeague == 1);
}

std::string LeagueName() { return store::AddressBooks().AddressBook.LeagueName.Str(); }

const store::AddressBookTeamEntry* Contact(int team) {
  // Teams beyond the address book have no entry; callers get null and leave the contact fields
  // empty.
  if (team < 1 || team > store::kAddressBookTeams) return nullptr;
  return &store::AddressBooks().AddressBookTeams[team];
}

std::string ParkName(int park) {
  // A park number outside the table gives an empty name instead of an out-of-range read.
  return park >= 1 && park <= store::kParkCount ? store::Parks(park).ParkName.Str() : "";
}

std::string Joined(std::initializer_list<std::string> parts) {
  // Compares addresses to recognise the first part, which gets no space before it. Every later
  // part does, even after empty ones: "", "Troy" gives " Troy".
  std::string text;
  for (const std::string& part : parts) text += (text.empty() && &part == parts.begin() ? "" : " ") + part;
  return text;
}

constexpr char kHeader[] = "Year,Team,Nickname,Abbreviation,AKA,Home Park,Manager,Email,Phone,Address";

}  // namespace

std::vector<int> DirectoryTeams() {
  std::vector<int> order;
  for (const int team : store::kTeamNumbers)
    if (store::Teams(team).InLeague == 1) order.push_back(team);
  // The sort counts places from 1, so both callbacks subtract 1 to reach the vector. City is
  // looked up through order at each call because the swaps keep moving the teams.
  const auto city = [&order](int i) { return store::Teams(order[static_cast<std::size_t>(i - 1)]).City.Raw(); };
  postgame::ExchangeSort(
      static_cast<int>(order.size()), [&](int i, int j) { return city(j) < city(i); },
      [&](int i, int j) { std::swap(order[static_cast<std::size_t>(i - 1)], order[static_cast<std::size_t>(j - 1)]); });
  return order;
}

std::vector<std::string> LeagueDirectoryLines() {
  LoadBook();
  const std::vector<int> order = DirectoryTeams();
  store::LineWriter out;
  out.Line(std::string(platform::RightTrimmedText(store::AddressBooks().AddressBook.LeagueName.Raw())) +
           " League Directory");
  out.EndLine();
  out.EndLine();
  out.Line("Year Team            Nickname        Abbrev   Home Park                     Manager                Contact Info");
  for (const int team : order) {
    // Reads the team again from its file before the line is built, so the printed details are
    // current; the order was fixed earlier from the records in memory.
    store::ReadTeamRecord(team);
    const store::TeamRecord& t = store::Teams(team);
    const store::AddressBookTeamEntry* contact = Contact(team);
    const std::string reach = contact ? contact->EmailAddress.Str() + "  " + contact->Phone.Str() : "";
    out.Line(std::to_string(t.Season) + " " + store::Padded(t.City) + " " + store::Padded(t.Nickname) + " " +
             store::Padded(t.Abbreviation) + "      " + store::LeftPadded(ParkName(t.HomePark), 25) + "     " +
             store::Padded(t.ManagerName) + " " + std::string(platform::Trimmed(reach)));
  }
  return out.Lines();
}

std::filesystem::path LeagueDirectoryFile() {
  LoadBook();
  return store::Folders().LeagueFolder / store::CleanFileName(LeagueName() + " League Directory.csv");
}

std::string LeagueDirectoryCsv() {
  LoadBook();
  std::string text = std::string(kHeader) + "\r\n";
  for (const int team : DirectoryTeams()) {
    const store::TeamRecord& t = store::Teams(team);
    std::string aka;
    // Each name keeps its padding and only the ends of the joined text are trimmed later, so gaps
    // between the names remain.
    for (int k = 1; k <= 6; ++k) aka += (k > 1 ? " " : "") + store::Padded(store::Managers(team).Aka[k]);
    const store::AddressBookTeamEntry* contact = Contact(team);
    // Takes a pointer to member so one null check serves all contact fields. A team without an
    // entry gives empty cells, which keeps later columns in place.
    const auto field = [contact](const auto& member) { return contact ? (contact->*member).Str() : std::string(); };
    // The ten cells follow the order of kHeader, so a column added or moved in one has to change
    // in the other.
    const std::string cells[] = {
        " " + std::to_string(t.Season) + " ",
        t.City.Str(),
        t.Nickname.Str(),
        t.Abbreviation.Str(),
        std::string(platform::Trimmed(aka)),
        ParkName(t.HomePark),
        t.ManagerName.Str(),
        field(&store::AddressBookTeamEntry::EmailAddress),
        field(&store::AddressBookTeamEntry::Phone),
        Joined({field(&store::AddressBookTeamEntry::StreetAddress), field(&store::AddressBookTeamEntry::CityLine),
                field(&store::AddressBookTeamEntry::State), field(&store::AddressBookTeamEntry::ZipCode)}),
    };
    for (const std::string& cell : cells) text += reports::CsvField(cell) + ",";
    text += "\r\n";
  }
  return text;
}

void ViewLeagueDirectoryViewPrint() {
  // The report call takes no lines itself, so they have to be written to the report file before it
  // runs.
  reports::WriteReportFile(LeagueDirectoryLines());
  reports::StatReportXXX();
}

void ViewLeagueDirectorySpreadsheet() {
  const std::filesystem::path file = LeagueDirectoryFile();
  // Read after LeagueDirectoryFile, which has loaded the address book that holds the name.
  const std::string name = LeagueName();
  try {
    store::WriteFileAtomically(file, LeagueDirectoryCsv());
  } catch (const store::FileError& error) {
    store::ShowFileError(error, name + " Directory Not Saved!");
    // Leaves before the message below, so a failed write is not also reported as saved.
    return;
  }
  platform::CurrentDialogs().ShowMessage(
      name + " League Directory.csv saved in " + store::Folders().LeagueFolder.string(), name + " Directory Saved!");
}

}  // namespace zephra::shell
