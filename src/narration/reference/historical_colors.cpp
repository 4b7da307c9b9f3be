/*
 * Recolours the teams of the open league from a text file of historical colours. The file is read
 * into rows of city, season range and five colours; each in-league team is then loaded, matched by
 * city and season, given the row's colours and saved. City names are compared in capitals first
 * and through a table of alternative spellings second. The outcome, or the file error that stopped
 * the run, is shown in a dialog.
 */
#include "narration/reference/historical_colors.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/files/file_error.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/load_services.h"
#include "store/basics/numbers.h"
#include "store/setup/folders_state.h"
#include "store/setup/text_items.h"
#include "store/state/sides.h"
#include "store/team_load/repairs/fix_up_keys.h"

namespace zephra::narration {

namespace {

constexpr std::string_view kTitle = "Historical Team Colors";
// In bytes; a shorter file, such as the empty one just created, counts as not found.
constexpr std::uintmax_t kShortestUsableFile = 500;
// One city, two seasons and five colours of three components each.
constexpr std::size_t kItemsPerRow = 18;
// The row table's size; rows past it are not read.
constexpr std::size_t kMaxRows = 100;
constexpr int kOpenEnd = 9999;
// A last season below this means the row has no end: 0 is read as 9999, while 1880 itself stays as
// it is.
constexpr int kEarliestClosedEnd = 1880;

struct ColorRow {
  std::string City;  // trimmed, in capitals
  int First = 0;
  int Last = 0;
  std::int32_t HomeBack = 0;
  std::int32_t HomeFore = 0;
  std::int32_t RoadBack = 0;
  std::int32_t RoadFore = 0;
  std::int32_t Third = 0;
};

struct CityAlias {
  std::string_view TeamCity;
  std::string_view RowCity;
};

// The left side is compared with the team's city exactly, case and spaces included; the right side
// must be in capitals, because the cities of the rows are. Several left sides may lead to one row
// city, as "New York (Y)" and "New York (A)" do.
constexpr CityAlias kAliases[] = {
    {"Philadelphia (A)", "PHILADELPHIA(A)"},
    {"Philadelphia (N)", "PHILADELPHIA(N)"},
    {"BOSTON (A)", "BOSTON(A)"},
    {"BOSTON (N)", "BOSTON(N)"},
    {"ST. LOUIS (A)", "ST. LOUIS(A)"},
    {"ST. LOUIS (N)", "ST. LOUIS(N)"},
    {"ST LOUIS (A)", "ST LOUIS(A)"},
    {"ST LOUIS (N)", "ST LOUIS(N)"},
    {"New York (A)", "NEW YORK(A)"},
    {"New York(Y)", "NEW YORK(A)"},
    {"New York (Y)", "NEW YORK(A)"},
    {"New York (N)", "NEW YORK(N)"},
    {"New York(M)", "NEW YORK(N)"},
    {"New York (M)", "NEW YORK(N)"},
    {"Chicago (N)", "CHICAGO(N)"},
    {"Chicago(C)", "CHICAGO(N)"},
    {"Chicago (C)", "CHICAGO(N)"},
    {"Chicago (A)", "CHICAGO(A)"},
    {"Chicago(W)", "CHICAGO(A)"},
    {"Chicago (W)", "CHICAGO(A)"},
    {"Los Angeles (N)", "LOS ANGELES(N)"},
    {"Los Angeles(D)", "LOS ANGELES(N)"},
    {"Los Angeles (D)", "LOS ANGELES(N)"},
    {"LA-Anaheim", "LOS ANGELES(A)"},
};

using platform::Trimmed;

// A number item, rounded; a text that is no number reads as 0.
int WholeNumber(const std::string& item, double low, double high) {
  // Clamped before rounding, so the value fits an int however large the item is.
  return static_cast<int>(store::RoundHalfEven(std::clamp(store::Val(item), low, high)));
}

// A colour from three component items, each kept within 0..255 so that no
// component spills into the next.
std::int32_t Color(const std::string* items) {
  const int red = WholeNumber(items[0], 0, 255);
  const int green = WholeNumber(items[1], 0, 255);
  const int blue = WholeNumber(items[2], 0, 255);
  // Red sits in the lowest byte: 255, 128, 0 gives 255 + 256 * 128 = 33023.
  return red + 256 * green + 65536 * blue;
}

std::vector<ColorRow> ReadRows(std::string_view text) {
  std::vector<std::string> items = store::ReadItems(text);
  // Rounded up so that an incomplete last row still counts: 40 items make (40 + 17) / 18 = 3 rows.
  const std::size_t rowCount = std::min(kMaxRows, (items.size() + kItemsPerRow - 1) / kItemsPerRow);
  // Fills the last row with empty items, here up to 54, so the fixed offsets below stay inside the
  // vector; it also drops the items beyond the last row allowed.
  items.resize(rowCount * kItemsPerRow);
  std::vector<ColorRow> rows;
  for (std::size_t r = 0; r < rowCount; ++r) {
    const std::string* item = items.data() + r * kItemsPerRow;
    ColorRow row;
    // Capitals here are what lets LastMatch compare plainly; its callers have to pass the city in
    // capitals too.
    row.City = store::UpperText(std::string(Trimmed(item[0])));
    row.First = WholeNumber(item[1], -32768, 32767);
    row.Last = WholeNumber(item[2], -32768, 32767);
    if (row.Last < kEarliestClosedEnd) row.Last = kOpenEnd;
    row.HomeBack = Color(item + 3);
    row.HomeFore = Color(item + 6);
    row.RoadBack = Color(item + 9);
    row.RoadFore = Color(item + 12);
    row.Third = Color(item + 15);
    rows.push_back(std::move(row));
  }
  return rows;
}

// The last row of the file for the city that holds the season.
const ColorRow* LastMatch(const std::vector<ColorRow>& rows, std::string_view city, int season) {
  const ColorRow* found = nullptr;
  for (const ColorRow& row : rows) {
    // No early exit, so a later row overrides an earlier one: with 1900 to 1950 followed by 1940
    // to 1960, season 1945 takes the second. The result points into the vector and lives no longer
    // than it.
    if (row.City == city && row.First <= season && season <= row.Last) found = &row;
  }
  return found;
}

const ColorRow* RowForTeam(const std::vector<ColorRow>& rows, const store::TeamRecord& team) {
  const std::string city = team.City.Str();
  // The team's own spelling has precedence; the aliases are tried when no row has that city for
  // the season.
  if (const ColorRow* row = LastMatch(rows, store::UpperText(city), team.Season)) return row;
  for (const CityAlias& alias : kAliases) {
    // The first alias with this spelling settles the matter, even when its row city has no row for
    // the season.
    if (alias.TeamCity == city) return LastMatch(rows, alias.RowCity, team.Season);
  }
  return nullptr;
}

// The file's text when it is long enough to hold colours; a missing file is
// created empty, as the user is told where it belongs.
std::optional<std::string> ColorsFileText(const std::filesystem::path& path) {
  // Append mode creates a missing file but leaves the content of an existing one alone.
  std::ofstream(path, std::ios::app).close();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size < kShortestUsableFile) return std::nullopt;
  return store::ReadTextFile(path);
}

// Returns the number of teams that found a row, which can be lower than the number saved.
int UpdateTeams(const std::vector<ColorRow>& rows) {
  int updated = 0;
  store::LoadLeagueTeams();
  for (int number : store::kTeamNumbers) {
    if (store::Teams(number).InLeague != 1) continue;
    // Loaded before the colours are set, so that the load cannot overwrite them, and saved below
    // whether or not a row matched.
    store::LoadServiceTable().TeamFile(store::TeamFileCall::Load, number, 1);
    store::TeamRecord& team = store::Teams(number);
    if (const ColorRow* row = RowForTeam(rows, team)) {
      ++updated;
      team.HomeBackColor = row->HomeBack;
      team.HomeForeColor = row->HomeFore;
      team.RoadBackColor = row->RoadBack;
      team.RoadForeColor = row->RoadFore;
      // The third colour is kept with the team's managers rather than in the team record.
      store::Managers(number).ThirdColor = row->Third;
    }
    store::LoadServiceTable().TeamFile(store::TeamFileCall::Save, number, 1);
  }
  store::SaveTeamRecord();
  return updated;
}

}  // namespace

void ApplyHistoricalColors() {
  const std::filesystem::path& folder = store::Folders().ProgramFolder;
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  const std::optional<std::string> text = ColorsFileText(folder / kHistoricalColorsFile);
  if (!text) {
    dialogs.ShowMessage("Unable to locate BBHistoricalColors.txt in " + folder.string(), kTitle);
    return;
  }
  try {
    // The rows are a temporary that lasts until UpdateTeams returns, long enough for the row
    // pointers used inside it.
    const int updated = UpdateTeams(ReadRows(*text));
    dialogs.ShowMessage(std::to_string(updated) + " teams found and updated!", kTitle);
  } catch (const store::FileError& error) {
    dialogs.ShowMessage(error.what(), kTitle);
  }
}

}  // namespace zephra::narration
