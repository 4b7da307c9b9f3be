#pragma once

#include <string>

#include "store/league/record_book.h"
#include "store/records/teams/team_record.h"

namespace zephra::postgame {

// The texts a new entry of the record book is stored with.
struct RecordHolder {
  std::string Holder;    // the player's display name or the club's city
  std::string Team;      // the side's abbreviation; empty for a club
  std::string Opponent;  // the other side's abbreviation
  std::string Date;      // the season year, or month/day/year of the game
};

// The holder's own season entry: same holder and team texts and, in a book
// other than the league's own, the same season text.
struct OwnEntryKey {
  std::string Holder;
  std::string Team;
  bool MatchTeam = true;
  std::string Season;
  bool MatchSeason = false;
};

// Writes value and holder into the fifth entry (the old fifth is lost), then
// moves it up past every entry with a smaller value.
void StoreRecordBookEntry(store::RecordBookEntry& entry, int value, const RecordHolder& holder);

// Moves an entry whose value was raised in place up to its rank: from the
// fourth place to the first, an entry changes places with the one below it
// when that one's value is greater. Among equal values the older ranks higher.
void ShiftRecordBookEntries(store::RecordBookEntry& entry);

// A season value at least the fifth entry's: the holder's own entry is
// raised in place (the last of his entries), else a new one is stored.
void PlaceSeasonRecord(store::RecordBookEntry& entry, int value, const RecordHolder& holder, const OwnEntryKey& own);

// The texts of a side's holder; the date is the season year (book 1) or
// the game's date (book 2).
RecordHolder SideHolder(int side, std::string holder, bool club, int book);

// The book being worked on is not the league's own.
bool WorkingOnAllTimeBook();

// In a playoff game the books are examined only when the bracket says so.
bool RecordsExaminedThisGame();

// The club's season is over for the rate categories: its games reach the
// rules' season length, or its real season's when that is over realLimit.
bool ClubSeasonComplete(const store::TeamRecord& club, int realLimit, bool zeroLengthNeverComplete);

// The season book's value of a rate stored as a whole number: 1000 x a rate
// read from its three-decimal text, 9999 - 100 x an earned run average.
int RateRecordValue(double rate);
int EraRecordValue(double era);

}  // namespace zephra::postgame
