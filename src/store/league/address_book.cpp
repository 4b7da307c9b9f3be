#include "store/league/address_book.h"

#include <vector>

#include "store/setup/folders_state.h"
#include "store/records/record_file.h"

namespace zephra::store {

namespace {

constexpr std::uint8_t kMarkerSet = 99;
constexpr int kMemberTeams = 80;

using std::filesystem::path;

path AddressBookPath(const path& folder) { return folder / kAddressBookFile; }

std::size_t TeamOffset(int team) {
  return static_cast<std::size_t>(AddressBookTeamRecord(team) - 1) * kAddressBookTeamRecordLength;
}

// Not in use, texts blank.
void ClearEntry(AddressBookTeamEntry& entry) {
  entry = AddressBookTeamEntry{};
  entry.MemberName.Set("");
  entry.CoachName.Set("");
  entry.StreetAddress.Set("");
  entry.InstantMessageName.Set("");
  entry.EmailAddress.Set("");
  entry.CityLine.Set("");
  entry.Phone.Set("");
  entry.State.Set("");
  entry.ZipCode.Set("");
}

// Member entries 1..80 belonged to teams 1..80 before teams had entries.
void MoveMembersToTeams(AddressBookTables& book) {
  AddressBookRecord& members = book.AddressBook;
  if (members.ConversionMarker == kMarkerSet) return;
  members.ConversionMarker = kMarkerSet;
  for (int team = 1; team <= kAddressBookTeams; ++team) {
    AddressBookTeamEntry& entry = book.AddressBookTeams[team];
    if (team > kMemberTeams) {
      ClearEntry(entry);
      continue;
    }
    entry.InUse = members.InUse[team];
    entry.MemberName = members.MemberName[team];
    entry.EmailAddress = members.EmailAddress[team];
    entry.SendGameReports = members.SendGameReports[team];
    entry.CoachName = members.CoachName[team];
    entry.CityLine = members.CityLine[team];
    entry.StreetAddress = members.StreetAddress[team];
    entry.Phone = members.Phone[team];
    entry.State = members.State[team];
    entry.ZipCode = members.ZipCode[team];
    entry.InstantMessageName = members.InstantMessageName[team];
  }
}

void SettleLeagueName(AddressBookRecord& book, int firstTeamSeason, bool firstTeamInLeague) {
  const std::string name = book.LeagueName.Str();
  if (book.NameMarker != kMarkerSet || name.size() < 3 || name.back() == '/') {
    book.NameMarker = kMarkerSet;
    book.LeagueName.Set(std::to_string(firstTeamSeason));
  }
  if (book.LeagueName.Str() == "1999" && !firstTeamInLeague) book.LeagueName.Set("League Name");
}

std::string TitleOf(const AddressBookRecord& book, const path& league) {
  const std::string name = book.LeagueName.Str();
  if (name.size() >= 3) return name;
  std::string folder = league.string();
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder.size() > 4 ? folder.substr(folder.size() - 4) : folder;
}

}  // namespace

void LoadAddressBook(int firstTeamSeason, bool firstTeamInLeague) {
  LoadAddressBook(Folders().LeagueFolder, firstTeamSeason, firstTeamInLeague);
}

void LoadAddressBook(const path& folder, int firstTeamSeason, bool firstTeamInLeague) {
  AddressBookTables& book = AddressBooks();
  const std::vector<std::uint8_t> bytes = RecordFile(AddressBookPath(folder), kAddressBookRecordLength).ReadWhole();
  DecodeRecord(bytes.data(), bytes.size(), book.AddressBook);
  for (int team = 1; team <= kAddressBookTeams; ++team) {
    const std::size_t offset = TeamOffset(team);
    const std::size_t available = offset < bytes.size() ? bytes.size() - offset : 0;
    DecodeRecord(bytes.data() + (available > 0 ? offset : 0), available, book.AddressBookTeams[team]);
  }
  MoveMembersToTeams(book);
  SettleLeagueName(book.AddressBook, firstTeamSeason, firstTeamInLeague);
  book.LeagueTitle = TitleOf(book.AddressBook, folder);
}

void SaveAddressBook() { SaveAddressBook(Folders().LeagueFolder); }

void SaveAddressBook(const path& folder) {
  const AddressBookTables& book = AddressBooks();
  RecordFile file(AddressBookPath(folder), kAddressBookRecordLength);
  const std::vector<std::uint8_t> old = file.ReadWhole();
  std::vector<std::uint8_t> bytes = old;
  const std::size_t end = TeamOffset(kAddressBookTeams) + kAddressBookTeamRecordLength;
  if (bytes.size() < end) bytes.resize(end, 0);
  EncodeRecord(book.AddressBook, bytes.data());
  for (int team = 1; team <= kAddressBookTeams; ++team) EncodeRecord(book.AddressBookTeams[team], bytes.data() + TeamOffset(team));
  if (file.Exists() && bytes == old) return;
  file.Replace(bytes);
}

}  // namespace zephra::store
