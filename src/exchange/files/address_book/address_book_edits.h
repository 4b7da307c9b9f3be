#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/talk.h"

// The League Address Book window's edits of the loaded address book: its
// member entries 1..240 (`AddressBookTeams`), the league statistician and
// the league name. Only a save writes them.
namespace zephra::exchange::files {

struct MemberRow {
  int Entry = 0;
  std::string Name;  // right-trimmed
};

// Every entry in use, in entry order.
std::vector<MemberRow> AddressBookRows();

// The lowest free entry becomes a member "Noname"; 0, told, when the book
// is full.
int AddAddressBookMember(platform::Talk& talk);

// Clears the entry and, when it was the statistician, leaves the league
// without one. Entry 0 is told "You must highlight a member to delete!".
bool DeleteAddressBookMember(platform::Talk& talk, int entry);

// The trimmed text, cut to its field.
void SetMemberName(int entry, std::string_view text);
void SetMemberAddress(int entry, std::string_view text);

// Ticked makes the entry the statistician; cleared leaves none when it was.
void SetStatistician(int entry, bool ticked);
bool IsStatistician(int entry);
void SetAutoReport(int entry, bool ticked);

// "&Save Changes": the league name (right-trimmed, cut to 40) and the whole
// book written into the league folder `league`. False, told, when it
// cannot be written.
bool SaveAddressBookChanges(const std::filesystem::path& league, std::string_view leagueName);

}  // namespace zephra::exchange::files
