#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/records/players/player_record.h"

// What the daily-lineup imports share: the position texts, a roster
// player's name as the files write it, and the entries they write.
namespace zephra::tools::data {

// The loaded side the imports work in.
inline constexpr int kLineupSide = 1;

// "P" 1, "C" 2, "1B" 3 .. "RF" 9, "DH" 10 (trimmed, capitals); nothing for
// another text.
std::optional<int> PositionOfText(std::string_view text);

// Trimmed first name, `between`, trimmed last name.
std::string NameKey(const store::PlayerRecord& p, std::string_view between = " ");

// Whether roster slot 1..100 of the import side holds a player of its club.
bool ClubPlayerAt(int slot);

// Games of the real season (stat set 1) at position 1..9.
int GamesAtPosition(const store::PlayerRecord& p, int position);

// A daily-lineup date the club's manager record holds: months 3..10.
bool ManagerMonth(int month);

// Every daily-lineup entry of months 3..10 of the club emptied.
void ClearManagerMonths(int team);

}  // namespace zephra::tools::data
