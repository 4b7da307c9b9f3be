/*
 * Fills players' salaries, sizes, nicknames and bats from CSV files, and their notes through the
 * narration step. The CSV imports collect or step through a file's rows, load both player records
 * into the shared tables that store::PlayerTables returns, match on a name key, and write the
 * changed records to the league folder. A player number indexes both records, so position n in one
 * table and in the other is the same man. The season in the second feed's salary and nickname file
 * names comes from the team table, which has to be loaded first.
 */
#include "tools/data/facts/fact_imports.h"

#include <optional>
#include <string>
#include <vector>

#include "narration/reference/reference_tables.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/report_file_text.h"
#include "reports/state.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "store/setup/active_league_scope.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

using platform::TrimmedUpper;
using store::PlayerRecord;
using store::PlayerRecord2;

constexpr std::uint8_t kPhysicalDataSet = 88;
// Fixed, so the file CorrectHeights opens does not follow team 1's season.
constexpr int kHeightFileSeason = 2021;

std::string Trim(std::string_view text) { return std::string(platform::Trimmed(text)); }

// "Last, First" and "Last,First".
std::string CommaBlankKey(const PlayerRecord& p) { return Trim(p.LastName.Str()) + ", " + Trim(p.FirstName.Str()); }
// Names a player the same way in the rows ImportRealSalaries reports and in the match
// ImportSalaryCorrections makes. A change of form here has to suit both, or reported rows stop
// finding their players.
std::string CommaKey(const PlayerRecord& p) { return Trim(p.LastName.Str()) + "," + Trim(p.FirstName.Str()); }

int Season() { return store::Teams(1).Season; }

// The rows of a second-feed file of `items` a row; a missing file stops the tool.
CsvRows SecondFeedRows(const std::string& name, int items) {
  const std::filesystem::path file = InputFolder(InputSet::SecondFeed) / name;
  std::optional<CsvRows> rows = CsvRows::Open(file, items);
  // StopUnread must not return here, since the next line dereferences the optional, which is empty
  // when the file could not be opened.
  if (!rows) StopUnread(file);
  return *rows;
}

// The league's players, both records, as the tools count them.
store::LeaguePlayerTables& ReadBothRecords(const std::filesystem::path& league) {
  ReadToolPlayers(league);
  ReadToolPlayers2(league);
  return store::PlayerTables();
}

// Writes the second records alone, each at its player number. An import that also changes a
// PlayerRecord, as CorrectHeights does with Bats, has to call WriteLeaguePlayers too.
void WriteExtendedRecords(const std::filesystem::path& league) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  store::RecordFile file(league / store::kPlayerFile2, store::kPlayerRecord2Length);
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) file.Write(n, tables.LeaguePlayers2(n));
}

// The salary text's dollars: from the third row on a text of more than
// two characters loses its "$" and ",".
double SalaryOf(std::string text, int row) {
  // For example "$4,500,000" in row 5 becomes "4500000" before Val reads it, while the same text
  // in row 2 reaches Val as it stands.
  if (row >= 3 && text.size() > 2) std::erase_if(text, [](char c) { return c == '$' || c == ','; });
  return store::Val(text);
}

// Used for the first feed's file names in place of Season(), so the import asks for the same two
// files whatever season the league is in.
constexpr int kFirstFeedSeason = 2020;

// A first-feed row: the person's names and club as the file writes them,
// upper-cased, and the values it gives him.
struct FeedRow {
  std::string First, Last, Club;
  // A value its file does not supply stays 0: salary rows carry no height or weight, and roster
  // rows no salary.
  double Salary = 0, Inches = 0, Weight = 0;
};

CsvRows FirstFeedRows(const std::string& name, int items) {
  const std::filesystem::path file = InputFolder(InputSet::FirstFeed) / name;
  std::optional<CsvRows> rows = CsvRows::Open(file, items);
  if (!rows) StopUnread(file);
  return *rows;
}

// A text shorter than three letters comes back whole, so it equals only another text that is just
// as short.
std::string Three(const std::string& text) { return text.substr(0, 3); }

// Each player takes the values of the last row of his name; one whose
// `missing` still holds, on a club, those of the last row whose names and
// club begin with his three letters.
void MatchFeedRows(const std::vector<FeedRow>& rows, void (*take)(store::PlayerRecord&, PlayerRecord2&, const FeedRow&),
                   bool (*missing)(const PlayerRecord2&)) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    PlayerRecord& p = tables.LeaguePlayers(n);
    PlayerRecord2& x = tables.LeaguePlayers2(n);
    const std::string first = TrimmedUpper(p.FirstName.Str());
    const std::string last = TrimmedUpper(p.LastName.Str());
    // There is no break, so a later row of the same name overwrites an earlier one, and two
    // players who share a name both take the same values.
    for (const FeedRow& row : rows) {
      if (row.First == first && row.Last == last) take(p, x, row);
    }
    // Tested after the exact pass, so a player whose own row gave 0 also goes on to the looser
    // match. The club test has to come before the next line, which uses p.Team as an index into
    // the teams.
    if (!missing(x) || !store::IsTeamNumber(p.Team)) continue;
    const std::string city = Three(TrimmedUpper(store::Teams(p.Team).City.Str()));
    for (const FeedRow& row : rows) {
      // All three prefixes must agree. A row with "ALEX" finds a player stored as "ALEXANDER",
      // since both give "ALE", provided the last name and the club's city begin alike too.
      if (Three(row.First) == Three(first) && Three(row.Last) == Three(last) && Three(row.Club) == city) {
        take(p, x, row);
      }
    }
  }
}

}  // namespace

// Both files are read in full before the player tables are loaded and cleared, so a missing file
// stops the tool with the stored players unchanged.
bool ImportSalaryHeightWeight(const std::filesystem::path& league, platform::Talk& talk) {
  if (!talk.YesNo("Import Salary, Height, Weight?")) return false;
  const std::string year = std::to_string(kFirstFeedSeason);
  std::vector<FeedRow> salaries;
  CsvRows salaryRows = FirstFeedRows("MLB-Salary-" + year + ".csv", 35);
  while (salaryRows.Next()) {
    salaries.push_back({TrimmedUpper(salaryRows.Item(19)), TrimmedUpper(salaryRows.Item(20)), TrimmedUpper(salaryRows.Item(27)),
                        salaryRows.Number(35)});
  }
  std::vector<FeedRow> rosters;
  CsvRows rosterRows = FirstFeedRows("MLB-Rosters-" + year + ".csv", 96);
  while (rosterRows.Next()) {
    if (rosterRows.RowNumber() <= 4) talk.Message(rosterRows.Item(30));
    // The 0 fills FeedRow's Salary, which stands before Inches and Weight in the initializer
    // order.
    rosters.push_back({TrimmedUpper(rosterRows.Item(29)), TrimmedUpper(rosterRows.Item(30)), TrimmedUpper(rosterRows.Item(27)), 0,
                       rosterRows.Number(55), rosterRows.Number(57)});
  }
  store::LeaguePlayerTables& tables = ReadBothRecords(league);
  // Clearing has to come before matching: the `missing` tests below look for 0, so a salary or
  // weight left from an earlier import would keep a player out of the three-letter pass.
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    PlayerRecord2& x = tables.LeaguePlayers2(n);
    x.Salary = 0;
    x.Weight = 0;
    x.HeightFeet = 0;
    x.HeightInches = 0;
  }
  MatchFeedRows(
      salaries, [](PlayerRecord&, PlayerRecord2& x, const FeedRow& row) { x.Salary = static_cast<std::int32_t>(store::Int(row.Salary)); },
      [](const PlayerRecord2& x) { return x.Salary == 0; });
  // Weight alone decides whether a player still counts as missing here; his height arrives with it
  // from the same row.
  MatchFeedRows(
      rosters,
      [](PlayerRecord&, PlayerRecord2& x, const FeedRow& row) {
        // The fraction is dropped and the rest split into feet and inches: 74 gives 6 and 2.
        const int inches = static_cast<int>(row.Inches);
        x.HeightFeet = static_cast<std::uint8_t>(inches / 12);
        x.HeightInches = static_cast<std::uint8_t>(inches % 12);
        x.Weight = store::ClampToInt16(store::Int(row.Weight));
      },
      [](const PlayerRecord2& x) { return x.Weight == 0; });
  store::WriteLeaguePlayers(league);
  WriteExtendedRecords(league);
  TellDone(talk, "Done!");
  return true;
}

// Old salaries are not cleared first. A player without a row keeps the salary he had, and that
// figure is then held against the minimum like a new one.
bool ImportRealSalaries(const std::filesystem::path& league, platform::Talk& talk) {
  if (!talk.YesNo("Import salary?")) return false;
  struct SalaryRow {
    std::string Name;
    double Salary;
  };
  std::vector<SalaryRow> rows;
  // The rows are read before the player tables, and item 3 holds the salary. No header is skipped,
  // so RowNumber tells SalaryOf which rows to strip.
  CsvRows csv = SecondFeedRows("BB" + std::to_string(Season()) + "SALARIES.csv", 3);
  while (csv.Next()) rows.push_back({Trim(csv.Item(1)), SalaryOf(csv.Item(3), csv.RowNumber())});
  store::LeaguePlayerTables& tables = ReadBothRecords(league);
  // ValueMinimum counts in units of 10,000 dollars, so 55 stands for 550,000. The cast comes
  // before the multiplication so that the product is formed in 64 bits.
  const std::int64_t minimum = static_cast<std::int64_t>(store::League().LeagueRules.ValueMinimum) * 10000;
  std::vector<std::string> raised = {"Missing salary:", ""};
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    const PlayerRecord& p = tables.LeaguePlayers(n);
    PlayerRecord2& x = tables.LeaguePlayers2(n);
    const std::string key = CommaBlankKey(p);
    for (const SalaryRow& row : rows) {
      if (row.Name == key) x.Salary = static_cast<std::int32_t>(store::Int(row.Salary));
    }
    // Catches a player without a row and also one whose row pays less than the minimum, so both
    // kinds appear under "Missing salary:". A salary exactly at the minimum is left alone and not
    // listed.
    if (x.Salary < minimum) {
      x.Salary = static_cast<std::int32_t>(minimum);
      // A row the correction tool reads, should the real salary be found.
      raised.push_back("\"" + CommaKey(p) + "\"," + std::to_string(x.Salary));
    }
    // Set on each player in the table, whether or not a row matched him.
    x.Stamp4316 = kPhysicalDataSet;
  }
  WriteExtendedRecords(league);
  {
    // The report lies in the league's folder, where the report viewer reads it.
    const store::ActiveLeagueScope active(league);
    reports::WriteReportFile(raised);
  }
  reports::Report().ReportKind = "DATA";
  TellDone(talk);
  return true;
}

// Each match is written to the file as it is found rather than at the end, which is what keeps the
// earlier rows when a later name stops the import.
bool ImportSalaryCorrections(const std::filesystem::path& league, platform::Talk& talk) {
  if (!talk.YesNo("Import salary CORRECTIONS?")) return false;
  store::LeaguePlayerTables& tables = ReadBothRecords(league);
  CsvRows csv = SecondFeedRows("BB" + std::to_string(Season()) + " Salary Corrections.csv", 2);
  csv.SkipHeader();
  store::RecordFile file(league / store::kPlayerFile2, store::kPlayerRecord2Length);
  while (csv.Next()) {
    const std::string name = Trim(csv.Item(1));
    bool found = false;
    for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
      // The search goes on after a match, so players with identical names all receive the
      // corrected salary.
      if (CommaKey(tables.LeaguePlayers(n)) != name) continue;
      tables.LeaguePlayers2(n).Salary = static_cast<std::int32_t>(store::Int(store::Val(csv.Item(2))));
      file.Write(n, tables.LeaguePlayers2(n));
      found = true;
    }
    if (!found) {
      talk.Message("Not Found: " + name);
      // Leaves before TellDone, so the "Not Found" message is the last one the user sees.
      return false;
    }
  }
  TellDone(talk);
  return true;
}

// Nicknames go into the second record alone, so WriteExtendedRecords is the one write needed. A
// player without a row keeps his nickname and his stamp.
bool ImportNicknames(const std::filesystem::path& league, platform::Talk& talk) {
  if (!talk.YesNo("Import Nicknames?")) return false;
  store::LeaguePlayerTables& tables = ReadBothRecords(league);
  CsvRows csv = SecondFeedRows("BB" + std::to_string(Season()) + "PLAYERNICKNAMES.csv", 4);
  struct NicknameRow {
    std::string First, Last, Nickname;
  };
  std::vector<NicknameRow> rows;
  while (csv.Next()) {
    // Names are upper-cased here and again for the players below, so case does not matter in the
    // match. The nickname keeps its case but is cut to 25 characters.
    rows.push_back({platform::UpperCase(csv.Item(1)), platform::UpperCase(csv.Item(2)), csv.Item(3).substr(0, 25)});
  }
  const int season = Season();
  // Season 2018 gives 124 and 2019 gives 125; 2017 and earlier all give 123. The result has to fit
  // a byte, which holds up to season 2149.
  const auto mark = static_cast<std::uint8_t>(season > 2017 ? season - 1894 : 123);
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    const PlayerRecord& p = tables.LeaguePlayers(n);
    const std::string first = platform::UpperCase(Trim(p.FirstName.Str()));
    const std::string last = platform::UpperCase(Trim(p.LastName.Str()));
    for (const NicknameRow& row : rows) {
      if (row.First != first || row.Last != last) continue;
      tables.LeaguePlayers2(n).Nickname = row.Nickname;
      tables.LeaguePlayers2(n).RecordStamp[2] = mark;
    }
  }
  WriteExtendedRecords(league);
  TellDone(talk, "Done Nicknames!");
  return true;
}

// Unlike the imports above, this one starts without a question.
void CorrectHeights(const std::filesystem::path& league, platform::Talk& talk) {
  store::LeaguePlayerTables& tables = ReadBothRecords(league);
  CsvRows csv = SecondFeedRows("Players_" + std::to_string(kHeightFileSeason) + ".csv", 9);
  csv.SkipHeader();
  struct HeightRow {
    std::string First, Last;
    int Inches;
    std::string Bats;
  };
  std::vector<HeightRow> rows;
  while (csv.Next()) {
    std::string bats = Trim(csv.Item(6));
    // The file's "B" is stored as "S"; other letters pass through unchanged.
    if (bats == "B") bats = "S";
    rows.push_back({Trim(csv.Item(2)), Trim(csv.Item(3)), static_cast<int>(csv.Number(4)), bats});
  }
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    PlayerRecord& p = tables.LeaguePlayers(n);
    for (const HeightRow& row : rows) {
      // Compares the trimmed names as written, so here a difference in case is enough to miss a
      // player.
      if (row.First != Trim(p.FirstName.Str()) || row.Last != Trim(p.LastName.Str())) continue;
      PlayerRecord2& x = tables.LeaguePlayers2(n);
      x.HeightFeet = static_cast<std::uint8_t>(row.Inches / 12);
      x.HeightInches = static_cast<std::uint8_t>(row.Inches % 12);
      p.Bats = row.Bats;
    }
  }
  // Both files are needed: Bats lies in the first record, the height in the second.
  store::WriteLeaguePlayers(league);
  WriteExtendedRecords(league);
  TellDone(talk);
}

void ImportNewPlayerNotes(const std::filesystem::path& league, platform::Talk& talk) {
  // The walk loads each club as side 1, which is why the callback ignores its arguments and asks
  // for side 1's players.
  ForEachClubLoaded(league, 1, [](int, int) {
    // Every rostered player, where the note step reaches one slot a call.
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(1, slot)) continue;
      // ApplyPlayerNotes takes no argument and works on the player at the cursor, so the slot has
      // to be set before each call.
      store::Cursor().PlayerSlot = slot;
      narration::ApplyPlayerNotes();
    }
  });
  TellDone(talk);
}

}  // namespace zephra::tools::data
