#pragma once

#include <span>
#include <string_view>

#include "ratings/corrections/correction_rows.h"
#include "ratings/corrections/player_keys.h"

namespace zephra::store {
struct PlayerRecord;
struct PlayerRecord2;
struct TeamRecord;
}  // namespace zephra::store

// Tests correction rows against one player and applies those that hold.
namespace zephra::ratings {

// The player being corrected, his keys, and the club being loaded (none
// when the club is not a team number 1..240).
struct CorrectionTarget {
  store::PlayerRecord& Player;
  store::PlayerRecord2& Extended;
  store::TeamRecord* Club = nullptr;
  PlayerKeys& Keys;
  // The team of the player's side, for rows that test its city.
  const store::TeamRecord* SideClub = nullptr;
  // Rows compare the keys as built before the first of them, even after
  // one has changed a name.
  bool KeepKeys = false;
};

// Whether the condition holds for the player's current values.
bool Holds(store::PlayerRecord& player, const Condition& condition);

// Every row in order; a later row sees what an earlier one wrote, its name
// keys included. Capital-key rows hold their keys in capitals.
void ApplyRows(std::span<const CorrectionRow> rows, CorrectionTarget& target);

// Whether a correction row's writes were made.
bool ApplyRow(const CorrectionRow& row, CorrectionTarget& target);

// Whether the row's key, or one of its other spellings, is the player's.
bool KeyMatches(const CorrectionRow& row, const CorrectionTarget& target);

// Only the first row whose key matches is taken; its own conditions decide
// whether it writes.
void ApplyFirstKeyMatch(std::span<const CorrectionRow> rows, CorrectionTarget& target);

// Whether a key form compares the names in capitals.
constexpr bool CapitalForm(KeyForm form) {
  return form == KeyForm::JoinedCapital || form == KeyForm::SpacedCapital || form == KeyForm::FirstNameCapital;
}

}  // namespace zephra::ratings
