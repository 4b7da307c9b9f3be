#pragma once

#include <optional>
#include <string>

// The built-in corrections of player records, each applying the rows of its
// kind in `FixUps()`.
namespace zephra::store {

struct PlayerRecord;
struct PlayerRecord2;
struct PlayerRepairContext;

// A player of a retired row, older than 50, leaves his team.
void RetireByRow(PlayerRecord& player);

// A pitcher of a row for the loaded team loses his wrong lines against him.
void FixAgainstLines(PlayerRecord& player, const PlayerRepairContext& context);

// A misspelt last name is corrected in the last and the short name.
void FixLastNameSpelling(PlayerRecord& player);

// A catcher of a row whose arm rating is 0 gets 5.
void FixCatcherArm(PlayerRecord& player);

// Notes a row says are wrong for the player's season are cleared.
void FixPlayerNotes(const PlayerRecord& player, PlayerRecord2& extended);

// A last name misspelt for the player born in a row's year is corrected.
void FixNameByBirthYear(PlayerRecord& player);

// The fixed nickname a row gives the player, if any.
std::optional<std::string> FixedNickname(const PlayerRecord& player);

}  // namespace zephra::store
