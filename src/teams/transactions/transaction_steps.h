#pragma once

#include <string>

#include "store/records/players/player_record.h"

// Steps the transactions list, the trade, the import and the multi-player
// moves share.
namespace zephra::teams {

// The team loaded into the side, or the side saved as the team; both leave
// the side and the team as the cursors.
void LoadSide(int side, int team);
void SaveSide(int side, int team);
// The team's city without its padding.
std::string TeamCity(int team);
// Whether a player of `team` in the side has played a playoff game; when
// one has, tells so and answers true.
bool RefusedAfterPlayoffs(int side, int team);
// Slots whose player belongs neither to the team nor to its former players.
int OpenRosterPlaces(int side, int team);
// The record of "BBPLAYER" the side's player in the slot was read from: the
// team's roster entry, or his own number once the entry is gone. A move
// writes him back there, never over another player whose number a stray
// record carries.
int RecordNumberOf(int team, int slot, const store::PlayerRecord& p);
// Slots whose roster entry is empty: where a player can be added.
int EmptyRosterEntries(int team);
// The lowest slot with an empty roster entry; 0 when none.
int FirstEmptyRosterEntry(int team);
// The slot's five records of the side emptied, for a player new to it.
void EmptySlotRecords(int side, int slot);
// "P", "C", "1B" .. "RF" for positions 1..9, "DH" for 10.
std::string PositionText(int position);
// A player leaving the team loses his rotation, relief, pinch-hitting and
// depth-chart places and his position preferences; his starter limits go
// too where `starterLimits` says so.
void ClearAssignments(store::PlayerRecord& p, bool starterLimits);
// "Jan".."Dec" at 1..12.
inline constexpr const char* kMonthAbbreviations[] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The month's abbreviation; empty outside 1..12.
std::string MonthText(int month);
// A number with a blank before it unless it is negative.
std::string SignedText(int value);
// A number written with a blank for its sign, right-aligned and cut to its
// last `width` characters.
std::string RightNumber(int value, std::size_t width);
// "<count> Player<word>" with the singular for one, e.g. " Players Imported!".
std::string CountWords(int count, const std::string& singular, const std::string& plural);

}  // namespace zephra::teams
