#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>

#include "ratings/corrections/correction_rows.h"

// The correction tables in use, with the look-ups of their first-match lists.
namespace zephra::ratings {

class CorrectionTables {
 public:
  // Puts the keys of capital-key rows into capitals and indexes the lists
  // whose first equal key wins.
  CorrectionTables(PlayerCorrectionTables player, FirstNameTables names);
  CorrectionTables(const CorrectionTables&) = delete;
  CorrectionTables& operator=(const CorrectionTables&) = delete;

  const PlayerCorrectionTables& Player() const { return player_; }
  const FirstNameTables& Names() const { return names_; }

  // The shutouts of the first 1979 list entry with this spaced key.
  std::optional<int> Shutouts1979(std::string_view spacedKey) const;
  // The first first-name row holding this spaced key; none = nullptr.
  const FirstNameRow* FirstNameRowFor(std::string_view spacedKey) const;
  // The first last-name row holding this trimmed last name; none = nullptr.
  const LastNameRow* LastNameRowFor(std::string_view lastName) const;

 private:
  PlayerCorrectionTables player_;
  FirstNameTables names_;
  // Keys are views of the texts of the rows above.
  std::unordered_map<std::string_view, int> shutouts_;
  std::unordered_map<std::string_view, const FirstNameRow*> firstNames_;
  std::unordered_map<std::string_view, const LastNameRow*> lastNames_;
};

// The rows the program ships with: none names a person.
PlayerCorrectionTables ShippedPlayerCorrections();
FirstNameTables ShippedFirstNames();

const CorrectionTables& Corrections();

// Replaces the tables in use (tests and benchmarks load their own rows).
void UseCorrectionTables(PlayerCorrectionTables player, FirstNameTables names);

// Back to the shipped tables.
void ResetCorrectionTables();

}  // namespace zephra::ratings
