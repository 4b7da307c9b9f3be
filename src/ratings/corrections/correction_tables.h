#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "ratings/corrections/correction_rows.h"
#include "ratings/corrections/table_rows.h"

// The correction tables in use, with the look-ups of their first-match lists.
namespace zephra::ratings {

// The switch hitters of the Negro league seasons, one key ("Last First") a
// line, in the program folder; the Negro league tools write it.
inline constexpr char kSwitchHitterFile[] = "BBSwitchHitters.txt";

class CorrectionTables {
 public:
  // Puts the keys of capital-key rows into capitals, indexes the lists
  // whose first equal key wins and reads the switch hitters of the
  // program folder.
  CorrectionTables(PlayerCorrectionTables player, FirstNameTables names, KeyedTables keyed);
  CorrectionTables(const CorrectionTables&) = delete;
  CorrectionTables& operator=(const CorrectionTables&) = delete;

  const PlayerCorrectionTables& Player() const { return player_; }
  const FirstNameTables& Names() const { return names_; }
  const KeyedTables& Keyed() const { return keyed_; }

  bool IsSwitchHitter(std::string_view key) const { return switchHitters_.contains(std::string(key)); }
  // The first row of each table holding the key; none = nullptr.
  const CatcherRow* Catcher1979(std::string_view catcherKey) const;
  const TeamCityRow* TeamCity(std::string_view cityKey) const;
  const HomeParkRow* HomePark(std::string_view spacedKey) const;
  const SalaryRow* Salary2022(std::string_view commaKey) const;

  // The shutouts of the first 1979 list entry with this spaced key.
  std::optional<int> Shutouts1979(std::string_view spacedKey) const;
  // The first first-name row holding this spaced key; none = nullptr.
  const FirstNameRow* FirstNameRowFor(std::string_view spacedKey) const;
  // The first last-name row holding this trimmed last name; none = nullptr.
  const LastNameRow* LastNameRowFor(std::string_view lastName) const;

 private:
  PlayerCorrectionTables player_;
  FirstNameTables names_;
  KeyedTables keyed_;
  std::unordered_set<std::string> switchHitters_;
  // Keys are views of the texts of the rows above.
  std::unordered_map<std::string_view, int> shutouts_;
  std::unordered_map<std::string_view, const FirstNameRow*> firstNames_;
  std::unordered_map<std::string_view, const LastNameRow*> lastNames_;
  std::unordered_map<std::string_view, const CatcherRow*> catchers_;
  std::unordered_map<std::string_view, const TeamCityRow*> teamCities_;
  std::unordered_map<std::string_view, const HomeParkRow*> homeParks_;
  std::unordered_map<std::string_view, const SalaryRow*> salaries_;
};

// The rows the program ships with: none names a person.
PlayerCorrectionTables ShippedPlayerCorrections();
FirstNameTables ShippedFirstNames();
KeyedTables ShippedKeyedTables();

const CorrectionTables& Corrections();

// Replaces the tables in use (tests and benchmarks load their own rows).
void UseCorrectionTables(PlayerCorrectionTables player, FirstNameTables names, KeyedTables keyed = {});

// Back to the shipped tables, with the switch hitters read again (after a
// tool has written them).
void ResetCorrectionTables();

}  // namespace zephra::ratings
