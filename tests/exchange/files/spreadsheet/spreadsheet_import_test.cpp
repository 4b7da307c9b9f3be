/*
 * Checks the import of a player spreadsheet, from the sheet's text to the league's files. It runs
 * in two steps: ReadPlayerSpreadsheet checks the whole text and gives a refusal or a sheet, and
 * ImportPlayerSpreadsheet then writes the sheet's rows into the league. Refusal checks stop after
 * the first step and compare both player files byte for byte with copies made in SetUp. Import
 * tests read the stored records back, where new players follow the old ones from players_ + 1. The
 * parameterized suite at the end tries rows that are short, long or empty.
 */
#include "exchange/files/spreadsheet/spreadsheet_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

class SpreadsheetImportTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    store::ReadLeaguePlayers();
    players_ = store::PlayerTables().LeaguePlayerCount;
    playerFile_ = test::ReadRaw(League() / store::kPlayerFile);
    extendedFile_ = test::ReadRaw(League() / store::kPlayerFile2);
    for (const int t : store::kTeamNumbers) {
      // Testing team_ against 0 keeps the first in-league team; without it the last one would win.
      if (store::Teams(t).InLeague == 1 && team_ == 0) team_ = t;
    }
  }

  static fs::path League() { return store::Folders().LeagueFolder; }

  SpreadsheetImportCounts Import(const std::string& text, int statSet = 1) {
    const ReadSpreadsheet sheet = ReadPlayerSpreadsheet(text);
    EXPECT_EQ(sheet.Refusal, "");
    return ImportPlayerSpreadsheet(LeagueFolder(), sheet, statSet);
  }

  // Works on the text alone and does not pass the sheet on to the import. The copies date from
  // SetUp, so within a test this has to come before any Import that succeeds.
  void ExpectRefused(const std::string& text, const std::string& refusal) {
    const ReadSpreadsheet sheet = ReadPlayerSpreadsheet(text);
    EXPECT_EQ(sheet.Refusal, refusal);
    EXPECT_EQ(test::ReadRaw(League() / store::kPlayerFile), playerFile_);
    EXPECT_EQ(test::ReadRaw(League() / store::kPlayerFile2), extendedFile_);
  }

  static std::string Rows(int count) {
    std::string text = "Name-First,Name-Last\n";
    // Each row has a first name of its own (Q0, Q1 and so on), so no row can match a player made
    // by an earlier one.
    for (int i = 0; i < count; ++i) text += "Q" + std::to_string(i) + ",Varrow\n";
    return text;
  }

  int players_ = 0;
  int team_ = 0;
  std::string playerFile_;
  std::string extendedFile_;
};

TEST_F(SpreadsheetImportTest, HeadersAreCheckedBeforeAnythingIsWritten) {
  ExpectRefused("Name-First,Name-Last,Bat AB\nQuen,Varrow,3\n", "Invalid spreadsheet column header(s): \n\nBAT AB");
  // Spaces in a header count: Name-Last with a leading space is not a known column, and the
  // message shows it with the space kept.
  ExpectRefused("Name-First, Name-Last\n", "Invalid spreadsheet column header(s): \n\n NAME-LAST");
  EXPECT_EQ(ReadPlayerSpreadsheet("Name-First,Name-Last,Bat AB\n").RefusalTitle, "Invalid spreadsheet column header(s)");
  EXPECT_EQ(ReadPlayerSpreadsheet("Name-Last,Name-First\n").RefusalTitle, "The 1st column must be NAME-FIRST");
  ExpectRefused("Name-Last,Name-First\n", "The 1st column must be NAME-FIRST");
  // Two names and 999 repeats make 1001 columns, which is refused although each header is valid.
  std::string wide = "Name-First,Name-Last";
  for (int i = 0; i < 999; ++i) wide += ",Bat-AB";
  ExpectRefused(wide + "\n", "Error Loading Spreadsheet!");
  // A UTF-8 byte order mark before the first header is skipped, and the case of the headers does
  // not matter.
  EXPECT_EQ(ReadPlayerSpreadsheet("\xEF\xBB\xBFName-First,name-last,bat-ab\nQuen,Varrow,3\n").Refusal, "");
}

TEST_F(SpreadsheetImportTest, AnInvalidCellStopsTheWholeImport) {
  // Quen's row is good, yet one bad cell in Dale's refuses the whole sheet. The message joins
  // header and cell with a dash: Bats-X.
  ExpectRefused("Name-First,Name-Last,Bats\nQuen,Varrow,L\nDale,Orbin,X\n", "Invalid data for Dale Orbin: Bats-X");
  ExpectRefused("Name-First,Name-Last,Pitch-H\nQuen,Varrow,2500\n", "Invalid data for Quen Varrow: Pitch-H-2500");
}

TEST_F(SpreadsheetImportTest, AtMostFiveThousandRows) {
  ExpectRefused(Rows(5001), "A maximum of 5000 players may be imported!");
  const SpreadsheetImportCounts counts = Import(Rows(5000));
  EXPECT_EQ(counts.Rows, 5000);
  EXPECT_EQ(counts.NewPlayers, 5000);
  EXPECT_EQ(counts.FreeAgents, 5000);
  EXPECT_EQ(store::CountLeaguePlayers(), players_ + 5000);
}

TEST_F(SpreadsheetImportTest, NewPlayersJoinTheirTeamsFirstEmptySlotOrBecomeFreeAgents) {
  store::TeamRecord& team = store::Teams(team_);
  int empty = 0;
  // Counting down leaves the lowest free slot in empty: with 27 and 40 free, 40 is set first and
  // then replaced by 27.
  for (int s = 100; s >= 1; --s) {
    if (team.Roster[s] == 0) empty = s;
  }
  ASSERT_GT(empty, 0);
  // The sheet names the team by its city. It goes into the text without quotes, so a city with a
  // comma would be split into two cells.
  const std::string city = team.City.Str();
  const SpreadsheetImportCounts counts =
      Import("Name-First,Name-Last,Team,Bats,Bat-AB,Height-Ft\nQuen,Varrow," + city + ",b,500,6\nDale,Orbin,Nowhere,,,\n");
  EXPECT_EQ(SpreadsheetImportMessage(counts), "Import Complete:\n\nTotal Players Imported: 2\nNew Players: 2 (1 Free Agents)");
  const store::PlayerRecord quen = store::ReadPlayer(players_ + 1);
  EXPECT_EQ(quen.LastName.Str(), "Varrow");
  EXPECT_EQ(quen.Team, team_);
  EXPECT_EQ(quen.PlayerId, players_ + 1);
  // The cell b is stored as S. Throws is not in the sheet and comes out as R.
  EXPECT_EQ(quen.Bats.Str(), "S");
  EXPECT_EQ(quen.Throws.Str(), "R");
  EXPECT_EQ(quen.SeasonBatting.AB, 500);
  EXPECT_EQ(quen.HomePark, team.HomePark);
  // Reads the team's record again, so that the roster checked is the stored one.
  store::ReadTeamRecord(team_, League());
  EXPECT_EQ(store::Teams(team_).Roster[empty], players_ + 1);
  const store::RecordFile extended(League() / store::kPlayerFile2, store::kPlayerRecord2Length);
  // A player's extended record has the same number as his main one.
  EXPECT_EQ(extended.Read<store::PlayerRecord2>(players_ + 1).HeightFeet, 6);
  EXPECT_EQ(extended.Read<store::PlayerRecord2>(players_ + 1).Stamp4316, 88);
  EXPECT_EQ(store::ReadPlayer(players_ + 2).Team, store::kFreeAgentTeam);
}

TEST_F(SpreadsheetImportTest, AYearCellIsRoundedToAWholeSeasonHalvesToEven) {
  struct Case {
    const char* cell;
    int season;
  };
  // Halves go to the even year: 1926.5 to 1926, but 1927.5 to 1928.
  const Case cases[] = {{"1927", 1927}, {"1927.6", 1928}, {"1926.5", 1926}, {"1927.5", 1928}, {"1927.4", 1927}};
  std::string text = "Name-First,Name-Last,Year\n";
  // The cell is also part of the last name, which makes the five rows five different players
  // instead of repeats of one.
  for (const Case& c : cases) text += std::string("Quen,Varrow") + c.cell + "," + c.cell + "\n";
  Import(text);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(store::ReadPlayer(players_ + 1 + static_cast<int>(i)).Season, cases[i].season) << cases[i].cell;
  }
}

TEST_F(SpreadsheetImportTest, ARowUpdatesTheLastPlayerItMatches) {
  store::PlayerTables().LeaguePlayers(1).FirstName = "Quen";
  store::PlayerTables().LeaguePlayers(1).LastName = "Varrow";
  store::PlayerTables().LeaguePlayers(2).FirstName = "Quen";
  store::PlayerTables().LeaguePlayers(2).LastName = "Varrow";
  // Written out so that the import finds both records of the same name in the league's file.
  store::WriteLeaguePlayers();
  const int team1 = store::PlayerTables().LeaguePlayers(1).Team;
  // Names match regardless of case and outer spaces, and record 2, the later match, takes the row.
  // Set 2 divides the 30 between the two replay halves, so their sum is checked.
  const SpreadsheetImportCounts counts = Import("Name-First,Name-Last,Bat-HR\n QUEN ,varrow,30\n", 2);
  EXPECT_EQ(counts.NewPlayers, 0);
  EXPECT_EQ(store::ReadPlayer(2).Batting(2, 1).HR + store::ReadPlayer(2).Batting(2, 2).HR, 30);
  EXPECT_EQ(store::ReadPlayer(1).Batting(2, 1).HR, store::PlayerTables().LeaguePlayers(1).Batting(2, 1).HR);
  EXPECT_EQ(store::ReadPlayer(1).Team, team1);
}

TEST_F(SpreadsheetImportTest, ARowWithoutATeamLeavesDeletedAndFormerTeamRecordsAlone) {
  // Team 0 marks a deleted player and 105 a former one. Neither record may be matched, so each
  // turn's row makes a new player.
  for (const int team : {0, 105}) {
    // Read again on each turn, as the turn before added a player and the whole table is written
    // back below.
    store::ReadLeaguePlayers();
    store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(1);
    // The number in the name keeps the second turn's row from matching the player added in the
    // first.
    const std::string first = "Quen" + std::to_string(team);
    p.FirstName = first;
    p.LastName = "Varrow";
    p.Team = static_cast<std::int16_t>(team);
    store::WriteLeaguePlayers();
    const int before = store::CountLeaguePlayers();
    EXPECT_EQ(Import("Name-First,Name-Last,Bat-HR\n" + first + ",Varrow,30\n").NewPlayers, 1) << team;
    EXPECT_EQ(store::CountLeaguePlayers(), before + 1);
    EXPECT_EQ(store::ReadPlayer(1).Team, team);
  }
}

TEST_F(SpreadsheetImportTest, TheBlankSheetHoldsTheCheckedColumns) {
  // All marks are cleared first. The index is the column number, and the marked columns come out
  // in table order: 38 is Bat-AB and 145 is Notes.
  store::Setup().SpreadsheetColumnChecks = {};
  store::Setup().SpreadsheetColumnChecks[1] = 1;
  store::Setup().SpreadsheetColumnChecks[2] = 1;
  store::Setup().SpreadsheetColumnChecks[38] = 1;
  store::Setup().SpreadsheetColumnChecks[145] = 1;
  EXPECT_EQ(BlankSpreadsheetText(), "Name-First,Name-Last,Bat-AB,Notes\r\n");
}

// A sheet's rows by their line ends: a short row before the last or a long
// row anywhere stops the import, named; the last may be short; empty cells
// past the header's columns do not count.
struct RowCase {
  // Becomes part of the test's name, where GoogleTest takes only letters, digits and underscores.
  const char* name;
  std::string rows;
  std::string refusal;  // empty: the sheet imports
  std::string title;    // of the refusal
  std::string message;
  // Each new player as the import left him: names, then AB, H and HR.
  std::vector<std::string> players;
  // Follows the last header; a case can set it to a comma and a line end to close the header line
  // with an empty cell.
  std::string headerEnd = "\n";
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes, so it must stay in RowCase's namespace.
void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

class SpreadsheetRowsTest : public SpreadsheetImportTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(SpreadsheetRowsTest, ShortAndLongRowsStopTheImport) {
  const RowCase& c = GetParam();
  const std::string text = "Name-First,Name-Last,Bat-AB,Bat-H,Bat-HR" + c.headerEnd + c.rows;
  // A case either refuses or imports: message and players are not looked at for a refused sheet.
  if (!c.refusal.empty()) {
    ExpectRefused(text, c.refusal);
    EXPECT_EQ(ReadPlayerSpreadsheet(text).RefusalTitle, c.title);
    EXPECT_EQ(store::CountLeaguePlayers(), players_);
    return;
  }
  EXPECT_EQ(SpreadsheetImportMessage(Import(text)), c.message);
  std::vector<std::string> made;
  // Reads all records past the league's old count, so an extra player shows up as well as a
  // missing or wrong one.
  for (int j = players_ + 1; j <= store::CountLeaguePlayers(); ++j) {
    const store::PlayerRecord p = store::ReadPlayer(j);
    made.push_back(p.FirstName.Str() + " " + p.LastName.Str() + " " + std::to_string(p.SeasonBatting.AB) +
                   " " + std::to_string(p.SeasonBatting.H) + " " + std::to_string(p.SeasonBatting.HR));
  }
  EXPECT_EQ(made, c.players);
}

const std::string kQuen = "Quen,Varrow,500,120,30\n";
const std::string kDale = "Dale,Orbin,450,100,20\n";
// The sheets have no Team column, so each new player is also counted as a free agent.
const std::string kTwo = "Import Complete:\n\nTotal Players Imported: 2\nNew Players: 2 (2 Free Agents)";
const std::string kThree = "Import Complete:\n\nTotal Players Imported: 3\nNew Players: 3 (3 Free Agents)";
const std::string kMissing = "Missing Data!";
const std::string kExtra = "Extra Data!";

// Row numbers in the refusals count the header as 1 and include blank lines: after Quen in row 2
// and a blank row 3, Ansel is row 4. Where a long row follows a short one, the short one is
// reported. A row of empty cells adds to the total imported but makes no player, hence 3 imported
// and 2 new.
INSTANTIATE_TEST_SUITE_P(
    Rows, SpreadsheetRowsTest,
    ::testing::Values(
        RowCase{"ShortFirst", "Ansel,Brack\n" + kQuen + kDale,
                "Missing data for Ansel Brack: row 2 fills 2 of the header's 5 columns", kMissing, "", {}},
        RowCase{"ShortMiddle", kQuen + "Ansel,Brack\n" + kDale,
                "Missing data for Ansel Brack: row 3 fills 2 of the header's 5 columns", kMissing, "", {}},
        RowCase{"OneCellAfterABlankLine", kQuen + "\r\nAnsel\r\n" + kDale,
                "Missing data for Ansel: row 4 fills 1 of the header's 5 columns", kMissing, "", {}},
        // The last row's missing cells are blank.
        RowCase{"ShortLast", kQuen + kDale + "Ansel,Brack,480", "", "",
                kThree, {"Quen Varrow 500 120 30", "Dale Orbin 450 100 20", "Ansel Brack 480 0 0"}},
        // Under half the header's cells: the rounded count of rows (1.4)
        // alone would leave him out.
        RowCase{"ShortLastBeforeBlankLines", kQuen + "Ansel,Brack\n\n  \n", "", "",
                kTwo, {"Quen Varrow 500 120 30", "Ansel Brack 0 0 0"}},
        RowCase{"BlankLine", kQuen + "\n" + kDale, "", "", kTwo, {"Quen Varrow 500 120 30", "Dale Orbin 450 100 20"}},
        // A row of empty cells is counted and skipped.
        RowCase{"EmptyCells", kQuen + ",,,,\n" + kDale, "", "",
                "Import Complete:\n\nTotal Players Imported: 3\nNew Players: 2 (2 Free Agents)",
                {"Quen Varrow 500 120 30", "Dale Orbin 450 100 20"}},
        // A cell more than the header's columns, read as one stream, would
        // hand the next row's players junk names.
        RowCase{"LongFirst", "Quen,Varrow,500,120,30,7\n" + kDale,
                "Extra data for Quen Varrow: row 2 holds 6 cells, 1 more than the header's 5 columns", kExtra, "",
                {}},
        RowCase{"LongMiddle", kQuen + "Caleb,Kettering,150,500,120,7\n" + kDale,
                "Extra data for Caleb Kettering: row 3 holds 6 cells, 1 more than the header's 5 columns", kExtra,
                "", {}},
        RowCase{"LongLast", kQuen + kDale + "Ansel,Brack,480,130,12,9,4",
                "Extra data for Ansel Brack: row 4 holds 7 cells, 2 more than the header's 5 columns", kExtra, "",
                {}},
        RowCase{"LongAfterAShortOne", kQuen + "Ansel\n" + "Caleb,Kettering,150,500,120,7\n",
                "Missing data for Ansel: row 3 fills 1 of the header's 5 columns", kMissing, "", {}},
        // A spreadsheet program ends lines with the empty cells of columns
        // it holds past the header's; the header's own comma at its end
        // adds no column.
        RowCase{"EmptyCellsAtTheEnd", "Quen,Varrow,500,120,30,,\n Dale,Orbin,450,100,20, , \n", "", "", kTwo,
                {"Quen Varrow 500 120 30", "Dale Orbin 450 100 20"}, ",\n"},
        // Empty cells stand for the header's columns they reach.
        RowCase{"EmptyCellsFillARow", kQuen + "Ansel,Brack,,,,,,\n" + kDale, "", "", kThree,
                {"Quen Varrow 500 120 30", "Ansel Brack 0 0 0", "Dale Orbin 450 100 20"}}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zephra::exchange::files
