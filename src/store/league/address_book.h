#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr char kAddressBookFile[] = "BBADDRESSBOOK";
inline constexpr int kAddressBookRecordLength = 30000;
inline constexpr int kAddressBookTeamRecordLength = 500;
inline constexpr int kAddressBookTeams = 240;
// Members 1..100 of the book; entry 0 is never a member.
inline constexpr int kAddressBookMembers = 100;

// The league's address book: 101 member entries (0..100) as parallel columns, then
// the league's own fields. Record 1 at record length 30000.
struct AddressBookRecord {
  Array1<std::uint8_t, 0, 100> InUse;
  Array1<FixedText<70>, 0, 100> MemberName;
  Array1<FixedText<40>, 0, 100> EmailAddress;
  Array1<std::uint8_t, 0, 100> SendGameReports;
  Array1<FixedText<30>, 0, 100> CoachName;
  Array1<FixedText<40>, 0, 100> CityLine;
  Array1<FixedText<30>, 0, 100> StreetAddress;
  Array1<FixedText<15>, 0, 100> Phone;
  Array1<FixedText<20>, 0, 100> State;
  Array1<FixedText<10>, 0, 100> ZipCode;
  Array1<FixedText<30>, 0, 100> InstantMessageName;
  std::uint8_t StatisticianTeam = 0;
  std::uint8_t Reserved = 0;
  FixedText<40> LeagueName;
  std::uint8_t NameMarker = 0;
  std::uint8_t ConversionMarker = 0;
};

template <class Io>
void Fields(Io& io, AddressBookRecord& r) {
  io(r.InUse, r.MemberName, r.EmailAddress, r.SendGameReports, r.CoachName, r.CityLine, r.StreetAddress, r.Phone,
     r.State, r.ZipCode, r.InstantMessageName, r.StatisticianTeam, r.Reserved, r.LeagueName, r.NameMarker,
     r.ConversionMarker);
}

// The contact entry of one team, at record team + 71 of the same file read
// at record length 500.
struct AddressBookTeamEntry {
  std::uint8_t InUse = 0;
  FixedText<70> MemberName;
  FixedText<40> EmailAddress;
  std::uint8_t SendGameReports = 0;
  FixedText<30> CoachName;
  FixedText<40> CityLine;
  FixedText<30> StreetAddress;
  FixedText<15> Phone;
  FixedText<20> State;
  FixedText<10> ZipCode;
  FixedText<30> InstantMessageName;
};

template <class Io>
void Fields(Io& io, AddressBookTeamEntry& r) {
  io(r.InUse, r.MemberName, r.EmailAddress, r.SendGameReports, r.CoachName, r.CityLine, r.StreetAddress, r.Phone,
     r.State, r.ZipCode, r.InstantMessageName);
}

constexpr long AddressBookTeamRecord(int team) { return team + 71; }

struct AddressBookTables {
  AddressBookRecord AddressBook;
  Array1<AddressBookTeamEntry, 1, kAddressBookTeams> AddressBookTeams;
  // The league's title on its web pages.
  std::string LeagueTitle;
};

AddressBookTables& AddressBooks();

// Reads the address book of the league folder `folder` (the open league's
// where none is given), moves older member entries to the team entries
// once, and settles the league's name and title. The league name defaults to
// team 1's season.
void LoadAddressBook(const std::filesystem::path& folder, int firstTeamSeason, bool firstTeamInLeague);
void LoadAddressBook(int firstTeamSeason, bool firstTeamInLeague);

// Writes the address book and the team entries into the league folder when
// that changes the file. Throws FileError on failure.
void SaveAddressBook(const std::filesystem::path& folder);
void SaveAddressBook();

}  // namespace zephra::store
