/*
 * Owns the correction tables in use and answers lookups by key. The constructor takes the rows
 * over, capitalizes the keys compared in capitals, then builds maps that point into those rows, so
 * the steps must keep that order. One shared set is made at the first call of Corrections and
 * stays until it is replaced or reset.
 */
#include "ratings/corrections/correction_tables.h"

#include <cctype>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ratings/corrections/player_keys.h"
#include "ratings/corrections/row_engine.h"
#include "store/files/file_layer.h"
#include "store/setup/folders_state.h"

namespace zephra::ratings {

namespace {

void Capitalize(std::string& text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char above 127 can have.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void CapitalizeKeys(CorrectionRow& row) {
  // Keys of the other forms keep their letter case, as they are matched exactly as spelled.
  if (!CapitalForm(row.Form)) return;
  Capitalize(row.Key);
  for (std::string& key : row.OtherKeys) Capitalize(key);
}

void CapitalizeKeys(std::vector<CorrectionRow>& rows) {
  for (CorrectionRow& row : rows) CapitalizeKeys(row);
}

void CapitalizeKeys(KeyedTables& keyed) {
  FullNameTables& f = keyed.FullNames;
  // A new table of rows in KeyedTables has to be listed here or in the season list below;
  // otherwise its capital-form keys stay as typed.
  for (std::vector<CorrectionRow>* rows :
       {&f.SectionA, &f.SectionB, &f.EntryRows, &f.EntryFieldingRows, &f.FieldingRows, &f.RowsAfterDoublePlays,
        &f.ManagerRows, &f.RowsAfterFirstNames, &f.Pitchers1927, &f.RowsBeforeSwitchHitters,
        &f.RowsAfterSwitchHitters, &f.RowsAfterProjection, &f.Dates2017, &f.LastRows, &f.ClubSeasonRows}) {
    CapitalizeKeys(*rows);
  }
  SeasonTables& s = keyed.Seasons;
  for (std::vector<CorrectionRow>* rows :
       {&s.RowsBefore3, &s.RowsBefore27, &s.RowsBefore46, &s.RowsBefore66, &s.RowsBefore130}) {
    CapitalizeKeys(*rows);
  }
  Capitalize(s.Row3Key);
  CapitalizeKeys(s.Row27);
  // City rows carry no key form, so their keys are capitalized without a test, and TeamCity must
  // be asked with a key in capitals.
  for (TeamCityRow& row : keyed.TeamCities) Capitalize(row.Key);
  for (TeamSeasonRow& row : keyed.TeamSeasons) {
    if (!CapitalForm(row.Form)) continue;
    for (std::string& player : row.Players) Capitalize(player);
  }
}

// One key a line, blanks around it and a carriage return left out.
std::unordered_set<std::string> ReadSwitchHitters() {
  std::unordered_set<std::string> keys;
  const std::filesystem::path& folder = store::Folders().ProgramFolder;
  // No program folder, or a file that cannot be read, gives an empty set and not an error.
  if (folder.empty()) return keys;
  const std::optional<std::vector<std::uint8_t>> bytes = store::ReadWholeFile(folder / kSwitchHitterFile);
  if (!bytes) return keys;
  const std::string text(bytes->begin(), bytes->end());
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line may lack a line end; it then runs to the end of the text, and the next start
    // lies past it, ending the loop.
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = TrimmedName(line);
    // The line is a view into the local text, so the set stores its own copy. Blank lines are
    // skipped, and a repeated key is held once.
    if (!line.empty()) keys.emplace(line);
    start = end + 1;
  }
  return keys;
}

// emplace keeps the first row of a key.
template <class Row, class KeyOf>
void Index(std::unordered_map<std::string_view, const Row*>& map, const std::vector<Row>& rows, KeyOf key) {
  // The map's keys are views of the rows' strings and its values point at the rows, so the vector
  // must not grow, nor its keys change, once indexed.
  for (const Row& row : rows) map.emplace(key(row), &row);
}

template <class Value>
const Value* Find(const std::unordered_map<std::string_view, Value>& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

template <class Row>
const Row* FindRow(const std::unordered_map<std::string_view, const Row*>& map, std::string_view key) {
  // Find returns a pointer to the map's stored pointer, hence the second dereference; null means
  // the key is absent.
  const Row* const* found = Find(map, key);
  return found == nullptr ? nullptr : *found;
}

std::unique_ptr<CorrectionTables>& InUse() {
  // Created at the first call, so it can be used whatever the order in which other globals are
  // initialized.
  static std::unique_ptr<CorrectionTables> tables;
  return tables;
}

}  // namespace

// The switch hitters' file is read once for each set of tables, so a changed file shows only after
// the set is replaced or reset. The parameters are emptied by the moves; the body must use the
// members.
CorrectionTables::CorrectionTables(PlayerCorrectionTables player, FirstNameTables names, KeyedTables keyed)
    : player_(std::move(player)), names_(std::move(names)), keyed_(std::move(keyed)),
      switchHitters_(ReadSwitchHitters()) {
  // This comes before any indexing, because changing a key's letters after it was hashed would
  // make its entry impossible to find.
  for (std::vector<CorrectionRow>* rows :
       {&player_.EntryFirstRows, &player_.EntryRows, &player_.MainFirstBlock, &player_.MainSecondBlock}) {
    CapitalizeKeys(*rows);
  }
  CapitalizeKeys(keyed_);
  Index(catchers_, keyed_.Seasons.Catchers1979, [](const CatcherRow& row) { return std::string_view(row.Key); });
  Index(teamCities_, keyed_.TeamCities, [](const TeamCityRow& row) { return std::string_view(row.Key); });
  Index(homeParks_, keyed_.HomeParks, [](const HomeParkRow& row) { return std::string_view(row.Name); });
  Index(salaries_, keyed_.Salaries2022, [](const SalaryRow& row) { return std::string_view(row.Key); });
  // emplace keeps the first entry of a key.
  for (const ShutoutRow& row : player_.Shutouts1979) shutouts_.emplace(row.Key, row.Shutouts);
  for (const FirstNameRow& row : names_.Rows) {
    // Each spelling gets its own entry, all leading to the same row.
    for (const std::string& key : row.Keys) firstNames_.emplace(key, &row);
  }
  for (const LastNameRow& row : names_.LastNames) {
    for (const std::string& key : row.Keys) lastNames_.emplace(key, &row);
  }
}

std::optional<int> CorrectionTables::Shutouts1979(std::string_view spacedKey) const {
  const int* found = Find(shutouts_, spacedKey);
  // An empty result means the name is not listed, which differs from a listed count of 0.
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

const CatcherRow* CorrectionTables::Catcher1979(std::string_view catcherKey) const {
  return FindRow(catchers_, catcherKey);
}

const TeamCityRow* CorrectionTables::TeamCity(std::string_view cityKey) const {
  return FindRow(teamCities_, cityKey);
}

const HomeParkRow* CorrectionTables::HomePark(std::string_view spacedKey) const {
  return FindRow(homeParks_, spacedKey);
}

const SalaryRow* CorrectionTables::Salary2022(std::string_view commaKey) const {
  return FindRow(salaries_, commaKey);
}

PlayerCorrectionTables ShippedPlayerCorrections() { return {}; }

FirstNameTables ShippedFirstNames() { return {}; }

KeyedTables ShippedKeyedTables() { return {}; }

const CorrectionTables& Corrections() {
  std::unique_ptr<CorrectionTables>& tables = InUse();
  // The tables are built only when first asked for. The returned reference, and any row found
  // through it, last until UseCorrectionTables or ResetCorrectionTables is called.
  if (!tables) {
    tables = std::make_unique<CorrectionTables>(ShippedPlayerCorrections(), ShippedFirstNames(), ShippedKeyedTables());
  }
  return *tables;
}

void UseCorrectionTables(PlayerCorrectionTables player, FirstNameTables names, KeyedTables keyed) {
  // The new set is complete before the old one is released, so if building it throws, the old one
  // stays in use.
  InUse() = std::make_unique<CorrectionTables>(std::move(player), std::move(names), std::move(keyed));
}

// The next call of Corrections builds the shipped tables again and rereads the switch hitters.
void ResetCorrectionTables() { InUse().reset(); }

}  // namespace zephra::ratings
