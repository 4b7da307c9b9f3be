#include "exchange/files/spreadsheet/spreadsheet_import.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "exchange/files/spreadsheet/spreadsheet_columns.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/csv_items.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/setup_state.h"
#include "store/state/cursors.h"

namespace zephra::exchange::files {

namespace {

constexpr int kDefaultSeason = 2018;
constexpr std::uint8_t kTeamFieldSet = 251;
constexpr std::uint8_t kPhysicalDataSet = 88;

std::string Key(std::string_view text) { return platform::UpperCase(platform::Trimmed(text)); }

std::string TeamKeyOf(int team) {
  if (store::IsTeamNumber(team)) return Key(store::Teams(team).Abbreviation.Str());
  if (team == store::kFreeAgentTeam) return "FREE-AGENT";
  if (team >= 101 && team <= 180) return Key(store::Teams(team - 100).Abbreviation.Str());
  return {};
}

bool InLeague(int t) { return store::Teams(t).InLeague == 1; }

// The in-league team a Team cell names by city or abbreviation; the last
// in team order wins. 0 for none.
int TeamNamed(std::string_view cell) {
  const std::string wanted = Key(cell);
  int found = 0;
  for (const int t : store::kTeamNumbers) {
    if (!InLeague(t)) continue;
    if (Key(store::Teams(t).City.Str()) == wanted || Key(store::Teams(t).Abbreviation.Str()) == wanted) found = t;
  }
  return found;
}

int TeamOfKey(std::string_view key) {
  int found = 0;
  for (const int t : store::kTeamNumbers) {
    if (InLeague(t) && Key(store::Teams(t).Abbreviation.Str()) == key) found = t;
  }
  return found;
}

// The header line: everything before its first "N" dropped (a byte-order
// mark, stray bytes), then cells at each comma, upper-cased, untrimmed.
std::vector<std::string> HeaderCells(std::string_view text) {
  std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  const std::size_t n = line.find_first_of("Nn");
  line = n == std::string_view::npos ? std::string_view{} : line.substr(n);
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t comma = line.find(',', start);
    const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
    cells.push_back(platform::UpperCase(line.substr(start, end - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return cells;
}

// The title is the text's first line, so a title bar never shows the
// line breaks of a list that follows it.
ReadSpreadsheet Refused(std::string text, std::string title = {},
                        platform::DialogIcon icon = platform::DialogIcon::Information) {
  ReadSpreadsheet sheet;
  sheet.RefusalIcon = icon;
  if (title.empty()) {
    title = text.substr(0, text.find('\n'));
    while (!title.empty() && (title.back() == ' ' || title.back() == ':')) title.pop_back();
  }
  sheet.RefusalTitle = std::move(title);
  sheet.Refusal = std::move(text);
  return sheet;
}

// A data line's names, as a message about it gives them with its line (the
// row a spreadsheet program shows it in).
std::string NamesOf(const store::CsvLine& line) {
  std::string names = line.Items[0];
  if (line.Items.size() > 1) names += " " + line.Items[1];
  return names;
}

// A data line with fewer cells than the header.
std::string ShortRowMessage(const store::CsvLine& line, std::size_t columns) {
  return "Missing data for " + NamesOf(line) + ": row " + std::to_string(line.Number) + " fills " +
         std::to_string(line.Items.size()) + " of the header's " + std::to_string(columns) + " columns";
}

// A data line with more cells than the header.
std::string LongRowMessage(const store::CsvLine& line, std::size_t columns) {
  return "Extra data for " + NamesOf(line) + ": row " + std::to_string(line.Number) + " holds " +
         std::to_string(line.Items.size()) + " cells, " + std::to_string(line.Items.size() - columns) +
         " more than the header's " + std::to_string(columns) + " columns";
}

// Empty cells past the header's columns, as a spreadsheet program ends
// lines with the columns it holds beyond them, stand for nothing.
void DropEmptyCellsPast(std::vector<std::string>& cells, std::size_t columns) {
  while (cells.size() > columns && cells.back().empty()) cells.pop_back();
}

// A row's identity columns, which the matching and new players use.
void TakeIdentity(SpreadsheetRow& row, int column, const std::string& cell) {
  if (column == kTeamColumn) {
    const int t = TeamNamed(cell);
    row.TeamKey = t == 0 ? std::string{} : Key(store::Teams(t).Abbreviation.Str());
  } else if (column == kBatsColumn) {
    row.Bats = platform::UpperCase(cell);
    if (row.Bats == "B") row.Bats = "S";
  } else if (column == kThrowsColumn) {
    row.Throws = platform::UpperCase(cell);
  } else if (column == kYearColumn) {
    row.Year = static_cast<int>(store::RoundHalfEven(SpreadsheetCellNumber(cell)));
  }
}

// League players by their names, in player order, so a row finds its
// candidates without a scan of the league.
class NameIndex {
 public:
  void Add(int number, const store::PlayerRecord& p) { byName_[NameKey(p.FirstName.Str(), p.LastName.Str())].push_back(number); }
  const std::vector<int>* Find(const std::string& first, const std::string& last) const {
    const auto it = byName_.find(NameKey(first, last));
    return it == byName_.end() ? nullptr : &it->second;
  }

 private:
  static std::string NameKey(std::string_view first, std::string_view last) { return Key(first) + '\n' + Key(last); }
  std::unordered_map<std::string, std::vector<int>> byName_;
};

bool Matches(const store::PlayerRecord& p, const std::string& teamKey, const SpreadsheetRow& row) {
  if (row.TeamKey.empty()) {
    // A row without a team never updates a deleted or former-team record.
    if (p.Team == store::kNoTeam || store::ClubOfTeamNumber(p.Team) != p.Team) return false;
  } else if (row.TeamKey != teamKey) {
    return false;
  }
  if (row.Year != 0 && row.Year != p.Season) return false;
  if (!row.Bats.empty() && row.Bats != p.Bats.Str()) return false;
  if (!row.Throws.empty() && row.Throws != p.Throws.Str()) return false;
  return true;
}

int SeasonOfRow(const SpreadsheetRow& row) {
  if (row.Year != 0) return row.Year;
  const int first = store::Teams(1).Season;
  return first >= 1880 && first <= 2100 ? first : kDefaultSeason;
}

// The lowest empty roster slot of team t, 0 when all 100 are taken.
int EmptySlot(int t) {
  for (int s = 1; s <= 100; ++s) {
    if (store::Teams(t).Roster[s] == 0) return s;
  }
  return 0;
}

}  // namespace

ReadSpreadsheet ReadPlayerSpreadsheet(std::string_view text) {
  const std::vector<std::string> header = HeaderCells(text);
  if (header.size() > static_cast<std::size_t>(kMaxSpreadsheetHeaderCells)) {
    return Refused("Error Loading Spreadsheet!", "Error Loading!");
  }
  ReadSpreadsheet sheet;
  std::string invalid;
  for (const std::string& cell : header) {
    const int column = FindSpreadsheetColumn(cell);
    if (column == 0) invalid += "\n" + cell;
    sheet.Columns.push_back(column);
  }
  if (!invalid.empty()) return Refused("Invalid spreadsheet column header(s): \n" + invalid);
  if (header.empty() || header[0] != "NAME-FIRST") return Refused("The 1st column must be NAME-FIRST");
  if (header.size() < 2 || header[1] != "NAME-LAST") return Refused("The 2nd column must be NAME-LAST");

  // Each line after the header's own is one row. Cut from one stream of
  // cells instead, a row short or long by a cell would hand every later
  // row the cells of its neighbour, so a row before the last must fill the
  // header's columns and no row may hold more.
  std::vector<store::CsvLine> lines = store::ReadCsvLines(text);
  const std::size_t n = header.size();
  std::size_t cells = 0;
  for (std::size_t l = 1; l < lines.size(); ++l) {
    DropEmptyCellsPast(lines[l].Items, n);
    cells += lines[l].Items.size();
  }
  sheet.RowCount = static_cast<double>(cells) / static_cast<double>(n);
  if (sheet.RowCount > kMaxSpreadsheetRows) return Refused("A maximum of 5000 players may be imported!");
  for (std::size_t l = 1; l < lines.size(); ++l) {
    if (lines[l].Items.size() > n) return Refused(LongRowMessage(lines[l], n), "Extra Data!");
    if (l + 1 < lines.size() && lines[l].Items.size() < n) {
      return Refused(ShortRowMessage(lines[l], n), "Missing Data!");
    }
  }
  // The last row's missing cells are blank.
  for (std::size_t l = 1; l < lines.size(); ++l) {
    SpreadsheetRow& row = sheet.Rows.emplace_back();
    row.Cells = std::move(lines[l].Items);
    row.Cells.resize(n);
  }
  for (std::size_t c = 2; c < n; ++c) {
    const int column = sheet.Columns[c];
    for (SpreadsheetRow& row : sheet.Rows) {
      const std::string& cell = row.Cells[c];
      if (cell.empty()) continue;
      if (!SpreadsheetCellPasses(column, cell)) {
        return Refused("Invalid data for " + row.Cells[0] + " " + row.Cells[1] + ": " +
                       SpreadsheetColumnAt(column).Header + "-" + cell,
                       {}, platform::DialogIcon::Critical);
      }
      TakeIdentity(row, column, cell);
    }
  }
  if (store::PlayerTables().LeaguePlayerCount + static_cast<int>(sheet.Rows.size()) > store::kMaxLeaguePlayers) {
    return Refused("The league cannot hold the players of this spreadsheet!");
  }
  return sheet;
}

SpreadsheetImportCounts ImportPlayerSpreadsheet(const std::filesystem::path& league, const ReadSpreadsheet& sheet, int statSet) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  store::Cursor().StatSet = statSet;
  std::vector<std::string> teamKeys(static_cast<std::size_t>(tables.LeaguePlayerCount) + 1);
  NameIndex index;
  for (int j = 1; j <= tables.LeaguePlayerCount; ++j) {
    teamKeys[static_cast<std::size_t>(j)] = TeamKeyOf(tables.LeaguePlayers(j).Team);
    index.Add(j, tables.LeaguePlayers(j));
  }
  store::RecordFile extendedFile(league / store::kPlayerFile2, store::kPlayerRecord2Length);

  SpreadsheetImportCounts counts;
  counts.Rows = static_cast<int>(sheet.Rows.size());
  for (const SpreadsheetRow& row : sheet.Rows) {
    const std::string first(platform::Trimmed(row.Cells[0]));
    const std::string last(platform::Trimmed(row.Cells[1]));
    if (first.empty() || last.empty()) continue;
    int number = 0;
    if (const std::vector<int>* candidates = index.Find(first, last)) {
      for (const int j : *candidates) {
        if (Matches(tables.LeaguePlayers(j), teamKeys[static_cast<std::size_t>(j)], row)) number = j;
      }
    }
    const bool created = number == 0;
    // Only the rows' players' extended records are read: the whole file is
    // many times the size of the player file.
    store::PlayerRecord2 x;
    if (created) {
      number = tables.AppendPlayer();
      store::PlayerRecord p;
      p.FirstName = row.Cells[0];
      p.LastName = row.Cells[1];
      p.ShortName = row.Cells[1];
      p.PlayerId = static_cast<std::int16_t>(number);
      const int team = row.TeamKey.empty() ? 0 : TeamOfKey(row.TeamKey);
      p.Team = static_cast<std::int16_t>(team == 0 ? store::kFreeAgentTeam : team);
      p.OldTeamNumber = static_cast<std::uint8_t>(p.Team);
      p.TeamMigrated = kTeamFieldSet;
      p.League = 1;
      p.HomePark = 1;
      x.Stamp4316 = kPhysicalDataSet;
      tables.LeaguePlayers(number) = p;
      teamKeys.push_back(TeamKeyOf(p.Team));
      index.Add(number, p);
      store::WritePlayer(league, number, p);
      extendedFile.Write(number, x);
      ++counts.NewPlayers;
    } else {
      extendedFile.Read(number, x);
    }
    store::PlayerRecord& p = tables.LeaguePlayers(number);
    if (!platform::OneOf(p.Bats.Str(), {"L", "R", "S"})) p.Bats = row.Bats.empty() ? "R" : row.Bats;
    if (!platform::OneOf(p.Throws.Str(), {"L", "R"})) p.Throws = row.Throws.empty() ? "R" : row.Throws;
    p.Season = static_cast<std::int16_t>(SeasonOfRow(row));
    SpreadsheetPlayer target{p, x, statSet};
    for (std::size_t c = 2; c < row.Cells.size(); ++c) {
      if (!row.Cells[c].empty()) PostSpreadsheetCell(target, sheet.Columns[c], row.Cells[c]);
    }
    if (statSet == 1) RecomputeRealTotals(p);
    if (created) {
      if (p.Team == store::kFreeAgentTeam) {
        ++counts.FreeAgents;
      } else {
        const int t = p.Team;
        p.HomePark = store::Teams(t).HomePark;
        p.League = static_cast<std::int16_t>(t >= 1 && t <= 40 ? 1 : 2);
        if (const int slot = EmptySlot(t); slot > 0) {
          store::Teams(t).Roster[slot] = static_cast<std::int16_t>(number);
        } else {
          p.Team = store::kFreeAgentTeam;
        }
        store::WriteTeamRecord(t, league);
      }
      teamKeys[static_cast<std::size_t>(number)] = TeamKeyOf(p.Team);
    }
    store::WritePlayer(league, number, p);
    extendedFile.Write(number, x);
  }
  return counts;
}

std::string SpreadsheetImportMessage(const SpreadsheetImportCounts& counts) {
  return "Import Complete:\n\nTotal Players Imported: " + std::to_string(counts.Rows) +
         "\nNew Players: " + std::to_string(counts.NewPlayers) + " (" + std::to_string(counts.FreeAgents) +
         " Free Agents)";
}

std::string BlankSpreadsheetText() {
  std::string line;
  for (int c = 1; c <= kSpreadsheetColumns; ++c) {
    if (c > kLastNameColumn && store::Setup().SpreadsheetColumnChecks[c] != 1) continue;
    if (!line.empty()) line += ',';
    line += SpreadsheetColumnAt(c).Header;
  }
  return line + "\r\n";
}

}  // namespace zephra::exchange::files
