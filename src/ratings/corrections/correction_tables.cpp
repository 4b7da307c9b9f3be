#include "ratings/corrections/correction_tables.h"

#include <cctype>
#include <memory>
#include <utility>

#include "ratings/corrections/row_engine.h"

namespace zephra::ratings {

namespace {

void CapitalizeKeys(std::vector<CorrectionRow>& rows) {
  for (CorrectionRow& row : rows) {
    if (!CapitalForm(row.Form)) continue;
    for (char& c : row.Key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
}

template <class Value>
const Value* Find(const std::unordered_map<std::string_view, Value>& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

std::unique_ptr<CorrectionTables>& InUse() {
  static std::unique_ptr<CorrectionTables> tables;
  return tables;
}

}  // namespace

CorrectionTables::CorrectionTables(PlayerCorrectionTables player, FirstNameTables names)
    : player_(std::move(player)), names_(std::move(names)) {
  for (std::vector<CorrectionRow>* rows :
       {&player_.EntryFirstRows, &player_.EntryRows, &player_.MainFirstBlock, &player_.MainSecondBlock}) {
    CapitalizeKeys(*rows);
  }
  // emplace keeps the first entry of a key.
  for (const ShutoutRow& row : player_.Shutouts1979) shutouts_.emplace(row.Key, row.Shutouts);
  for (const FirstNameRow& row : names_.Rows) {
    for (const std::string& key : row.Keys) firstNames_.emplace(key, &row);
  }
  for (const LastNameRow& row : names_.LastNames) {
    for (const std::string& key : row.Keys) lastNames_.emplace(key, &row);
  }
}

std::optional<int> CorrectionTables::Shutouts1979(std::string_view spacedKey) const {
  const int* found = Find(shutouts_, spacedKey);
  return found == nullptr ? std::nullopt : std::optional<int>(*found);
}

const FirstNameRow* CorrectionTables::FirstNameRowFor(std::string_view spacedKey) const {
  const FirstNameRow* const* found = Find(firstNames_, spacedKey);
  return found == nullptr ? nullptr : *found;
}

const LastNameRow* CorrectionTables::LastNameRowFor(std::string_view lastName) const {
  const LastNameRow* const* found = Find(lastNames_, lastName);
  return found == nullptr ? nullptr : *found;
}

PlayerCorrectionTables ShippedPlayerCorrections() { return {}; }

FirstNameTables ShippedFirstNames() { return {}; }

const CorrectionTables& Corrections() {
  std::unique_ptr<CorrectionTables>& tables = InUse();
  if (!tables) tables = std::make_unique<CorrectionTables>(ShippedPlayerCorrections(), ShippedFirstNames());
  return *tables;
}

void UseCorrectionTables(PlayerCorrectionTables player, FirstNameTables names) {
  InUse() = std::make_unique<CorrectionTables>(std::move(player), std::move(names));
}

void ResetCorrectionTables() { InUse().reset(); }

}  // namespace zephra::ratings
