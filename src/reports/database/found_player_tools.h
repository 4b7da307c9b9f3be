#pragma once

#include <string>
#include <vector>

// The database's "Tools" commands on the players the listing found:
// deleting them or releasing them to the free agent pool.
namespace zephra::reports {

enum class FoundPlayersTool { Delete, Release };

inline constexpr char kNoPlayersFound[] = "No players found!";

// The first question: "Delete 3 players?", "Release 1 player to the free
// agent pool?".
std::string FoundPlayersQuestion(FoundPlayersTool tool, int count);

// Asks the question and its "Confirm. " twice-over; true when both were
// answered yes. With no rows, "No players found!" and false.
bool ConfirmFoundPlayersTool(FoundPlayersTool tool, int count);

// Gives each player the team code 0 (delete) or 99 (release) and writes
// him to the player file (combined lines live only in memory); a player of
// a league or extra team leaves its roster slot and every daily lineup
// entry naming that slot. The caller loads the player file again.
void ApplyFoundPlayersTool(FoundPlayersTool tool, const std::vector<int>& players);

}  // namespace zephra::reports
