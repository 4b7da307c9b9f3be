/*
 * Edits the member entries, the statistician and the league name of the loaded address book in
 * memory; SaveAddressBookChanges then writes the book to the league folder. Callers name a member
 * by its entry number, which AddressBookRows hands out and which stays the same when other entries
 * are deleted. The statistician is held once in the book as such a number, with 0 for none, so it
 * has to be kept in step with the entries.
 */
#include "exchange/files/address_book/address_book_edits.h"

#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/league/address_book.h"

namespace zephra::exchange::files {

namespace {

bool IsEntry(int entry) { return entry >= 1 && entry <= store::kAddressBookTeams; }

store::AddressBookTeamEntry& Entry(int entry) { return store::AddressBooks().AddressBookTeams[entry]; }

// The entry as a delete leaves it: free, every field shown here empty.
void Clear(store::AddressBookTeamEntry& e) {
  e.InUse = 0;
  e.MemberName.Set("");
  e.EmailAddress.Set("");
  e.SendGameReports = 0;
}

}  // namespace

std::vector<MemberRow> AddressBookRows() {
  std::vector<MemberRow> rows;
  for (int entry = 1; entry <= store::kAddressBookTeams; ++entry) {
    if (Entry(entry).InUse == 1) rows.push_back({entry, std::string(platform::RightTrimmed(Entry(entry).MemberName.Str()))});
  }
  return rows;
}

int AddAddressBookMember(platform::Talk& talk) {
  for (int entry = 1; entry <= store::kAddressBookTeams; ++entry) {
    store::AddressBookTeamEntry& e = Entry(entry);
    if (e.InUse != 0) continue;
    // Clear sets InUse to 0, so it has to run before the entry is marked as taken.
    Clear(e);
    e.InUse = 1;
    e.MemberName.Set("Noname");
    return entry;
  }
  talk.Message("The league address book is full!");
  return 0;
}

bool DeleteAddressBookMember(platform::Talk& talk, int entry) {
  if (!IsEntry(entry)) {
    talk.Message("You must highlight a member to delete!");
    return false;
  }
  Clear(Entry(entry));
  // The statistician is known by number alone. If entry 7 were deleted and the number kept, the
  // next member added to entry 7 would take over the role.
  if (IsStatistician(entry)) store::AddressBooks().AddressBook.StatisticianTeam = 0;
  return true;
}

void SetMemberName(int entry, std::string_view text) {
  if (IsEntry(entry)) Entry(entry).MemberName.Set(platform::Trimmed(text));
}

void SetMemberAddress(int entry, std::string_view text) {
  if (IsEntry(entry)) Entry(entry).EmailAddress.Set(platform::Trimmed(text));
}

void SetStatistician(int entry, bool ticked) {
  if (!IsEntry(entry)) return;
  std::uint8_t& statistician = store::AddressBooks().AddressBook.StatisticianTeam;
  if (ticked) {
    statistician = static_cast<std::uint8_t>(entry);
  } else if (statistician == entry) {
    // Unticking an entry that does not hold the role leaves the present statistician in place.
    statistician = 0;
  }
}

bool IsStatistician(int entry) { return IsEntry(entry) && store::AddressBooks().AddressBook.StatisticianTeam == entry; }

void SetAutoReport(int entry, bool ticked) {
  if (IsEntry(entry)) Entry(entry).SendGameReports = ticked ? 1 : 0;
}

bool SaveAddressBookChanges(const std::filesystem::path& league, std::string_view leagueName) {
  // The new name stays in the loaded book even when the save below fails.
  store::AddressBooks().AddressBook.LeagueName.Set(platform::RightTrimmed(leagueName));
  try {
    store::SaveAddressBook(league);
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "League Address Book");
    return false;
  }
  return true;
}

}  // namespace zephra::exchange::files
